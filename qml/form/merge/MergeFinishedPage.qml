import QtQuick 2.15
import "../commonConverter"

MFinishedPage {
    emptyText: qsTr("You don't have any merged videos yet.")
}
