import QtQuick 2.15
import "../../widget"
import "CompressRows.js" as Rows

// The finished list's behaviour: its rows' buttons and the context menu.
VideoCompressedPageForm {
    id: compressedPage

    property var core: null
    property int menuRow: -1

    function openRowMenu(index) {
        menuRow = index
        if (index >= 0)
            core.finishedCurrentIndex = index
        finishedMenu.onRow = index >= 0
        if (index >= 0 || core.compressedListModel.count > 0)
            finishedMenu.popup()
    }

    function filePath(index) {
        var row = core.compressedListModel.get(index)
        return row.fileDir + "/" + row.fileName
    }

    function renameRow(index) {
        var row = listView.itemAtIndex(index)
        if (row)
            row.openEditor()
    }

    empty: core ? core.compressedListModel.count === 0 : true
    enabled: core ? !core.deleting : true
    listView.model: core ? core.compressedListModel : null
    listView.currentIndex: core ? core.finishedCurrentIndex : -1
    listView.delegate: VideoCompressedItem {
        page: compressedPage
        core: compressedPage.core
    }
    listMouse.onClicked: openRowMenu(-1)

    EMenu {
        id: finishedMenu
        objectName: "compressedMenu"
        property bool onRow: false

        EMenuItem { text: qsTr("Play"); visible: finishedMenu.onRow; onTriggered: core.playFinished(menuRow) }
        EMenuItem { text: qsTr("Rename"); visible: finishedMenu.onRow; onTriggered: compressedPage.renameRow(menuRow) }
        EMenuSeparator { visible: finishedMenu.onRow; height: visible ? implicitHeight : 0 }
        EMenuItem { text: qsTr("Delete"); visible: finishedMenu.onRow; onTriggered: core.deleteCompressed(menuRow) }
        EMenuItem { text: qsTr("Delete All"); onTriggered: core.deleteCompressed(-1) }
        EMenuSeparator { visible: finishedMenu.onRow; height: visible ? implicitHeight : 0 }
        EMenuItem { text: qsTr("Media Info"); visible: finishedMenu.onRow; onTriggered: core.fetchMediaInfo(core.compressedListModel.get(menuRow).id) }
        EMenuItem { text: qsTr("Open file location"); visible: finishedMenu.onRow; onTriggered: qmlUtils.openPath(compressedPage.filePath(menuRow)) }
    }
}
