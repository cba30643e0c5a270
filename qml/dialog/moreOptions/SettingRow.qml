import QtQuick 2.15
import "../../widget"

// A labelled line of the preset editor; its children follow the label.
Row {
    id: settingRow

    property string label
    readonly property int labelWidth: 90

    spacing: 8
    height: 32

    MTextView {
        width: settingRow.labelWidth
        height: settingRow.height
        theme.groupName: "a_4"
        textColor: "#878DAA"
        elide: Text.ElideRight
        text: settingRow.label
    }
}
