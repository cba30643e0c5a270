import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../../widget"
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/Constant.js" as Constant
import "CompressRows.js" as Rows

// The compressing list's behaviour: the tool bar's picks, the rows' buttons
// and menus, the settings dialog and the preview.
VideoCompressingPageForm {
    id: compressingPage

    property var core: null
    // The row whose menu is open; -1 for the empty area.
    property int menuRow: -1

    signal chooseFiles()

    readonly property var percentModel: [30, 40, 50, 60, 70, 80, 90].map(function (value) {
        return { text: value + "%", value: value }
    })
    readonly property var setting: core ? core.globalSetting : null

    function indexOfValue(list, value) {
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i].value) === Number(value))
                return i
        }
        return -1
    }

    // The settings dialog of a row (whose source must still be there), or
    // of the global setting for -1.
    function openSettings(index) {
        var id = ""
        if (index >= 0) {
            var source = core.row(index).sourceFile
            if (!qmlUtils.isFileExist(source.fileDir + "/" + source.fileName)) {
                CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.FILE_NOT_FOUND)
                return
            }
            id = core.row(index).compressionId
        }
        configDialogLoader.active = false
        configDialogLoader.active = true
        var dialog = configDialogLoader.item
        if (!dialog)
            return
        dialog.core = core
        dialog.init(id)
        _root_window_.showMainPageDialog(dialog)
    }

    function openRowMenu(index) {
        menuRow = index
        core.currentIndex = index
        rowMenu.status = index >= 0 ? core.row(index).compressionStatus : -1
        rowMenu.popup()
    }

    function menuAction(action) {
        var index = menuRow
        switch (action) {
        case "cancel": core.askStop(index); break
        case "pause": core.pauseItem(index); break
        case "continue": core.restoreItem(index); break
        case "compress": core.handleCompress(index); break
        case "play": core.playSource(index); break
        case "delete": core.deleteCompressing(index); break
        case "deleteAll": core.deleteCompressing(-1); break
        case "addFile": chooseFiles(); break
        case "mediaInfo": core.fetchMediaInfo(core.row(index).compressionId); break
        case "open":
            var source = core.row(index).sourceFile
            qmlUtils.openPath(source.fileDir + "/" + source.fileName)
            break
        }
    }

    compressing: globalProperty.isOnConverting
    showTips: core ? core.showGlobalToolTips : false
    enabled: core ? !core.deleting : true

    percentBox.model: percentModel
    percentBox.currentIndex: setting ? indexOfValue(percentModel, setting.configure.quality_percentage) : -1
    percentBox.onActivated: core.setQualityPercentage(percentModel[index].value)
    qualityBox.model: Constant.QUALITY_LIST_MODEL
    qualityBox.textContext: "Constant"
    qualityBox.currentIndex: setting ? indexOfValue(Constant.QUALITY_LIST_MODEL, setting.compression_quality) : -1
    qualityBox.onActivated: core.setCompressionQuality(Constant.QUALITY_LIST_MODEL[index].value)
    settingButton.onClicked: openSettings(-1)
    pathBox.model: core ? core.pathModel : []
    pathBox.textContext: "VideoCompressCore"
    pathBox.currentIndex: core ? core.locationIndex() : -1
    pathBox.displayText: core && core.locationIndex() === 2 ? core.location : pathBox.shown(pathBox.currentText)
    pathBox.onActivated: {
        if (index === 2) {
            pathBox.currentIndex = Qt.binding(function () { return core.locationIndex() })
            folderDialog.open()
            return
        }
        core.saveLocation(core.pathModel[index].value)
    }
    folderButton.enabled: core ? core.location !== core.sameAsSource : false
    folderButton.onClicked: qmlUtils.openPath(core.location)
    compressAllButton.enabled: core ? core.compressingListModel.count > 0 : false
    compressAllButton.onClicked: core.handleCompress(-1)
    cancelAllButton.onClicked: core.askStop(-1)
    totalProgress.totalPercent: core ? core.compressTotalInfo.totalPercent : 0
    totalProgress.currentIndex: core ? core.compressTotalInfo.currentIndex : 0
    totalProgress.total: core ? core.compressTotalInfo.total : 0
    tipsCloseButton.onClicked: core.setGlobalToolTipsShown()

    listView.model: core ? core.compressingListModel : null
    listView.currentIndex: core ? core.currentIndex : -1
    listView.delegate: VideoCompressingItem {
        page: compressingPage
        core: compressingPage.core
    }
    listMouse.onClicked: openRowMenu(-1)

    VideoDropArea {
        anchors.fill: parent
        core: compressingPage.core
        z: -2
    }

    Platform.FolderDialog {
        id: folderDialog
        title: qsTr("Save to")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.MoviesLocation)
        onAccepted: core.saveLocation(Rows.localPath(String(folder)))
    }

    // The context menu: its entries by the row's status (-1: the empty area).
    EMenu {
        id: rowMenu
        objectName: "compressingMenu"
        property int status: -1
        readonly property bool onRow: status >= 0
        readonly property bool busy: status === CommonUtils.COMPRESS_STATUS.WAITING
                                     || status === CommonUtils.COMPRESS_STATUS.COMPRESSING
                                     || status === CommonUtils.COMPRESS_STATUS.PAUSE
        readonly property bool idle: onRow && !busy

        EMenuItem { text: qsTr("Cancel"); visible: rowMenu.busy; onTriggered: compressingPage.menuAction("cancel") }
        EMenuItem { text: qsTr("Pause"); visible: rowMenu.status === CommonUtils.COMPRESS_STATUS.COMPRESSING; onTriggered: compressingPage.menuAction("pause") }
        EMenuItem { text: qsTr("Continue"); visible: rowMenu.status === CommonUtils.COMPRESS_STATUS.PAUSE; onTriggered: compressingPage.menuAction("continue") }
        EMenuItem { text: qsTr("Compress"); visible: rowMenu.idle; onTriggered: compressingPage.menuAction("compress") }
        EMenuItem { text: qsTr("Play"); visible: rowMenu.idle; onTriggered: compressingPage.menuAction("play") }
        EMenuSeparator { visible: rowMenu.onRow; height: visible ? implicitHeight : 0 }
        EMenuItem { text: qsTr("Delete"); visible: rowMenu.idle; onTriggered: compressingPage.menuAction("delete") }
        EMenuItem { text: qsTr("Delete All"); visible: rowMenu.idle || (!rowMenu.onRow && !globalProperty.isOnConverting); onTriggered: compressingPage.menuAction("deleteAll") }
        EMenuSeparator { visible: rowMenu.idle; height: visible ? implicitHeight : 0 }
        EMenuItem { text: qsTr("Add File"); onTriggered: compressingPage.menuAction("addFile") }
        EMenuSeparator { visible: rowMenu.idle; height: visible ? implicitHeight : 0 }
        EMenuItem { text: qsTr("Media Info"); visible: rowMenu.idle; onTriggered: compressingPage.menuAction("mediaInfo") }
        EMenuItem { text: qsTr("Open file location"); visible: rowMenu.idle; onTriggered: compressingPage.menuAction("open") }
    }

    // The settings dialog, made for each opening.
    Loader {
        id: configDialogLoader
        active: false
        source: "qrc:/dialog/CompressConfigDialog.qml"
    }

    Connections {
        target: configDialogLoader.item
        ignoreUnknownSignals: true
        function onPreview(config) { core.preview(configDialogLoader.item.compressionId, config) }
    }

    Connections {
        target: core
        function onSettingApplied() {
            if (!configDialogLoader.item || !configDialogLoader.item.saving)
                return
            configDialogLoader.item.hide()
            configDialogLoader.active = false
        }
    }
}
