import QtQuick 2.15
import QtQuick.Controls 2.15

// The themed combo box: a bordered field with the current text and an
// arrow; its list shows maxShowCount rows of countHeight before it scrolls.
ComboBox {
    id: combo

    property int maxShowCount: 6
    property int countHeight: 32
    property color borderColor: "#EBF1F5"
    property color hoverBorderColor: "#D1D6FF"
    property string textGroup: "a_4"
    property real popWidth: width
    property url arrowSource: "qrc:/images/common/arrow_down.svg"
    // The translation context of rows whose texts are translated only where
    // they are shown: a model that changed with the language would set the
    // box back to its first row.
    property string textContext: ""

    function shown(text) {
        return textContext !== "" ? qsTranslate(textContext, text) : text
    }

    implicitWidth: 160
    implicitHeight: 32
    leftPadding: 12
    rightPadding: 32
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.ComboBox
    Accessible.name: displayText
    displayText: shown(currentText)

    contentItem: MTextView {
        id: shownText
        theme.groupName: combo.textGroup
        elide: Text.ElideRight
        text: combo.displayText
        Accessible.ignored: true
    }
    // A value cut short shows whole while the pointer rests on it.
    ToolTip.visible: shownText.truncated && hovered && !popup.visible
    ToolTip.text: displayText
    ToolTip.delay: 500
    indicator: Image {
        x: combo.width - width - 12
        y: (combo.height - height) / 2
        width: 12
        height: 12
        sourceSize: Qt.size(12, 12)
        rotation: combo.popup.visible ? 180 : 0
        source: combo.arrowSource
    }
    background: Rectangle {
        radius: 8
        color: "#FFFFFF"
        border.width: 1
        border.color: combo.hovered || combo.popup.visible ? combo.hoverBorderColor : combo.borderColor
    }
    delegate: ItemDelegate {
        id: row
        width: combo.popWidth - 8
        height: combo.countHeight
        highlighted: combo.highlightedIndex === index
        leftPadding: 8
        Accessible.role: Accessible.ListItem
        Accessible.name: rowText.text
        ToolTip.visible: rowText.truncated && row.hovered
        ToolTip.text: rowText.text
        ToolTip.delay: 500
        contentItem: MTextView {
            id: rowText
            theme.groupName: combo.textGroup
            textColor: index === combo.currentIndex ? "#7965FF" : "#2E3B4F"
            elide: Text.ElideRight
            text: combo.shown(combo.textRole ? (Array.isArray(combo.model) ? modelData[combo.textRole] : model[combo.textRole])
                                             : modelData)
        }
        background: Rectangle {
            radius: 4
            color: row.highlighted ? "#F4F5FF" : "transparent"
        }
    }
    popup: Popup {
        y: combo.height + 4
        width: combo.popWidth
        height: Math.min(combo.count, combo.maxShowCount) * combo.countHeight + 2 * padding
        padding: 4
        contentItem: ListView {
            clip: true
            model: combo.popup.visible ? combo.delegateModel : null
            currentIndex: combo.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: combo.count > combo.maxShowCount ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        }
        background: Rectangle {
            radius: 8
            color: "#FFFFFF"
            border.width: 1
            border.color: "#EBF1F5"
        }
    }
}
