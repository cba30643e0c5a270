import QtQuick 2.15
import "../widget"

// A module page whose screens are not built yet: its title only.
Item {
    property string title

    MTextView {
        x: 24
        y: 24
        theme.groupName: "a_7"
        textColor: appTheme.c1_2
        text: parent.title
    }
}
