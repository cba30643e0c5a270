import QtQuick 2.15

// A picture drawn at its item size (sharp vector pictures), or at the
// file's own size with useOriginalSourceSize.
Image {
    property bool useOriginalSourceSize: false

    sourceSize: useOriginalSourceSize || width <= 0 || height <= 0 ? undefined : Qt.size(width, height)
    Accessible.ignored: true
}
