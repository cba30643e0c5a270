import QtQuick 2.15
import "../commonConverter"

MConverterIndexPage {
    id: indexPage
    content: qsTr("Add or drag files here to start merging")
    describe: "o(*￣︶￣*)o"
    animationSource: "qrc:/animations/merge.json"

    MergingPage { core: indexPage.core }
}
