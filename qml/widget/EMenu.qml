import QtQuick 2.15
import QtQuick.Controls 2.15

// The context menu of the list screens: white, rounded, with EMenuItem rows,
// as wide as its widest row.
Menu {
    id: menu

    property int menuItemWidth: 160
    property int menuItemHeight: 36
    property color menuItemActiveBgColor: "#F4F5FF"
    property color borderColor: "#EBF1F5"
    readonly property real widestItem: {
        var widest = menuItemWidth
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        return widest
    }

    padding: 4
    delegate: EMenuItem {}
    background: Rectangle {
        implicitWidth: menu.widestItem + 2 * menu.padding
        radius: 8
        color: "#FFFFFF"
        border.width: 1
        border.color: menu.borderColor
    }
}
