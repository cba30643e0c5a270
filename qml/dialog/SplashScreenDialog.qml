import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"

// The picture shown while the main window is prepared.
Window {
    id: splash

    property int timeoutInterval: 1500
    property bool mainland: false
    property url picture: "qrc:/images/common/splash_bg.png"

    // The time counts from the first painted frame, so that a slow start
    // does not eat into it.
    property bool started: false
    // When the first frame showed (Date.now()).
    property real shownAt: 0

    signal firstFrameShown()
    signal initializationComplete()

    function startInitialization() {
        started = true
    }

    // A Timer runs on the animation clock, which stands still while the
    // event loop is held (the main page is built meanwhile): what is left of
    // the splash's time is counted again by the wall clock.
    function catchUp() {
        if (!timer.running)
            return
        timer.stop()
        timer.interval = Math.max(0, timeoutInterval - (Date.now() - shownAt))
        timer.start()
    }

    // The start shows something else in its place: the splash neither
    // shows nor ends.
    function cancel() {
        started = false
        timer.stop()
        hide()
    }

    Component.onCompleted: mainland = configParser.isChinaPkg()

    onFrameSwapped: {
        if (started && !timer.running) {
            started = false
            shownAt = Date.now()
            timer.start()
            firstFrameShown()
        }
    }

    title: qsTr("Video/Audio Processing Master")
    width: 700
    height: 490
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"

    Timer {
        id: timer
        interval: splash.timeoutInterval
        repeat: false
        onTriggered: {
            // Its clock can run a few milliseconds ahead of the wall clock.
            var left = splash.timeoutInterval - (Date.now() - splash.shownAt)
            if (left > 0) {
                interval = left
                start()
                return
            }
            splash.hide()
            splash.initializationComplete()
        }
    }

    Image {
        anchors.fill: parent
        source: splash.picture
        sourceSize: Qt.size(700, 490)
    }
    MTextView {
        id: titleView
        x: 40
        y: 219
        width: 240
        theme.groupName: "a_8"
        textColor: appTheme.c1_2
        wrapMode: Text.Wrap
        text: "Tarvio Veloment"
        // At one size that never changes, the glyphs as the system draws
        // them cost the first frame far less than distance fields.
        renderType: Text.NativeRendering
    }
    MTextView {
        anchors.top: titleView.bottom
        anchors.topMargin: 8
        x: 40
        theme.groupName: "a_4"
        textColor: appTheme.c1_2
        renderType: Text.NativeRendering
        text: splash.mainland ? "音视频无损转换，轻松搞定" : qsTr("Video/Audio Processing Master")
    }
}
