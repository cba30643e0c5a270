import QtQuick 2.15

// Text of the editor screens with its size and weight given directly; the
// face follows the language as MTextView's does.
MTextView {
    property int textSize: 12
    property bool textBold: false

    theme.groupName: "a_1"
    font.pixelSize: textSize
    font.weight: textBold ? Font.Bold : Font.Normal
    font.family: familyFor(textBold ? 1 : 0, languageStr)
}
