import QtQuick 2.15
import ".."

PagePlaceholder {
    title: qsTr("Auto Subtitle Generator")
}
