import QtQuick 2.15

// A menu with a fixed row size, highlight and border colour; its rows are
// EMenuItem (or actions, which become EMenuItem rows).
EMenu {
    menuItemWidth: 160
    menuItemHeight: 36
}
