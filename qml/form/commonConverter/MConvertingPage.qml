import QtQuick 2.15
import "../../utils/CommonUtils.js" as CommonUtils
import "ConvertRows.js" as Rows

// The working list of a tool and its tool bar, wired to the tool's core.
MConvertingPageForm {
    id: convertingPage

    property MConverterCore core
    property bool mergePage: core.mergePage
    property string mainButtonText: qsTr("Convert All")
    property string rowButtonText: qsTr("Convert")
    readonly property bool converting: globalProperty.isOnConverting
    readonly property ListModel model: core.convertingModel

    signal getList()
    signal getFinishedList()

    running: converting

    // The waiting rows' marks turn in steps of one shared clock: an animation
    // on each would redraw the window on every frame of a whole batch, and
    // the drawing takes the processor from the conversions. A step goes with
    // each progress report, which redraws the window anyway; the clock steps
    // only where no report came (a clock of its own doubled the frames).
    property real waitingTurn: 0
    function stepWaiting() {
        waitingTurn = (waitingTurn + 45) % 360
    }
    Timer {
        id: waitingClock
        interval: 200
        repeat: true
        running: convertingPage.converting && convertingPage.visible
        onTriggered: convertingPage.stepWaiting()
        onRunningChanged: if (!running) convertingPage.waitingTurn = 0
    }
    Connections {
        target: convertingPage.core
        function onProgressReported() {
            if (!waitingClock.running)
                return
            convertingPage.stepWaiting()
            waitingClock.restart()
        }
    }

    function row(index) {
        return model.get(index)
    }

    function rowButtonClicked(index) {
        listView.currentIndex = index
        core.currentIndex = index
        var status = row(index).convertStatus
        if (status === Rows.STATUS.PAUSE)
            core.continueRow(index)
        else if (status === Rows.STATUS.WAITTING || status === Rows.STATUS.CONVERTING)
            core.requestStop(index)
        else
            core.convertItem(index)
    }

    function startRename(index) {
        model.setProperty(index, "renameStatus", true)
        var shown = listView.itemAtIndex(index)
        if (shown)
            shown.openEditor()
    }

    function openPresetDialog(index) {
        if (core.merging || Rows.isActive(row(index).convertStatus))
            return
        core.requestPresetDialog(index)
    }

    function menuEntries(index) {
        var entry = function (key, text) { return { key: key, text: text } }
        var actionText = rowButtonText
        if (mergePage)
            return [entry("info", qsTr("Media Info"))]
        if (core.merging) {
            if (converting)
                return [entry("info", qsTr("Media Info")), entry("open", qsTr("Open file location"))]
            return [entry("play", qsTr("Play")), "", entry("delete", qsTr("Delete")), entry("deleteAll", qsTr("Delete All")),
                    "", entry("add", qsTr("Add File")), "", entry("info", qsTr("Media Info")),
                    entry("open", qsTr("Open file location"))]
        }
        switch (row(index).convertStatus) {
        case Rows.STATUS.WAITTING:
            return [entry("cancel", qsTr("Cancel")), "", entry("add", qsTr("Add File"))]
        case Rows.STATUS.CONVERTING:
            return [entry("cancel", qsTr("Cancel")), entry("pause", qsTr("Pause")), "", entry("add", qsTr("Add File"))]
        case Rows.STATUS.PAUSE:
            return [entry("cancel", qsTr("Cancel")), entry("continue", qsTr("Continue")), "", entry("add", qsTr("Add File"))]
        default:
            return [entry("convert", actionText), entry("play", qsTr("Play")), "", entry("delete", qsTr("Delete")),
                    entry("deleteAll", qsTr("Delete All")), "", entry("add", qsTr("Add File")), "",
                    entry("info", qsTr("Media Info")), entry("open", qsTr("Open file location"))]
        }
    }

    function showRowMenu(index) {
        listView.currentIndex = index
        core.currentIndex = index
        rowMenu.rowIndex = index
        rowMenu.popupEntries(menuEntries(index))
    }

    function showEmptyAreaMenu() {
        if (mergePage || (core.merging && converting))
            return
        rowMenu.rowIndex = -1
        if (converting)
            rowMenu.popupEntries([{ key: "add", text: qsTr("Add File") }])
        else
            rowMenu.popupEntries([{ key: "deleteAll", text: qsTr("Delete All") }, { key: "add", text: qsTr("Add File") }])
    }

    function menuChosen(key, index) {
        switch (key) {
        case "convert": core.convertItem(index); break
        case "cancel": core.requestStop(index); break
        case "pause": core.pauseRow(index); break
        case "continue": core.continueRow(index); break
        case "play": core.play(false, index); break
        case "delete": core.deleteWorking(index); break
        case "deleteAll": core.deleteWorking(-1); break
        case "add": core.requestFileDialog(false); break
        case "info": core.showMediaInfo(false, index); break
        case "open": core.openLocation(false, index); break
        }
    }

    // The one-time tip over the first row's settings box.
    function showSettingTip() {
        if (configParser.getConfig("setting_tips", "Y", core.moduleType) !== "Y" || mergePage || model.count === 0
                || !core.isShown || _root_window_.addFileProgressDialog.visible)
            return
        var first = listView.itemAtIndex(0)
        if (!first)
            return
        var box = first.mapToItem(convertingPage, 0, 0)
        settingTip.x = box.x + first.width / 2 - settingTip.width / 2
        settingTipAnimation.baseY = box.y
        settingTipAnimation.restart()
        configParser.saveConfig("setting_tips", "N", core.moduleType)
    }

    listView.model: model
    listView.delegate: MConvertingItem { page: convertingPage }
    listView.onCountChanged: {
        if (listView.count > 0) {
            listView.currentIndex = 0
            core.currentIndex = 0
            showSettingTip()
        }
    }
    emptyMenuArea.onClicked: showEmptyAreaMenu()

    presetButton.text: core.presetName
    presetButton.enabled: !converting
    presetButton.onClicked: core.requestPresetDialog(-1)

    pathBox.model: core.pathModel
    pathBox.textContext: "MConverterCore"
    pathBox.currentIndex: core.locationIndex()
    pathBox.displayText: core.location === core.sameAsSource ? qsTr("Same as source") : core.location
    pathBox.enabled: !converting
    pathBox.onActivated: {
        if (index === 2)
            otherFolderDialog.open()
        else
            core.saveLocation(core.pathModel[index].value)
        pathBox.currentIndex = Qt.binding(function () { return core.locationIndex() })
    }
    openFolderButton.enabled: core.location !== core.sameAsSource
    openFolderButton.onClicked: qmlUtils.openPath(core.location)

    mergeSwitch.visible: !mergePage
    mergeSwitch.enabled: !converting
    mergeSwitch.checked: core.isMerge
    mergeSwitch.onToggled: {
        core.switchMerge()
        mergeSwitch.checked = Qt.binding(function () { return core.isMerge })
    }
    speedSwitch.visible: !mergePage
    speedSwitch.enabled: !converting
    speedSwitch.checked: core.highSpeed
    speedSwitch.onToggled: {
        core.switchHighSpeed()
        speedSwitch.checked = Qt.binding(function () { return core.highSpeed })
    }
    gpuSwitch.visible: !mergePage
    gpuSwitch.enabled: !converting
    gpuSwitch.checked: core.gpu
    gpuSwitch.onToggled: {
        core.switchGpu()
        gpuSwitch.checked = Qt.binding(function () { return core.gpu })
    }

    mainButton.text: mergePage ? qsTr("Start Merging") : (core.isMerge ? qsTr("Merge Files") : mainButtonText)
    mainButton.enabled: model.count > 0 && !converting
    mainButton.onClicked: core.convertAll()

    cancelButton.onClicked: core.requestStop(-1)
    progressLayout.totalPercent: core.convertAllInfo.percent
    progressLayout.currentIndex: core.convertAllInfo.currentIndex
    progressLayout.total: core.convertAllInfo.total

    onGetList: core.loadWorkingList()
    onGetFinishedList: core.loadFinishedList()

    Connections {
        target: core
        function onRowSelected(index) { listView.currentIndex = index }
    }

    MConverterMenu {
        id: rowMenu
        property int rowIndex: -1
        onChosen: convertingPage.menuChosen(key, rowIndex)
    }

    SequentialAnimation {
        id: settingTipAnimation
        property real baseY: 0
        ParallelAnimation {
            NumberAnimation { target: settingTip; property: "opacity"; from: 0; to: 1; duration: 300 }
            NumberAnimation {
                target: settingTip; property: "y"
                from: settingTipAnimation.baseY + 84; to: settingTipAnimation.baseY + 74; duration: 300
            }
        }
        PauseAnimation { duration: 2500 }
        NumberAnimation { target: settingTip; property: "opacity"; to: 0; duration: 300 }
    }

    Loader {
        id: otherFolderDialog
        active: false
        source: "MFolderDialog.qml"
        function open() {
            active = false
            active = true
            item.title = qsTr("Save to")
            item.folder = "file://" + qmlUtils.getSaveMoviePath()
            item.accepted.connect(function () { core.saveLocation(Rows.localPath(item.fileUrl)) })
            item.open()
        }
    }
}
