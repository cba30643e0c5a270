import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"

// One subtitle row: its number, its time span and its text; the pencil opens
// an editor of the text, which Enter or the tick confirms (Shift+Enter
// breaks the line).
Rectangle {
    id: row

    property int number: 0
    property string startText: ""
    property string endText: ""
    property string value: ""
    property bool editing: false
    property bool selected: false

    signal rowClicked()
    signal editClicked()
    signal confirmed(string text)
    // Hands the page a function that reads the open editor's text.
    signal editorOpened(var reader)

    height: column.height + 16
    radius: 6
    color: selected ? "#F4F5FF" : (hover.containsMouse ? "#FAFBFC" : "#FFFFFF")
    border.width: selected ? 1 : 0
    border.color: "#7965FF"
    Accessible.role: Accessible.ListItem
    Accessible.name: number + " " + startText + " ~ " + endText + " " + value

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.rowClicked()
    }

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 4

        Item {
            width: parent.width
            height: 24
            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                textColor: "#878DAA"
                text: row.number + "    " + row.startText + " ~ " + row.endText
            }
            EButton {
                objectName: "editRowButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 24
                theme.groupName: "c_button"
                text: row.editing ? "✓" : "✎"
                tips: row.editing ? qsTr("Confirm") : qsTr("Edit")
                onClicked: {
                    if (row.editing)
                        row.confirmed(editor.text)
                    else
                        row.editClicked()
                }
            }
        }
        MTextView {
            objectName: "rowText"
            width: parent.width
            visible: !row.editing
            theme.groupName: "a_4"
            wrapMode: Text.Wrap
            text: row.value
        }
        TextArea {
            id: editor
            objectName: "rowEditor"
            width: parent.width
            visible: row.editing
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            background: Rectangle { border.width: 1; border.color: "#7965FF"; radius: 4 }
            Accessible.name: qsTr("Subtitle text")
            Keys.onReturnPressed: {
                if (event.modifiers & Qt.ShiftModifier)
                    event.accepted = false
                else
                    row.confirmed(editor.text)
            }
            Keys.onEnterPressed: row.confirmed(editor.text)
        }
    }

    onEditingChanged: {
        if (!editing)
            return
        editor.text = row.value
        editor.forceActiveFocus()
        editor.cursorPosition = editor.length
        row.editorOpened(function () { return editor.text })
    }
}
