import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"

// A tip next to a point on the screen, kept inside the screen's free area.
Window {
    id: tips

    property int tipsNum: 2
    property int hightspace: 10
    property bool bwrap: false
    property int maxTextWidth: 240
    property alias text: label.text

    width: label.width + 2 * hightspace
    height: label.height + 2 * hightspace
    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: appTheme.c1_8

    // Above or to the left of the point where it would leave the screen.
    function showtips(posx, posy, tipsText) {
        text = tipsText
        var right = Screen.virtualX + Screen.desktopAvailableWidth
        var bottom = Screen.virtualY + Screen.desktopAvailableHeight
        x = posx + width > right ? posx - width : posx
        y = posy + height > bottom ? posy - height : posy
        show()
    }

    Rectangle {
        anchors.fill: parent
        color: appTheme.c1_8
        border.color: appTheme.c1_5
        radius: 4
    }
    MTextView {
        id: label
        x: tips.hightspace
        y: tips.hightspace
        width: tips.bwrap ? Math.min(implicitWidth, tips.maxTextWidth) : implicitWidth
        theme.groupName: "a_1"
        textColor: appTheme.c1_2
        wrapMode: tips.bwrap ? Text.Wrap : Text.NoWrap
        maximumLineCount: tips.bwrap ? tips.tipsNum : 1
        elide: Text.ElideRight
    }
}
