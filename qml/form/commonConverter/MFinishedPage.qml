import QtQuick 2.15

// The finished list of a tool, wired to the tool's core.
MFinishedPageForm {
    id: finishedPage

    property MConverterCore core
    property bool mergePage: core.mergePage
    readonly property ListModel model: core.finishedListModel

    function startRename(index) {
        model.setProperty(index, "renameStatus", true)
        var shown = listView.itemAtIndex(index)
        if (shown)
            shown.openEditor()
    }

    function showRowMenu(index) {
        var entry = function (key, text) { return { key: key, text: text } }
        rowMenu.rowIndex = index
        if (mergePage) {
            rowMenu.popupEntries([entry("info", qsTr("Media Info"))])
            return
        }
        rowMenu.popupEntries([entry("play", qsTr("Play")), entry("rename", qsTr("Rename")), "",
                              entry("delete", qsTr("Delete")), entry("deleteAll", qsTr("Delete All")), "",
                              entry("info", qsTr("Media Info")), entry("open", qsTr("Open file location"))])
    }

    function menuChosen(key, index) {
        switch (key) {
        case "play": core.play(true, index); break
        case "rename": startRename(index); break
        case "delete": core.deleteFinished(index); break
        case "deleteAll": core.deleteFinished(-1); break
        case "info": core.showMediaInfo(true, index); break
        case "open": core.openLocation(true, index); break
        }
    }

    listView.model: model
    listView.delegate: MFinishedItem { page: finishedPage }
    emptyMenuArea.onClicked: {
        if (!mergePage && model.count > 0) {
            rowMenu.rowIndex = -1
            rowMenu.popupEntries([{ key: "deleteAll", text: qsTr("Delete All") }])
        }
    }

    MConverterMenu {
        id: rowMenu
        property int rowIndex: -1
        onChosen: finishedPage.menuChosen(key, rowIndex)
    }
}
