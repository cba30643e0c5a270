import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// What a11y_test.py drives: a button, a check box and a text field whose
// effects show in labels, and a control that shows only once asked.
ApplicationWindow {
    visible: true
    width: 480
    height: 320
    title: "Harness Window"

    property int presses: 0

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16

        Button {
            text: "Count"
            onClicked: presses += 1
        }
        Label {
            text: "Pressed " + presses + " times"
        }
        CheckBox {
            id: keep
            text: "Keep"
        }
        Label {
            text: keep.checked ? "Kept" : "Not kept"
        }
        TextField {
            id: field
            Accessible.name: "Title"
            Layout.fillWidth: true
            text: "old text"
        }
        Label {
            text: "Echo: " + field.text
        }
        Button {
            text: "Later"
            visible: presses >= 2
        }
    }
}
