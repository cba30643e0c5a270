import QtQuick 2.15
import QtQuick.Controls 2.15

// The root window as the AI screens reach it: the page stack, the error
// dialog, and lumetd's events relayed by route name as the response manager
// and the route-name manager hand them on.
Item {
    id: root
    width: 1180
    height: 767

    property alias globalStackView: stack
    property alias errorDialog: errorDialog
    property alias videoCompressResponseManager: relay
    property alias routeNameManager: routeNames
    property var shownDialogs: []

    function showMainPageDialog(dialog) {
        dialog.visible = true
        shownDialogs = shownDialogs.concat([dialog.contentText])
    }
    function showDialog(window) { window.show() }
    function showMinimized() {}

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }

    QtObject {
        id: errorDialog
        property string dialogTitle
        property string contentText
        property bool visible: false
        function hide() { visible = false }
    }

    Item {
        id: routeNames
        signal vide2TextChangeLangCallback(var res)
        signal vide2TextExportCallback(var res)
    }

    Item {
        id: relay
        signal convertDaemonReady()
        signal voice2text_process(var res)
        signal spleeter_process(var res)
        signal voice_denoise_process(var res)
        property int seen: testDaemon.eventCount()
        property var received: []

        function pump() {
            var events = testDaemon.eventsFrom(seen)
            seen += events.length
            for (var i = 0; i < events.length; ++i) {
                var name = events[i].route_name || events[i].routeName
                received.push(events[i])
                if (name === "voice2text_process" || name === "spleeter_process" || name === "voice_denoise_process")
                    relay[name](events[i])
                else if (name === "voice2text_change_lang_process")
                    routeNames.vide2TextChangeLangCallback(events[i])
                else if (name === "voice2text_export_process")
                    routeNames.vide2TextExportCallback(events[i])
            }
        }
        function last(route) {
            for (var i = received.length - 1; i >= 0; --i) {
                if ((received[i].route_name || received[i].routeName) === route)
                    return received[i]
            }
            return null
        }
        Timer { interval: 10; repeat: true; running: true; onTriggered: relay.pump() }
    }
}
