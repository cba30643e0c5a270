import QtQuick 2.15
import QtQuick.Window 2.15

// A frameless pop-up that closes once it loses the focus.
Window {
    id: popup

    // Lost the focus: close it and whatever belongs to it.
    signal dismissed()

    property point requested
    property bool waiting: false

    flags: Qt.Tool | Qt.FramelessWindowHint
    color: appTheme.c1_8

    function popupAt(globalX, globalY) {
        requested = Qt.point(globalX, globalY)
        // Hidden while it had the focus, it keeps it until the window
        // system's focus-out is handled, a second later on a busy machine;
        // shown again before that, the late focus-out would close it at once.
        // So the focus goes back to the window below first.
        if (!visible && contentItem.activeFocus) {
            waiting = true
            if (transientParent)
                transientParent.requestActivate()
            staleFocus.restart()
            return
        }
        showNow()
    }

    function showNow() {
        waiting = false
        staleFocus.stop()
        x = requested.x
        y = requested.y
        show()
        raise()
        requestActivate()
    }

    onActiveChanged: {
        if (!active && !waiting)
            dismissed()
    }

    Connections {
        target: popup.contentItem
        // Shown once the focus change is handled, so its own deactivation
        // does not close it.
        function onActiveFocusChanged() {
            if (popup.waiting && !popup.contentItem.activeFocus)
                Qt.callLater(popup.showNow)
        }
    }

    // For a window system that never takes the focus from a hidden window.
    Timer { id: staleFocus; interval: 3000; onTriggered: popup.showNow() }
}
