import QtQuick 2.15
import QtQuick.Controls 2.15

// The themed tool tip: dark with white text, or white with a border
// (isWhite).
ToolTip {
    id: tip

    property bool isWhite: false
    property int textWrapMode: Text.NoWrap
    property int maxTextWidth: 280

    padding: 8
    contentItem: MTextView {
        theme.groupName: "a_1"
        textColor: tip.isWhite ? "#2E3B4F" : "#FFFFFF"
        wrapMode: tip.textWrapMode
        width: tip.textWrapMode === Text.NoWrap ? implicitWidth : Math.min(implicitWidth, tip.maxTextWidth)
        text: tip.text
    }
    background: Rectangle {
        radius: 4
        color: tip.isWhite ? "#FFFFFF" : "#2E3B4F"
        border.width: tip.isWhite ? 1 : 0
        border.color: "#EBF1F5"
    }
}
