import QtQuick 2.15
import Toou2D 1.0

// One entry of the side menu: icon, name, a badge with the count of new
// results, a corner flag ("new", "free", "ai") and the download mark of the
// AI tools whose model is missing.
Item {
    id: item

    property alias theme: menuTheme
    property alias groupName: menuTheme.groupName
    property string text: ""
    property int count: 0
    property string iconType: ""
    property bool showDownload: false
    property bool showArrow: false
    property bool isActive: false
    readonly property bool hovered: mouseArea.containsMouse
    // The whole name does not fit: the side menu shows it as a tip.
    readonly property bool truncated: label.truncated

    signal clicked()
    signal entered()
    signal exited()

    implicitWidth: 193
    implicitHeight: 56
    state: isActive ? "active" : (hovered && enabled ? "hover" : "normal")
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: isActive
    Accessible.onPressAction: if (enabled) item.clicked()

    TThemeBinder {
        id: menuTheme
        className: "MSideMenuItem"
        groupName: "video_converter_sidemenu"
        property url icon: ""
        property url activeIcon: ""
        property string textGroup: "a_5"
        property int textWidth: 141
        property color textColor: "#2E3B4F"
        property color activeTextColor: "#7965FF"
        property color hoverColor: "#2E3B4F"
        property real hoverOpacity: 0.05
        property color activeColor: "#FFFFFF"
        property color activeBorderColor: "#EBF1F5"
        property color badgeColor: "#7965FF"
        property url downloadIcon: ""
        property url arrowIcon: ""
    }

    states: [
        State { name: "normal" },
        State {
            name: "hover"
            PropertyChanges { target: background; color: menuTheme.hoverColor; opacity: menuTheme.hoverOpacity }
        },
        State {
            name: "active"
            PropertyChanges { target: background; color: menuTheme.activeColor; opacity: 1; border.width: 1 }
            PropertyChanges { target: label; textColor: menuTheme.activeTextColor }
            PropertyChanges { target: icon; source: menuTheme.activeIcon }
        }
    ]

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 8
        color: "transparent"
        opacity: 0
        border.width: 0
        border.color: menuTheme.activeBorderColor
    }

    Image {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        sourceSize: Qt.size(24, 24)
        source: menuTheme.icon
    }

    MTextView {
        id: label
        objectName: "menuText"
        x: icon.x + icon.width + 8
        anchors.verticalCenter: parent.verticalCenter
        // Gives way to the download mark and the arrow: the name is elided
        // (and shown as a tip) rather than drawn under them.
        readonly property real room: (download.visible ? download.x : arrow.visible ? arrow.x : item.width) - 4 - x
        width: Math.max(0, Math.min(implicitWidth, Math.min(menuTheme.textWidth, room) - (badge.visible ? badge.width + 4 : 0)))
        theme.groupName: menuTheme.textGroup
        textColor: menuTheme.textColor
        elide: Text.ElideRight
        text: item.text
        Accessible.ignored: true
    }

    Rectangle {
        id: badge
        objectName: "badge"
        anchors.left: label.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: item.count !== 0
        width: Math.max(badgeText.implicitWidth + 8, height)
        height: 16
        radius: 8
        color: menuTheme.badgeColor
        MTextView {
            id: badgeText
            objectName: "badgeText"
            anchors.centerIn: parent
            theme.groupName: "a_0"
            textColor: "#FFFFFF"
            text: "+" + item.count
        }
    }

    Image {
        id: download
        objectName: "downloadMark"
        anchors.right: arrow.visible ? arrow.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: item.showDownload && (item.hovered || item.isActive)
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: menuTheme.downloadIcon
    }

    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: item.showArrow
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: menuTheme.arrowIcon
    }

    Image {
        anchors.right: parent.right
        anchors.top: parent.top
        visible: source != ""
        width: 32
        height: 16
        sourceSize: Qt.size(64, 32)
        source: ({ "new": "qrc:/images/main_page/new.png", "free": "qrc:/images/main_page/free.png",
                   "ai": "qrc:/images/main_page/ai.png" })[item.iconType] || ""
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: item.enabled
        onClicked: item.clicked()
        onEntered: item.entered()
        onExited: item.exited()
    }
}
