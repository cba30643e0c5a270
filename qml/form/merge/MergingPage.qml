import QtQuick 2.15
import "../commonConverter"

MConvertingPage {
    mainButtonText: qsTr("Start Merging")
}
