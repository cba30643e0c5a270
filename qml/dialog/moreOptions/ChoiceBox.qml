import QtQuick 2.15
import "../../widget"

// One choice of the preset editor: a label and a list of values, each shown
// through `textOf`; `chosen` tells the value the user picked.
SettingRow {
    id: choiceBox

    property var choices: []
    property string value
    property var textOf: function (choice) { return choice }
    // Names the box for screen readers where two groups share a label.
    property string group

    signal chosen(string choice)

    opacity: enabled ? 1 : 0.5

    EComboBox {
        id: combo
        objectName: "choice " + (choiceBox.group !== "" ? choiceBox.group + " " : "") + choiceBox.label
        width: 166
        model: choiceBox.choices.map(function (choice) { return choiceBox.textOf(choice) })
        currentIndex: choiceBox.choices.indexOf(choiceBox.value)
        maxShowCount: 6
        Accessible.name: choiceBox.group !== "" ? choiceBox.group + " " + choiceBox.label : choiceBox.label
        Accessible.description: displayText
        onActivated: {
            choiceBox.chosen(choiceBox.choices[index])
            // What shows follows the stored value, also when the pick was refused.
            currentIndex = Qt.binding(function () { return choiceBox.choices.indexOf(choiceBox.value) })
        }
    }
}
