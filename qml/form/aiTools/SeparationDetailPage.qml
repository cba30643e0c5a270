import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import Multimedia 1.0
import "../../widget"
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/LoggerUtils.js" as LoggerUtils

// The result of a separation: one player and waveform per track (0 the
// source's audio, 1 music or the cleaned voice, 2 vocals), one track
// playing at a time, and the export of the separated tracks.
Rectangle {
    id: detailPage

    property string title: ""
    property string sourceType: ""
    property string settingsGroup: ""
    property string defaultFolder: ""
    property string uuid: ""
    property string addSource: ""
    property string sourceFile: ""
    property string originUrl: ""
    property string musicUrl: ""
    property string vocalUrl: ""
    // {name, url} per track, in the order of their types.
    property var trackNames: []
    // {text, type} per export button of the bar, and the type of the
    // "Export" under each track (-1: none); type is what the export sends.
    property var exportButtons: []
    property var trackExports: []
    // The export request for a type: a promise of the reply.
    property var exportRequest: null
    // The exported paths of a reply, for the usage event.
    property var exportedFiles: null

    property var stackView: typeof _root_window_ !== "undefined" && _root_window_ ? _root_window_.globalStackView : null

    readonly property var status: CommonUtils.PLAYER_STATUS
    readonly property int waveWidth: 692
    // A track's play button keeps one width while its word changes: the
    // wider of the two in the language shown; the wave starts after it.
    readonly property real playButtonWidth: Math.max(72, Math.max(playWord.implicitWidth, pauseWord.implicitWidth) + 32)
    readonly property real waveX: 16 + playButtonWidth + 16
    property alias trackModel: trackModel
    property string location: ""

    property bool analyzingShown: false
    property bool errorShown: false
    property string errorTitle: ""
    property string errorText: ""
    property bool progressShown: false
    property bool progressCancellable: false
    property string progressText: qsTr("Exporting...")
    property real progressPercent: 0
    property bool confirmLeaveShown: false
    property string exportedFolder: ""

    color: "#FFFFFF"

    ListModel { id: trackModel }

    function trackUrl(type) {
        return type === 0 ? originUrl : type === 1 ? musicUrl : vocalUrl
    }

    function playerOf(type) {
        var item = trackRepeater.itemAt(type)
        return item ? item.player : null
    }

    function fileName(path) {
        return String(path).substring(String(path).lastIndexOf("/") + 1)
    }

    function getOriginalPCMData(start, end, count, itemListModelIndex, type) {
        var player = playerOf(type)
        if (player)
            player.pcmOriginalCapture(start, end, count, 0, String(itemListModelIndex))
    }

    function getPCMDataCallback2(list, start, end, factor, userdata, type) {
        var values = []
        for (var i = 0; i < list.length; ++i)
            values.push(list[i])
        trackModel.setProperty(type, "volumes", JSON.stringify(values))
    }

    function updateTimeCallback(ms, type) {
        if (ms === 0)
            return
        var total = trackModel.get(type).totalMs
        trackModel.setProperty(type, "currentMs", ms)
        trackModel.setProperty(type, "progressX", total > 0 ? Math.min(waveWidth, ms * waveWidth / total) : 0)
    }

    function stopCallback(data, type) {
        trackModel.setProperty(type, "playState", data)
    }

    function pauseOthers(type) {
        for (var i = 0; i < trackModel.count; ++i) {
            if (i !== type && trackModel.get(i).playState === status.PLAYING)
                playerOf(i).pause(true)
        }
    }

    // Play or pause one track; the others pause.
    function handlePlayStateChange(type) {
        var player = playerOf(type)
        var state = trackModel.get(type).playState
        if (state === status.PLAYING) {
            player.pause(true)
            return
        }
        pauseOthers(type)
        if (state === status.STOPPED)
            player.play(trackUrl(type), false)
        else
            player.pause(false)
    }

    function handleClickWave(type, x, width) {
        var total = trackModel.get(type).totalMs
        var ms = Math.ceil(total * x / width)
        var player = playerOf(type)
        pauseOthers(type)
        trackModel.setProperty(type, "progressX", x)
        if (trackModel.get(type).playState === status.STOPPED) {
            player.play(trackUrl(type), false, "", ms)
        } else {
            player.pause(false)
            player.seekPosByMS(ms, -1)
        }
    }

    function stopAll() {
        for (var i = 0; i < trackModel.count; ++i) {
            var player = playerOf(i)
            if (player)
                player.stop()
        }
    }

    function saveToChoices() {
        var choices = [{ name: QT_TR_NOOP("Same as source"), value: addSource }, { name: defaultFolder, value: defaultFolder }]
        if (location !== "" && location !== defaultFolder && location !== addSource)
            choices.push({ name: location, value: location })
        choices.push({ name: QT_TR_NOOP("Others"), value: "" })
        return choices
    }

    function selectLocation(value) {
        location = value
        saveToBox.model = saveToChoices()
        var choices = saveToBox.model
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].value === value)
                saveToBox.currentIndex = i
        }
    }

    function chooseSaveTo(index) {
        var choice = saveToBox.model[index]
        if (choice.value === "") {
            selectLocation(location)
            folderDialog.open()
            return
        }
        configParser.saveConfig("location", choice.value, settingsGroup)
        selectLocation(choice.value)
    }

    function handleExport(type) {
        stopAllPlaying()
        var folder = location.replace(/\/$/, "")
        qmlUtils.mkPath(folder)
        progressShown = true
        exportRequest(type, folder).then(function (res) {
            var code = Number(res.code)
            LoggerUtils.info_Result(sourceType, { Result: code === 0 ? "Success" : "Failed",
                                        Files: exportedFiles ? exportedFiles(res.data || {}) : "",
                                        Errorcode: code })
            if (code === 0) {
                exportedFolder = folder
                closeTimer.start()
            } else {
                progressShown = false
                errorTitle = qsTr("Export failed")
                errorText = CommonUtils.jobFailureTipOr(res.data, false, qsTr("Please try again."))
                errorShown = true
            }
        }, function () {
            progressShown = false
            errorTitle = qsTr("Export failed")
            errorText = qsTr("Please try again.")
            errorShown = true
        })
    }

    function stopAllPlaying() {
        for (var i = 0; i < trackModel.count; ++i) {
            if (trackModel.get(i).playState === status.PLAYING)
                playerOf(i).pause(true)
        }
    }

    function handleClickBack() {
        confirmLeaveShown = true
    }

    function handleConfirmPop() {
        confirmLeaveShown = false
        stopAll()
        if (stackView)
            stackView.pop()
    }

    function handleCancelProgress() {}

    Timer {
        id: closeTimer
        interval: 120
        onTriggered: {
            detailPage.progressShown = false
            qmlUtils.openPath(detailPage.exportedFolder + "/")
        }
    }

    // The page's own title bar.
    MTextView { id: playWord; visible: false; theme.groupName: "a_4"; text: qsTr("Play") }
    MTextView { id: pauseWord; visible: false; theme.groupName: "a_4"; text: qsTr("Pause") }

    Rectangle {
        id: titleBar
        width: parent.width
        height: 48
        color: "#FAFBFC"

        EButton {
            objectName: "detailBackButton"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "c_button"
            text: qsTr("Back")
            onClicked: detailPage.handleClickBack()
        }
        MTextView {
            anchors.centerIn: parent
            theme.groupName: "a_6"
            text: detailPage.title
        }
        EButton {
            objectName: "detailMinimizeButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "c_button"
            text: "—"
            tips: qsTr("Minimize")
            onClicked: if (typeof _root_window_ !== "undefined" && _root_window_) _root_window_.showMinimized()
        }
    }

    Flickable {
        anchors.top: titleBar.bottom
        anchors.bottom: exportBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        contentHeight: tracks.height
        contentWidth: tracks.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: tracks
            spacing: 16

            Repeater {
                id: trackRepeater
                model: trackModel

                Rectangle {
                    id: trackRow
                    property alias player: player
                    readonly property int type: index
                    objectName: "track" + index
                    width: detailPage.waveX + detailPage.waveWidth + 36
                    height: 132
                    radius: 8
                    color: "#FAFBFC"

                    MTextView {
                        x: 16
                        y: 12
                        width: parent.width - 32
                        elide: Text.ElideMiddle
                        theme.groupName: "a_6"
                        // The source's track plays lumetd's copy of its sound: the user's
                        // file is named, not the copy.
                        text: model.name !== "" ? model.name + ": " + detailPage.fileName(model.url)
                                                : detailPage.fileName(detailPage.sourceFile || model.url)
                    }
                    EButton {
                        objectName: "playTrack" + index
                        x: 16
                        y: 52
                        width: detailPage.playButtonWidth
                        theme.groupName: "c_button"
                        text: model.playState === detailPage.status.PLAYING ? qsTr("Pause") : qsTr("Play")
                        tips: model.name
                        onClicked: detailPage.handlePlayStateChange(trackRow.type)
                    }
                    Waveform {
                        objectName: "waveform" + index
                        x: detailPage.waveX
                        y: 36
                        width: detailPage.waveWidth
                        height: 64
                        volumes: model.volumes ? JSON.parse(model.volumes) : []
                        progressX: model.progressX
                        onClicked: detailPage.handleClickWave(trackRow.type, x, width)
                    }
                    EButton {
                        objectName: "exportTrack" + index
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        y: 100
                        visible: detailPage.trackExports[index] !== undefined && detailPage.trackExports[index] >= 0
                        theme.groupName: "c_button"
                        text: qsTr("Export")
                        tips: qsTr("Export") + " " + model.name
                        onClicked: detailPage.handleExport(detailPage.trackExports[index])
                    }
                    MTextView {
                        objectName: "trackTime" + index
                        x: detailPage.waveX
                        y: 104
                        theme.groupName: "a_4"
                        textColor: "#878DAA"
                        text: CommonUtils.getDurationStr(model.currentMs) + " / " + CommonUtils.getDurationStr(model.totalMs)
                    }
                    EditVideoItem {
                        id: player
                        width: 1
                        height: 1
                        opacity: 0
                        onUpdateCurrentTimeSig: detailPage.updateTimeCallback(msCurTime, trackRow.type)
                        onStateChangedSig: {
                            detailPage.stopCallback(state, trackRow.type)
                            trackRow.readDuration()
                        }
                        onPushPcmInfo2: detailPage.getPCMDataCallback2(datalist, start, end, factor, userdata, trackRow.type)
                    }
                    // Once the file is open: its duration, then its volumes.
                    function readDuration() {
                        if (model.totalMs > 0)
                            return
                        var total = player.getDuration()
                        if (total <= 0)
                            return
                        trackModel.setProperty(index, "totalMs", total)
                        detailPage.getOriginalPCMData(0, total, detailPage.waveWidth, index, index)
                    }
                    Component.onCompleted: {
                        player.play(model.url, true)
                        readDuration()
                    }
                }
            }
        }
    }

    Rectangle {
        id: exportBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 64
        color: "#FAFBFC"

        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: qsTr("Save to")
            }
            EComboBox {
                id: saveToBox
                objectName: "saveToBox"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(200, Math.min(420, detailPage.width - 560))
                height: 32
                textRole: "name"
                textContext: "SeparationDetailPage"
                Accessible.name: qsTr("Save to")
                onActivated: detailPage.chooseSaveTo(index)
            }
            EButton {
                objectName: "saveToFolderButton"
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "c_button"
                text: "…"
                tips: qsTr("Choose folder")
                onClicked: folderDialog.open()
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Repeater {
                model: detailPage.exportButtons
                EButton {
                    objectName: "exportButton" + modelData.type
                    theme.groupName: "a_button"
                    text: modelData.text
                    onClicked: detailPage.handleExport(modelData.type)
                }
            }
        }
    }

    Platform.FolderDialog {
        id: folderDialog
        title: qsTr("Save to")
        onAccepted: {
            var chosen = String(qmlUtils.toLocalFile(String(folder)))
            configParser.saveConfig("location", chosen, detailPage.settingsGroup)
            detailPage.selectLocation(chosen)
        }
    }

    AIDialogs { page: detailPage }

    Component.onCompleted: {
        for (var i = 0; i < trackNames.length; ++i) {
            trackModel.append({ name: trackNames[i], url: trackUrl(i), playState: status.STOPPED, currentMs: 0,
                                  totalMs: 0, progressX: 0, volumes: "" })
        }
        selectLocation(defaultFolder)
    }

    Component.onDestruction: stopAll()
}
