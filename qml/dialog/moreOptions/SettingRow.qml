import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"

// A labelled line of the preset editor; its children follow the label. The
// editor sizes the label column to its longest label; a label still too long
// for it is elided and shows whole while the pointer rests on it.
Row {
    id: settingRow

    property string label
    property real labelWidth: 110
    readonly property alias labelTruncated: labelText.truncated
    readonly property bool labelTipShown: labelText.ToolTip.visible

    spacing: 8
    height: 32

    MTextView {
        id: labelText
        width: settingRow.labelWidth
        height: settingRow.height
        theme.groupName: "a_4"
        textColor: "#878DAA"
        elide: Text.ElideRight
        text: settingRow.label
        ToolTip.visible: truncated && labelHover.containsMouse
        ToolTip.text: settingRow.label
        ToolTip.delay: 500

        MouseArea {
            id: labelHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
}
