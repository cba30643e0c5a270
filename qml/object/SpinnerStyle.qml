import QtQuick 2.15

// How a Spinner's list looks: row height, rows shown before it scrolls, and
// a tag the screens use to tell spinners apart.
QtObject {
    property int itemHeight: 32
    property int maxShowCount: 6
    property string tag: ""
}
