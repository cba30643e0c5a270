import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import LottieCompat 1.0

// The animations of the add-files panels and the AI dialogs, drawn by the
// LottieAnimation item.
TestCase {
    id: testCase
    name: "Lottie"
    // Animations tick only while shown.
    when: windowShown
    visible: true
    width: 240
    height: 180

    Component {
        id: animationComponent
        LottieAnimation {
            width: 240
            height: 180
            autoPlay: false
        }
    }
    SignalSpy { id: finishedSpy; signalName: "finished" }
    Component {
        id: windowComponent
        Window {
            property alias animation: windowAnimation
            width: 240
            height: 180
            LottieAnimation {
                id: windowAnimation
                anchors.fill: parent
                source: "qrc:/animations/merge.json"
                loops: LottieAnimation.Infinite
                frameRate: 600
                autoPlay: false
            }
        }
    }

    function make(properties) {
        return createTemporaryObject(animationComponent, testCase, properties)
    }

    function test_everyAnimationLoads_data() {
        return ["video_converter", "audio_converter", "audio_extract", "merge", "video_compress",
                "subtitleGenerator", "vocal_remover", "noise_remover", "ai_ali"].map(function (name) {
            return { tag: name, source: "qrc:/animations/" + name + ".json" }
        })
    }

    function test_everyAnimationLoads(data) {
        var animation = make({ source: data.source })
        compare(animation.status, LottieAnimation.Ready)
        compare(animation.frameCount, 60)
        compare(animation.frameRate, 30)
        compare(animation.running, false)
        animation.currentFrame = 90
        compare(animation.currentFrame, 59)
    }

    function test_playsItsLoopsAndStopsOnTheLastFrame() {
        var animation = make({ source: "qrc:/animations/merge.json", frameRate: 600, loops: 2 })
        finishedSpy.target = animation
        finishedSpy.clear()
        animation.running = true
        finishedSpy.wait(10000)
        compare(finishedSpy.count, 1)
        compare(animation.running, false)
        compare(animation.currentFrame, animation.frameCount - 1)
        // The file's own rate comes back with a reset.
        animation.frameRate = undefined
        compare(animation.frameRate, 30)
    }

    function test_autoPlayStartsOnLoadAndInfiniteLoopsGoRound() {
        var animation = make({ source: "qrc:/animations/ai_ali.json", autoPlay: true,
                               loops: LottieAnimation.Infinite, frameRate: 600 })
        verify(animation.running)
        var highest = 0
        var wrapped = false
        tryVerify(function () {
            if (animation.currentFrame < highest)
                wrapped = true
            highest = Math.max(highest, animation.currentFrame)
            return wrapped
        }, 10000, "the frame goes back to the start")
        verify(animation.running)
        animation.stop()
        compare(animation.running, false)
        compare(animation.currentFrame, 0)
    }

    function test_aFileThatIsNotAnAnimationIsAnError_data() {
        return [
            { tag: "missing", source: "qrc:/animations/no_such.json" },
            { tag: "not json", source: "qrc:/themes/Light/main.ini" },
            { tag: "json but no animation", source: Qt.resolvedUrl("themes/empty.json") },
        ]
    }

    function test_aFileThatIsNotAnAnimationIsAnError(data) {
        ignoreWarning(new RegExp("LottieAnimation: .* (cannot be read|is not a Lottie animation)"))
        var animation = make({ source: data.source })
        animation.running = true
        compare(animation.status, LottieAnimation.Error)
        compare(animation.running, false)
        compare(animation.frameCount, 0)
        // A good file after a bad one plays.
        animation.source = "qrc:/animations/merge.json"
        compare(animation.status, LottieAnimation.Ready)
    }

    function test_aHiddenAnimationGoesOnWhenShown() {
        var animation = make({ source: "qrc:/animations/merge.json", frameRate: 600, visible: false })
        finishedSpy.target = animation
        finishedSpy.clear()
        animation.running = true
        verify(animation.running)
        animation.visible = true
        finishedSpy.wait(10000)
        compare(animation.currentFrame, animation.frameCount - 1)
    }

    function test_aFrameSetWithTheSourceIsShown() {
        var animation = make({ source: "qrc:/animations/merge.json", currentFrame: 20 })
        compare(animation.currentFrame, 20)
        animation.source = "qrc:/animations/ai_ali.json"
        compare(animation.currentFrame, 0)
    }

    function test_runningSetBeforeTheSourceStartsOnLoad() {
        var animation = make({})
        compare(animation.status, LottieAnimation.Null)
        animation.running = true
        animation.source = "qrc:/animations/merge.json"
        compare(animation.status, LottieAnimation.Ready)
        verify(animation.running)
    }

    // A minimised or hidden window shows nothing: its animation holds its
    // frame and asks for none, and goes on when the window shows again.
    function test_aMinimisedOrHiddenWindowHoldsItsFrame_data() {
        return [
            { tag: "minimised", away: function (w) { w.showMinimized() } },
            { tag: "hidden", away: function (w) { w.hide() } },
        ]
    }

    function test_aMinimisedOrHiddenWindowHoldsItsFrame(data) {
        var window = createTemporaryObject(windowComponent, testCase)
        window.show()
        tryVerify(function () { return window.visibility === Window.Windowed })
        var animation = window.animation
        animation.running = true
        tryVerify(function () { return animation.currentFrame > 0 }, 10000, "the animation plays")
        data.away(window)
        var held = animation.currentFrame
        // 600 frames a second: any tick in this time would move it on.
        wait(300)
        compare(animation.currentFrame, held)
        verify(animation.running)
        window.showNormal()
        tryVerify(function () { return animation.currentFrame !== held }, 10000, "the animation goes on")
    }
}
