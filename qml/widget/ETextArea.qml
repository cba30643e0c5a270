import QtQuick 2.15
import QtQuick.Controls 2.15
import "../utils/Faces.js" as Faces

// A bordered text area of several lines; Enter emits confirm(), Shift+Enter
// starts a new line.
TextArea {
    id: area

    property color borderColor: "#EBF1F5"
    property int borderWidth: 1

    signal confirm()

    implicitWidth: 200
    implicitHeight: 64
    padding: 8
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    color: "#2E3B4F"
    selectionColor: "#D1D6FF"
    selectedTextColor: "#2E3B4F"
    font.pixelSize: 14
    // Its placeholder and what is typed in the language's CJK face, as the
    // labels around it.
    font.family: Faces.cjkFamily(typeof mLanguageSignal !== "undefined" && mLanguageSignal
                                 ? mLanguageSignal.languageStr : "") || Qt.application.font.family

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText !== "" ? placeholderText : text

    function enter(event) {
        if (event.modifiers & Qt.ShiftModifier) {
            event.accepted = false
            return
        }
        event.accepted = true
        confirm()
    }
    Keys.onReturnPressed: enter(event)
    Keys.onEnterPressed: enter(event)

    background: Rectangle {
        radius: 8
        color: "#FFFFFF"
        border.width: area.borderWidth
        border.color: area.activeFocus ? "#D1D6FF" : area.borderColor
    }
}
