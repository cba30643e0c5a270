import QtQuick 2.15
import "../../widget"

// A group of the preset editor: a heading (or, in its place, whatever is
// put in `header`) over its choices in two columns.
Column {
    id: section

    property string title
    default property alias choices: grid.data
    property alias header: headerSlot.data

    spacing: 8
    width: parent ? parent.width : 0

    MTextView {
        visible: section.title !== ""
        height: 24
        theme.groupName: "a_5"
        text: section.title
    }
    Item {
        id: headerSlot
        visible: children.length > 0 && childrenRect.height > 0
        width: section.width
        height: childrenRect.height
    }
    Grid {
        id: grid
        columns: 2
        columnSpacing: 24
        rowSpacing: 12
    }
}
