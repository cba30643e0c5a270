import QtQuick 2.15
import QtQuick.Window 2.15
import Toou2D 1.0

Window {
    id: _root_window_
    objectName: "_root_window_"

    property int designW: 1180
    property int designH: 767
    readonly property bool roomForDesign: Screen.desktopAvailableHeight - 50 > designH
    property bool isExiting_: false
    property var qmlLog: console.log
    property string filePath: "file://"
    property string defaultAppStartupTheme: "Light"
    property alias appTheme: appTheme
    property alias globalProperty: globalProperty
    property alias baseUrls: baseUrls

    minimumWidth: roomForDesign ? designW : Math.floor(1180 * (Screen.desktopAvailableHeight - 50) / 767)
    minimumHeight: roomForDesign ? designH : Screen.desktopAvailableHeight - 50
    width: minimumWidth
    height: minimumHeight
    title: "Tarvio Veloment"
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
    color: appTheme.c1_7
    visible: true

    QtObject {
        id: globalProperty
        property bool isOnConverting: false
        property string platformStr: "Mac"
        property string installedVersion: ""
        property bool isCNNotMatchError: false
        property string cfgId: "cfgId"
        property string formatTypeName: "formatTypeName"
        property string location: "location"
        property string pageId: "pageId"
    }

    // The daemon's address: "unknown" until it announces itself.
    QtObject {
        id: baseUrls
        property string converter: "unknown"
        property string common: "unknown"
        property string video_compress: "unknown"
    }

    // The palette's values here are what shows when the theme file is
    // missing or damaged.
    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: defaultAppStartupTheme
        mouseAreaCursorShape: Qt.PointingHandCursor
        property color c1_1: "#000000"
        property color c1_2: "#2E3B4F"
        property color c1_3: "#878DAA"
        property color c1_4: "#BEC2D3"
        property color c1_5: "#DCDFEA"
        property color c1_6: "#EBF1F5"
        property color c1_7: "#FAFBFC"
        property color c1_8: "#FFFFFF"
        property color c2_1: "#7965FF"
        property color c2_2: "#FF264D"
        property color c2_3: "#FFA800"
        property color c2_4: "#00B051"
        property color c3_1: "#F4F5FF"
        property color c3_2: "#FFF6EE"
        property color c3_3: "#E8FAF0"
        property color c3_4: "#FFF8F9"
        property color c4_1: "#D1D6FF"
        property color c4_6: "#6574FF"
        property color c4_3_0: "#FF7F56"
        property color c4_3_1: "#FF2257"
        property color c4_2_0: "#806DFF"
        property color c4_2_1: "#654EFF"
        property color c4_9_0: "#FFE3BA"
        property color c4_9_1: "#E9CCA1"
    }

    Rectangle {
        id: _root_bg
        anchors.fill: parent
        color: appTheme.c1_8
        radius: 12

        Text {
            x: 24
            y: 14
            text: _root_window_.title
            color: appTheme.c2_1
            font.pixelSize: 20
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Timer {
        id: shutDownTimer
        interval: 3000
        repeat: false
        onTriggered: {
            qmlLog("exit: lumetd did not quit in time")
            handleQuit()
        }
    }

    // Starts lumetd with a start token of this second; its output lines come
    // to onDaemonLine.
    function startDaemon() {
        var t = String(Math.ceil(Date.now() / 1000))
        var command = daemonKeys.program + " -daemonsecret " + daemonKeys.startToken(t) + " -daemontimestamp " + t
        var id = commandHelper.cmd(command, onDaemonLine)
        qmlLog("lumetd command id: " + id)
    }

    function onDaemonLine(line) {
        var res
        try {
            res = JSON.parse(line)
        } catch (e) {
            qmlLog("lumetd text: " + line.trim())
            return
        }
        if (res === null || typeof res !== "object" || Array.isArray(res))
            return
        qmlLog("lumetd event: " + JSON.stringify(res))
        if (res.code === "999") {
            showReStartDemonDialog()
            return
        }
        if (res.code === -2 || res.code === -1 || res.code === 999 || res.code < 0) {
            qmlLog("lumetd error: " + (res.message || ""))
            return
        }
        var name = res.route_name || res.routeName
        if (name === "service") {
            baseUrls.converter = res.data.url
            baseUrls.common = res.data.url
            baseUrls.video_compress = res.data.url
            qmlLog("lumetd ready at " + res.data.url)
        } else if (name === "service_quit") {
            qmlLog("exit: lumetd quit")
            commandHelper.clearProcess()
            Qt.quit()
        }
    }

    function showReStartDemonDialog() {
        if (isExiting_)
            return
        qmlLog("Program Error: Program error, Please Restart this program.")
    }

    // DELETE /shutdown, signed over no parameters; the reply is only logged.
    function shutdown() {
        if (baseUrls.common.indexOf("unknown") === 0) {
            qmlLog("HTTP[DELETE] ERROR /shutdown: no daemon address")
            return
        }
        var t = Math.floor(Date.now() / 1000)
        var request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState === XMLHttpRequest.DONE)
                qmlLog("HTTP[DELETE] " + baseUrls.common + "/shutdown response: " + request.status + " " + request.responseText)
        }
        request.open("DELETE", baseUrls.common + "/shutdown", true)
        request.setRequestHeader("sign", daemonKeys.requestSign("&appKey=" + daemonKeys.appKey + "&timestamp=" + t))
        request.setRequestHeader("timestamp", String(t))
        request.send()
    }

    function exitProgram() {
        if (isExiting_)
            return
        isExiting_ = true
        shutDownTimer.start()
        shutdown()
    }

    function handleQuit() {
        commandHelper.clearProcess()
        Qt.quit()
    }

    onClosing: function (close) {
        if (globalProperty.isOnConverting) {
            close.accepted = false
            return
        }
        exitProgram()
    }

    Component.onCompleted: startDaemon()
}
