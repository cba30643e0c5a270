import QtQuick 2.15

// A row of text tabs on a grey track, the current one raised in white. Each
// tab is as wide as its text (at least 100) plus 32. dot puts a red mark on
// the tab dotIndex (the last one by default).
Rectangle {
    id: tabbar

    property var model: []
    property int currentIndex: 0
    property bool dot: false
    property int dotIndex: tabRepeater.count - 1

    function updateIndex(index) {
        currentIndex = index
    }

    implicitWidth: row.implicitWidth + 8
    implicitHeight: 40
    radius: 8
    color: typeof appTheme !== "undefined" ? appTheme.c1_6 : "#EBF1F5"

    Accessible.role: Accessible.PageTabList

    Row {
        id: row
        anchors.centerIn: parent
        Repeater {
            id: tabRepeater
            model: tabbar.model
            delegate: Rectangle {
                readonly property bool current: index === tabbar.currentIndex
                readonly property string tabText: typeof modelData === "string" ? modelData
                                                  : (modelData && modelData.text !== undefined ? modelData.text : model.text)
                width: Math.max(label.implicitWidth, 100) + 32
                height: tabbar.height - 8
                radius: 6
                color: current ? "#FFFFFF" : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: tabText
                Accessible.selectable: true
                Accessible.selected: current
                Accessible.onPressAction: tabbar.updateIndex(index)

                MTextView {
                    id: label
                    anchors.centerIn: parent
                    theme.groupName: parent.current ? "a_5" : "a_4"
                    textColor: parent.current ? "#7965FF" : "#878DAA"
                    text: parent.tabText
                    Accessible.ignored: true
                }
                Rectangle {
                    visible: tabbar.dot && index === tabbar.dotIndex
                    anchors.left: label.right
                    anchors.bottom: label.top
                    anchors.bottomMargin: -4
                    width: 6
                    height: 6
                    radius: 3
                    color: "#FF264D"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: tabbar.updateIndex(index)
                }
            }
        }
    }
}
