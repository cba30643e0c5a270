import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import Multimedia 1.0
import "../aiTools"
import "../../widget"
import "../../utils/Enum.js" as Enum
import "../../utils/Constant.js" as Constant
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/LoggerUtils.js" as LoggerUtils
import "../../utils/AIServiceApi.js" as AIServiceApi

// Editing the subtitles of one speech-to-text task: the rows of its SRT file
// over the playing video, their texts, translation, style and the export.
// The SRT file is the one store of the texts: every confirmed edit rewrites it.
SubtitleGeneratorEditPageForm {
    id: editPage
    objectName: "subtitleGeneratorEditPage"

    property string mediaPath: ""
    property string subTitlePath: ""
    property string uuid: ""

    property var stackView: typeof _root_window_ !== "undefined" && _root_window_ ? _root_window_.globalStackView : null
    property var routeNames: typeof _root_window_ !== "undefined" && _root_window_ ? _root_window_.routeNameManager : null

    property alias listViewModel: listViewModel
    property int selectedIndex: -1
    property int editingIndex: -1
    property real duration: 0
    property int currentMs: 0
    property int playerState: 0
    property bool dragging: false
    property bool wasPlaying: false
    property int prevLanguageIndex: 0
    property int shownLanguageIndex: 0
    readonly property string defaultFolder: qmlUtils.getHomePath() + "/Videos/Tarvio/Subtitle"
    property string location: ""

    // The dialogs' state.
    property bool analyzingShown: false
    property bool errorShown: false
    property string errorTitle: ""
    property string errorText: ""
    property bool progressShown: false
    property bool progressCancellable: true
    property string progressText: ""
    property real progressPercent: 0
    // What the progress dialog stands for: "translate" or "export".
    property string progressKind: ""
    property bool confirmLeaveShown: false

    readonly property var playing: CommonUtils.PLAYER_STATUS

    ListModel { id: listViewModel }
    SrtTool { id: srtTool }

    function showError(title, text) {
        errorTitle = title
        errorText = text
        errorShown = true
    }

    function timestrToMS(str) {
        var match = /^(\d+):(\d+):(\d+),(\d+)$/.exec(String(str).trim())
        if (!match)
            return 0
        return ((Number(match[1]) * 60 + Number(match[2])) * 60 + Number(match[3])) * 1000 + Number(match[4])
    }

    function initSRT_JSON() {
        listViewModel.clear()
        editingIndex = -1
        var json = srtTool.srt2json(srtTool.readFile(subTitlePath))
        var list = null
        try {
            list = json && json !== "null" ? JSON.parse(json) : null
        } catch (e) {
            list = null
        }
        var rows = list && list.subtitles ? list.subtitles : []
        for (var i = 0; i < rows.length; ++i) {
            listViewModel.append({
                                     editStatus: false,
                                     start_str: String(rows[i].start_time),
                                     end_str: String(rows[i].end_time),
                                     value: String(rows[i].text).replace(/\n$/, "")
                                 })
        }
    }

    // An edited text as an SRT block can hold it: line ends of any kind
    // become line feeds, and empty lines (which would end the block) go.
    function normalisedText(text) {
        return String(text).replace(/\r\n?/g, "\n").replace(/\n{2,}/g, "\n").replace(/^\n+|\n+$/g, "")
    }

    function saveSRT() {
        var subtitles = []
        for (var i = 0; i < listViewModel.count; ++i) {
            var row = listViewModel.get(i)
            subtitles.push({ end_time: row.end_str, index: i + 1, start_time: row.start_str, text: row.value + "\n" })
        }
        var text = srtTool.json2srt(JSON.stringify({ subtitles: subtitles }))
        if (text === "" || !srtTool.save2file(text, subTitlePath)) {
            qmlLog("subtitles not saved to", subTitlePath)
            return false
        }
        setSubtitleParams()
        return true
    }

    function fontPosition() {
        var rows = [[1, 2, 3], [4, 5, 6], [7, 8, 9]]
        return rows[verticalRow.currentIndex][horizontalRow.currentIndex]
    }

    function getSubtitleParams() {
        var parts = subTitlePath.split("\\")
        return {
            enable: 1,
            background_color: backgroundColorButton.colorValue,
            background_transparency: backgroundOpacity.value,
            file_path: subTitlePath,
            font_position: fontPosition(),
            name: parts[parts.length - 1],
            text_attribute: {
                bold: boldButton.checked ? 1 : 0,
                font_color: fontColorButton.colorValue,
                font_name: fontBox.currentText || "Arial",
                font_size: Number(sizeBox.currentText),
                font_transparency: fontOpacity.value,
                font_word: "",
                italic: italicButton.checked ? 1 : 0,
                under_line: underlineButton.checked ? 1 : 0
            }
        }
    }

    // The player draws the one subtitle entry it is given, as the export
    // burns it in; the list form with "subtitle_used" belongs to a play
    // configuration, where the player picks the entry itself.
    function setSubtitleParams() {
        player.setSubtitle(JSON.stringify(getSubtitleParams()))
    }

    function positionIndexByMS(ms) {
        var count = listViewModel.count
        for (var i = 0; i < count; ++i) {
            var row = listViewModel.get(i)
            if (ms >= timestrToMS(row.start_str) && ms <= timestrToMS(row.end_str))
                return i
        }
        if (count > 0 && ms > timestrToMS(listViewModel.get(count - 1).end_str))
            return count - 1
        return -1
    }

    function closeEditor(save, text) {
        if (editingIndex < 0)
            return
        var index = editingIndex
        editingIndex = -1
        listViewModel.setProperty(index, "editStatus", false)
        if (save && text !== undefined)
            handleConfirmEditText(index, text)
    }

    // The editor being open, its text is what the delegate reports.
    property var editorText: null

    function closeOpenEditor(save) {
        closeEditor(save, editorText ? editorText() : undefined)
    }

    function highlightByPosition() {
        closeOpenEditor(false)
        selectedIndex = positionIndexByMS(currentMs)
        if (selectedIndex >= 0)
            subtitleList.positionViewAtIndex(selectedIndex, ListView.Contain)
    }

    function pausePlayer() {
        if (playerState === playing.PLAYING)
            player.pause(true)
    }

    function seekTo(ms) {
        currentMs = Math.max(0, Math.min(ms, duration))
        progressX = duration > 0 ? currentMs * progressArea.width / duration : 0
        player.seekPosByMS(currentMs, -1)
    }

    function togglePlay() {
        if (playerState === playing.PLAYING) {
            player.pause(true)
            highlightByPosition()
        } else if (playerState === playing.STOPPED) {
            player.play(mediaPath, false)
        } else {
            player.pause(false)
        }
    }

    function handleItem(index) {
        pausePlayer()
        closeOpenEditor(true)
        selectedIndex = index
        seekTo(timestrToMS(listViewModel.get(index).start_str))
    }

    function handleEditItem(index) {
        closeOpenEditor(false)
        pausePlayer()
        selectedIndex = index
        seekTo(timestrToMS(listViewModel.get(index).start_str))
        editingIndex = index
        listViewModel.setProperty(index, "editStatus", true)
    }

    function handleConfirmEditText(index, text) {
        if (index < 0 || index >= listViewModel.count)
            return
        listViewModel.setProperty(index, "editStatus", false)
        if (editingIndex === index)
            editingIndex = -1
        listViewModel.setProperty(index, "value", normalisedText(text))
        saveSRT()
    }

    // The box shows the language of the rows again: a translation that did
    // not happen leaves the rows as they were.
    function restoreLanguage() {
        shownLanguageIndex = prevLanguageIndex
        languageBox.currentIndex = prevLanguageIndex
    }

    function handleActivateLanguage(index) {
        prevLanguageIndex = shownLanguageIndex
        shownLanguageIndex = index
        pausePlayer()
        highlightByPosition()
        var lang = Constant.SUBTITLE_LANGUAGES[index].value
        AIServiceApi.voiceToTextChangeLang({ lang: lang, uuid: uuid }).then(function (res) {
            if (Number(res.code) !== 0) {
                restoreLanguage()
                CommonUtils.showErrorDialog()
                return
            }
            progressKind = "translate"
            progressText = qsTr("Translating...")
            progressCancellable = true
            progressPercent = 0
            progressShown = true
        }, function () {
            restoreLanguage()
            CommonUtils.showErrorDialog()
        })
    }

    function changeLangeCallback(res) {
        if (!progressShown || progressKind !== "translate")
            return
        var data = res && res.data ? res.data : {}
        var status = Number(data.status)
        if (Number(res.code) !== 0 || status === Enum.CONVERT_STATUS.FAILD) {
            progressShown = false
            restoreLanguage()
            showError(qsTr("Translate failed"), CommonUtils.jobFailureTipOr(data, false, qsTr("Please try again.")))
        } else if (status === Enum.CONVERT_STATUS.FINISHED) {
            subTitlePath = String(data.target_file.dst)
            initSRT_JSON()
            setSubtitleParams()
            if (listViewModel.count > 0) {
                selectedIndex = 0
                seekTo(timestrToMS(listViewModel.get(0).start_str))
            }
            progressShown = false
        } else {
            progressPercent = Number(data.percent)
        }
    }

    function handleCancelTranslate() {
        AIServiceApi.voiceToTextAddFilesCancel({ uuid: uuid }).then(function (res) {
            if (Number(res.code) !== 0)
                return
            progressShown = false
            restoreLanguage()
        })
    }

    function saveFolder() {
        var choice = saveToBox.model[saveToBox.currentIndex]
        if (choice && choice.kind === "source")
            return mediaPath.substring(0, mediaPath.lastIndexOf("/"))
        qmlUtils.mkPath(location)
        return location
    }

    function handleExport() {
        closeOpenEditor(true)
        goExplort()
    }

    function goExplort() {
        pausePlayer()
        var style = getSubtitleParams()
        delete style.enable
        var params = {
            uuid: uuid,
            save_path: saveFolder(),
            srt_type: exportSwitch.checked ? formatBox.model[formatBox.currentIndex].value : 0,
            subtitle: JSON.stringify(style)
        }
        AIServiceApi.voiceToTextExport(params).then(function (res) {
            var code = Number(res.code)
            if (code === 0) {
                progressKind = "export"
                progressText = qsTr("Exporting...")
                progressCancellable = true
                progressPercent = 0
                progressShown = true
            } else if (code === Enum.ERROR_CODE.FILE_NOT_FOUND) {
                CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.FILE_NOT_FOUND)
            } else if (code === Enum.ERROR_CODE.DIR_NOT_FOUND) {
                CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.DIR_NOT_FOUND)
            } else {
                CommonUtils.showErrorDialog()
            }
        }, function () { CommonUtils.showErrorDialog() })
    }

    function exportCallback(res) {
        if (!progressShown || progressKind !== "export")
            return
        var data = res && res.data ? res.data : {}
        var status = Number(data.status)
        if (Number(res.code) !== 0 || status === Enum.CONVERT_STATUS.FAILD) {
            progressShown = false
            showError(qsTr("Export failed"), CommonUtils.jobFailureTipOr(data, false, qsTr("Please try again.")))
            LoggerUtils.info_Result("SubtitleGenerator", { Result: "Failed", Errorcode: res.code })
        } else if (status === Enum.CONVERT_STATUS.FINISHED) {
            CommonUtils.openFileLocation(String(data.target_file.dst_file))
            progressShown = false
            LoggerUtils.info_Result("SubtitleGenerator", { Result: "Success" })
        } else {
            progressPercent = Number(data.percent)
        }
    }

    function handleCancelExport() {
        AIServiceApi.voiceToTextExportCancel({ uuid: uuid }).then(function (res) {
            if (Number(res.code) !== 0)
                return
            progressShown = false
            progressPercent = 0
        })
    }

    function handleCancelProgress() {
        if (progressKind === "translate")
            handleCancelTranslate()
        else
            handleCancelExport()
    }

    function handleConfirmPop() {
        confirmLeaveShown = false
        player.stop()
        if (stackView)
            stackView.pop()
    }

    // At the end the video opens again at its start, and the rows follow:
    // the last one stayed highlighted at 00:00:00.
    function openAtStart() {
        player.play(mediaPath, true)
        setSubtitleParams()
        currentMs = 0
        progressX = 0
        highlightByPosition()
    }

    function saveToChoices() {
        return [
            { name: qsTr("Same as source"), kind: "source" },
            { name: location, kind: "location" },
            { name: qsTr("Others"), kind: "others" }
        ]
    }

    function chooseSaveTo(index) {
        var choice = saveToBox.model[index]
        if (choice.kind === "others") {
            saveToBox.currentIndex = 1
            folderDialog.open()
        }
    }

    function readLocation() {
        location = configParser.getConfig("location", "", "subtitle_generator")
        if (location === "") {
            location = defaultFolder
            qmlUtils.mkPath(location)
            configParser.saveConfig("location", location, "subtitle_generator")
        }
        saveToBox.model = saveToChoices()
        saveToBox.currentIndex = 1
    }

    function defaultFontIndex(families) {
        for (var i = 0; i < families.length; ++i) {
            if (String(families[i]).toLowerCase() === "arial")
                return i
        }
        return -1
    }

    focus: true
    Keys.onSpacePressed: togglePlay()

    player.onUpdateCurrentTimeSig: {
        currentMs = msCurTime
        if (!dragging && duration > 0)
            progressX = Math.min(progressArea.width, msCurTime * progressArea.width / duration)
    }
    player.onStateChangedSig: {
        playerState = state
        if (duration <= 0)
            duration = player.getDuration()
        isPlaying = state === playing.PLAYING
        if (state === playing.STOPPED && mediaPath !== "" && !leaving)
            reopenTimer.start()
    }
    property bool leaving: false
    // The stop is reported from inside the player's own stop: the file is
    // opened again once that returned.
    Timer { id: reopenTimer; interval: 0; onTriggered: editPage.openAtStart() }

    currentTimeText: CommonUtils.getDurationStr(currentMs)
    totalTimeText: CommonUtils.getDurationStr(duration)

    playButton.onClicked: togglePlay()
    backButton.onClicked: confirmLeaveShown = true
    minimizeButton.onClicked: if (typeof _root_window_ !== "undefined" && _root_window_) _root_window_.showMinimized()

    MouseArea {
        parent: editPage.progressArea
        anchors.fill: parent
        onPressed: {
            editPage.dragging = true
            editPage.wasPlaying = editPage.playerState === editPage.playing.PLAYING
            editPage.pausePlayer()
            editPage.progressX = Math.max(0, Math.min(width, mouse.x))
        }
        onPositionChanged: if (pressed) editPage.progressX = Math.max(0, Math.min(width, mouse.x))
        onReleased: {
            editPage.dragging = false
            editPage.seekTo(Math.ceil(editPage.progressX * editPage.duration / 467))
            editPage.highlightByPosition()
            if (editPage.wasPlaying)
                editPage.player.pause(false)
        }
    }

    languageBox.model: Constant.SUBTITLE_LANGUAGES.map(function (entry) {
        if (entry.value === "auto")
            return entry
        var name = String(entry.name)
        return { name: name.charAt(0).toUpperCase() + name.slice(1), value: entry.value }
    })
    languageBox.textContext: "Constant"
    languageBox.onActivated: if (index !== shownLanguageIndex) handleActivateLanguage(index)

    // The system's families; "Arial" is the default even where no family
    // of that name is installed (the renderer then picks its stand-in).
    fontBox.model: {
        var families = Qt.fontFamilies()
        return defaultFontIndex(families) >= 0 ? families : ["Arial"].concat(families)
    }
    sizeBox.currentIndex: 3
    fontColorButton.colorValue: "#FFFFFF"
    backgroundColorButton.colorValue: "#000000"
    fontColorButton.onClicked: {
        var picked = qmlUtils.selectColor(fontColorButton.colorValue, qsTr("Font color"))
        if (picked)
            fontColorButton.colorValue = picked
    }
    backgroundColorButton.onClicked: {
        var picked = qmlUtils.selectColor(backgroundColorButton.colorValue, qsTr("Background color"))
        if (picked)
            backgroundColorButton.colorValue = picked
    }
    fontBox.onActivated: setSubtitleParams()
    sizeBox.onActivated: setSubtitleParams()
    boldButton.onCheckedChanged: setSubtitleParams()
    italicButton.onCheckedChanged: setSubtitleParams()
    underlineButton.onCheckedChanged: setSubtitleParams()
    saveToBox.onActivated: chooseSaveTo(index)
    folderButton.onClicked: folderDialog.open()
    exportButton.onClicked: handleExport()

    // Every other style change applies at once.
    Connections {
        target: editPage.fontColorButton
        function onColorValueChanged() { editPage.setSubtitleParams() }
    }
    Connections {
        target: editPage.backgroundColorButton
        function onColorValueChanged() { editPage.setSubtitleParams() }
    }
    Connections {
        target: editPage.fontOpacity
        function onValueChanged() { editPage.setSubtitleParams() }
    }
    Connections {
        target: editPage.backgroundOpacity
        function onValueChanged() { editPage.setSubtitleParams() }
    }
    Connections {
        target: editPage.horizontalRow
        function onCurrentIndexChanged() { editPage.setSubtitleParams() }
    }
    Connections {
        target: editPage.verticalRow
        function onCurrentIndexChanged() { editPage.setSubtitleParams() }
    }

    Connections {
        target: editPage.routeNames
        ignoreUnknownSignals: true
        function onVide2TextChangeLangCallback(res) { editPage.changeLangeCallback(res) }
        function onVide2TextExportCallback(res) { editPage.exportCallback(res) }
    }

    subtitleList.model: listViewModel
    subtitleList.delegate: SubtitleRow {
        width: ListView.view ? ListView.view.width : 0
        number: index + 1
        startText: model.start_str
        endText: model.end_str
        value: model.value
        editing: model.editStatus
        selected: index === editPage.selectedIndex
        onRowClicked: editPage.handleItem(index)
        onEditClicked: editPage.handleEditItem(index)
        onConfirmed: editPage.handleConfirmEditText(index, text)
        onEditorOpened: editPage.editorText = reader
    }

    Platform.FolderDialog {
        id: folderDialog
        title: qsTr("Save to")
        onAccepted: {
            editPage.location = String(qmlUtils.toLocalFile(String(folder)))
            configParser.saveConfig("location", editPage.location, "subtitle_generator")
            editPage.saveToBox.model = editPage.saveToChoices()
            editPage.saveToBox.currentIndex = 1
        }
    }

    AIDialogs { page: editPage }

    Component.onCompleted: {
        initSRT_JSON()
        readLocation()
        var arial = defaultFontIndex(fontBox.model)
        fontBox.currentIndex = arial >= 0 ? arial : 0
        forceActiveFocus()
        player.setWindowsSize(player.width, player.height)
        player.play(mediaPath, true)
        setSubtitleParams()
        duration = player.getDuration()
    }

    Component.onDestruction: {
        leaving = true
    }
}
