import QtQuick 2.15
import "../widget"
import "../form/videoCompress/CompressSetting.js" as CompressSetting

// A box of lumetd's {name, value} entries showing the one the setting
// names; picked(value) on a choice. Named by its line's label.
EComboBox {
    id: box

    property var entries: []
    property string value: ""
    property bool bySampleRate: false
    property string label: parent && parent.parent && parent.parent.label !== undefined ? parent.parent.label : ""

    signal picked(string value)

    width: 240
    model: entries
    textRole: "name"
    currentIndex: CompressSetting.indexOfValue(entries, value, bySampleRate)
    Accessible.name: label
    Accessible.description: displayText
    onActivated: picked(String(entries[index].value))
}
