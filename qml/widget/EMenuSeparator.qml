import QtQuick 2.15
import QtQuick.Controls 2.15

MenuSeparator {
    topPadding: 4
    bottomPadding: 4
    contentItem: Rectangle {
        implicitWidth: 120
        implicitHeight: 1
        color: "#EBF1F5"
    }
}
