import QtQuick 2.15

// The pictures of an ImageArea in its four states.
QtObject {
    property url normal: ""
    property url hover: ""
    property url press: ""
    property url disable: ""
}
