import QtQuick 2.15
import "../commonConverter"

MConvertingPage {
    mainButtonText: qsTr("Convert All")
    rowButtonText: qsTr("Convert")
}
