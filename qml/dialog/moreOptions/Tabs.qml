import QtQuick 2.15
import "../../widget"

// The category tabs of the preset browser: an icon over a name per tab, an
// indicator sliding under the current one.
Item {
    id: tabs

    property var model: []
    property int currentIndex: 0
    readonly property int cellWidth: 108
    readonly property int cellSpacing: 13

    signal tabClicked(int index)

    // The names the settings tool's categories are shown under.
    function tabText(name) {
        switch (name) {
        case "Recently": return qsTr("Recently")
        case "Video": return qsTr("Video")
        case "Audio": return qsTr("Audio")
        case "Device": return qsTr("Device")
        case "Web Video": return qsTr("Web Video")
        }
        return name
    }

    implicitWidth: row.implicitWidth
    implicitHeight: 72

    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Categories")

    Row {
        id: row
        spacing: tabs.cellSpacing
        Repeater {
            model: tabs.model
            delegate: Item {
                readonly property bool current: index === tabs.currentIndex
                objectName: "tab " + modelData.name
                width: tabs.cellWidth
                height: tabs.height
                Accessible.role: Accessible.PageTab
                Accessible.name: label.text
                Accessible.selectable: true
                Accessible.selected: current
                Accessible.onPressAction: tabs.tabClicked(index)

                Image {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    width: 32
                    height: 32
                    sourceSize: Qt.size(32, 32)
                    source: current ? modelData.selectIcon : modelData.normalIcon
                }
                MTextView {
                    id: label
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: icon.bottom
                    anchors.topMargin: 4
                    theme.groupName: "a_1"
                    textColor: current ? "#7965FF" : "#2E3B4F"
                    text: tabs.tabText(modelData.name)
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: tabs.tabClicked(index)
                }
            }
        }
    }

    Rectangle {
        y: tabs.height - height
        width: 21
        height: 4
        radius: 2
        color: "#7965FF"
        visible: tabs.model.length > 0
        x: tabs.currentIndex * (tabs.cellWidth + tabs.cellSpacing) + (tabs.cellWidth - width) / 2
        Behavior on x {
            NumberAnimation { duration: typeof animationTime !== "undefined" ? animationTime : 200 }
        }
    }
}
