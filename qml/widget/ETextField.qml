import QtQuick 2.15
import QtQuick.Controls 2.15
import "../utils/Faces.js" as Faces

// A bordered text field; Enter emits confirm().
TextField {
    id: field

    property color borderColor: "#EBF1F5"
    property int borderWidth: 1

    signal confirm()

    implicitWidth: 200
    implicitHeight: 32
    leftPadding: 12
    rightPadding: 12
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

    Keys.onReturnPressed: confirm()
    Keys.onEnterPressed: confirm()

    background: Rectangle {
        radius: 8
        color: "#FFFFFF"
        border.width: field.borderWidth
        border.color: field.activeFocus ? "#D1D6FF" : field.borderColor
    }
}
