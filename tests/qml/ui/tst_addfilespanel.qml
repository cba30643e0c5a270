import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Toou2D 1.0
import LottieCompat 1.0
import "../../../qml/convertBaseUI"

// The empty list's panel, as every tool shows it at start: its animation
// plays a few rounds while its window is the active one, then rests, so that
// a window left alone draws nothing.
Item {
    id: root
    width: 400
    height: 300

    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
    }

    Component {
        id: panelWindow
        Window {
            property alias panel: panel
            width: 600
            height: 500
            AddFilesPageForm {
                id: panel
                anchors.fill: parent
                content: "Add files"
                animationSource: "qrc:/animations/video_converter.json"
            }
        }
    }
    Component {
        id: otherWindow
        Window { width: 100; height: 100 }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "AddFilesPanel"
        when: windowShown

        // Windows of their own, not transient for the test's: a window
        // counts as active while any window transient for the same one has
        // the focus.
        function topLevel(component) {
            return createTemporaryObject(component, null)
        }

        function shownWindow(component) {
            var window = topLevel(component)
            window.show()
            tryVerify(function () { return window.visibility === Window.Windowed })
            return window
        }

        function activate(window) {
            window.requestActivate()
            tryVerify(function () { return window.active }, 5000, "the window is active")
        }

        function test_itPlaysAFewRoundsWhenTheWindowIsActiveAndRests() {
            var window = shownWindow(panelWindow)
            var animation = window.panel.animation
            var finished = createTemporaryObject(spyComponent, root, { target: animation, signalName: "finished" })
            var rounds = 1
            var last = 0
            var changes = 0
            animation.currentFrameChanged.connect(function () {
                if (animation.currentFrame < last)
                    ++rounds
                last = animation.currentFrame
                ++changes
            })
            animation.frameRate = 120
            activate(window)
            finished.wait(20000)
            verify(!animation.running)
            compare(animation.currentFrame, animation.frameCount - 1)
            verify(rounds > 1 && rounds < 10, rounds)
            // None after the last.
            var shown = changes
            wait(300)
            compare(changes, shown)
            verify(window.active)
        }

        function test_itStopsWhenTheWindowIsLeftAndPlaysAgainWhenComeBackTo() {
            var window = shownWindow(panelWindow)
            var other = shownWindow(otherWindow)
            var animation = window.panel.animation
            activate(window)
            verify(animation.running)
            tryVerify(function () { return animation.currentFrame > 0 }, 10000, "the animation plays")
            activate(other)
            verify(!animation.running)
            var held = animation.currentFrame
            wait(300)
            compare(animation.currentFrame, held)
            activate(window)
            verify(animation.running)
        }
    }
}
