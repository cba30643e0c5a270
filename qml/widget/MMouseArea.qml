import QtQuick 2.15

// A mouse area with the pointing hand and hover on.
MouseArea {
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
