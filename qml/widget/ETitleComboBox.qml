import QtQuick 2.15
import QtQuick.Controls 2.15

// A combo box that shows a fixed title (displayTitle) before the current
// value, and the whole text of a row as a tool tip when it does not fit.
EComboBox {
    id: combo

    property string displayTitle: ""

    displayText: displayTitle !== "" ? displayTitle + " " + currentText : currentText

    delegate: ItemDelegate {
        id: row
        width: combo.popWidth - 8
        height: combo.countHeight
        highlighted: combo.highlightedIndex === index
        leftPadding: 8
        Accessible.role: Accessible.ListItem
        Accessible.name: rowText.text
        contentItem: MTextView {
            id: rowText
            theme.groupName: combo.textGroup
            textColor: index === combo.currentIndex ? "#7965FF" : "#2E3B4F"
            elide: Text.ElideRight
            text: combo.textRole ? (Array.isArray(combo.model) ? modelData[combo.textRole] : model[combo.textRole])
                                 : modelData
        }
        background: Rectangle {
            radius: 4
            color: row.highlighted ? "#F4F5FF" : "transparent"
        }
        ToolTip.visible: rowText.truncated && row.hovered
        ToolTip.text: rowText.text
        ToolTip.delay: 500
    }
}
