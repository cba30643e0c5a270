import QtQuick 2.15
import "../form"

// The full-window pages: the main page at the bottom of the window's stack,
// and the pages the screens push over it.
Item {
    property alias mainPageM: mainPageM

    Component {
        id: mainPageM
        MainPage {}
    }
}
