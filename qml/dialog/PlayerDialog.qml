import QtQuick 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import Multimedia 1.0
import "../widget"
import "../utils/CommonUtils.js" as CommonUtils
import "../utils/Enum.js" as ENUM

// The media player of the list pages: a frameless window that plays one file
// through the edit preview item, with a title bar and a control bar that
// fade while the pointer rests. A preview still being made shows a loading
// picture until init() hands over its file.
Dialog {
    id: playerDialog
    objectName: "playerDialog"

    property string name: ""
    property string path: ""
    property string thumbnail: ""
    property bool isVideo: true
    property int stopType: ENUM.PLAYER_STOP_TYPE.NORMAL
    property int loadingStatus: ENUM.PLAYER_STATUS.PLAYING
    // How much of a preview still being made lumetd has made, 0 to 100.
    property real loadingPercent: 0
    property int totalTime: 0
    property int playerStatus: CommonUtils.PLAYER_STATUS.STOPPED
    property int currentTime: 0
    // Edit settings the file is played through (the edit preview's JSON).
    property string config: ""
    property bool barsShown: true
    readonly property bool fullScreen: visibility === Window.FullScreen
    property bool closing: false
    property bool failed: false
    property bool wasPlaying: false
    property alias player: player

    signal stopCallback(int stopType)

    // info: {name, path, thumbnail, isVideo, stopType}.
    function init(info) {
        info = info || {}
        name = info.name ? info.name : ""
        path = info.path ? CommonUtils.getFilePath(String(info.path)) : ""
        thumbnail = info.thumbnail ? String(info.thumbnail) : ""
        isVideo = info.isVideo !== false
        stopType = info.stopType ? info.stopType : ENUM.PLAYER_STOP_TYPE.NORMAL
        if (info.config !== undefined)
            config = typeof info.config === "string" ? info.config : JSON.stringify(info.config)
        loadingStatus = ENUM.PLAYER_STATUS.PLAYING
        closing = false
        failed = false
        currentTime = 0
        progress.value = 0
        placeOverMainWindow()
        fitPlayer()
        player.play(path, false, config)
        totalTime = player.timeRangeGetTotalDuration() || player.getDuration()
        showBars()
        // The preview item stays silent on a file it cannot read at all.
        if (player.getDuration() <= 0)
            failPlayback()
    }

    function failPlayback() {
        if (failed)
            return
        failed = true
        closing = true
        finishClose()
        CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.PLAY_ERROR)
    }

    // A preview still being made: the loading picture until init().
    function loadingPlayer(stopType) {
        playerDialog.stopType = stopType
        path = ""
        loadingPercent = 0
        loadingStatus = ENUM.PLAYER_STATUS.LOADING
        closing = false
        placeOverMainWindow()
        showBars()
    }

    function placeOverMainWindow() {
        if (typeof _root_window_ === "undefined" || fullScreen)
            return
        x = _root_window_.x + (_root_window_.width - width) / 2
        y = _root_window_.y + (_root_window_.height - height) / 2
    }

    function fitPlayer() {
        player.setWindowsSize(Math.round(player.width), Math.round(player.height))
    }

    function togglePlay() {
        if (path === "" || loadingStatus !== ENUM.PLAYER_STATUS.PLAYING)
            return
        if (playerStatus === CommonUtils.PLAYER_STATUS.PLAYING)
            player.pause(true)
        else if (playerStatus === CommonUtils.PLAYER_STATUS.PAUSED
                 || playerStatus === CommonUtils.PLAYER_STATUS.PAUSED_SEEK)
            player.pause(false)
        else if (playerStatus === CommonUtils.PLAYER_STATUS.STOPPED)
            player.play(path, false, config)
    }

    function toggleFullScreen() {
        if (fullScreen)
            showNormal()
        else
            showFullScreen()
    }

    function showBars() {
        barsShown = true
        hideTimer.restart()
    }

    // Stops the player first when it plays a file; hides when it has stopped.
    function closePlayer() {
        if (closing)
            return
        closing = true
        if (path !== "" && playerStatus !== CommonUtils.PLAYER_STATUS.STOPPED)
            player.stop2(stopType)
        else
            finishClose()
    }

    function finishClose() {
        if (fullScreen)
            showNormal()
        hide()
        closing = false
        stopCallback(stopType)
    }

    function pressSlider() {
        wasPlaying = playerStatus === CommonUtils.PLAYER_STATUS.PLAYING
        if (wasPlaying)
            player.pause(true)
    }

    function releaseSlider() {
        var percent = Math.round(progress.value * 10000) / 100
        player.seekPos(percent, wasPlaying ? 1 : 0)
    }

    title: name
    flags: Qt.Window | Qt.FramelessWindowHint
    bgColor: "#000000"
    bgRadius: 0
    width: 860
    height: 540
    minimumWidth: 480
    minimumHeight: 320

    onVisibleChanged: {
        if (!visible && !closing && path !== "" && playerStatus !== CommonUtils.PLAYER_STATUS.STOPPED) {
            closing = true
            player.stop2(stopType)
        }
    }
    onClosing: function (close) {
        close.accepted = false
        closePlayer()
    }

    Timer {
        id: hideTimer
        interval: 300
        onTriggered: {
            if (!titleBar.containsPointer && !controlBar.containsPointer)
                playerDialog.barsShown = false
        }
    }

    Shortcut {
        sequence: "Space"
        onActivated: playerDialog.togglePlay()
    }
    Shortcut {
        sequence: "Escape"
        enabled: playerDialog.fullScreen
        onActivated: playerDialog.showNormal()
    }
    Shortcut {
        sequence: "Ctrl+Shift+F"
        onActivated: playerDialog.toggleFullScreen()
    }

    Item {
        id: stage
        anchors.fill: parent

        Image {
            id: cover
            anchors.fill: parent
            visible: false
            fillMode: Image.PreserveAspectCrop
            source: playerDialog.isVideo ? ""
                    : (playerDialog.thumbnail !== "" ? CommonUtils.getAbsoluteFilePath(playerDialog.thumbnail)
                                                      : "qrc:/images/common/audio_thumbnail.png")
        }
        FastBlur {
            anchors.fill: parent
            visible: !playerDialog.isVideo && playerDialog.loadingStatus === ENUM.PLAYER_STATUS.PLAYING
            source: cover
            radius: 48
        }
        Rectangle {
            anchors.fill: parent
            visible: !playerDialog.isVideo
            color: "#99000000"
        }

        EditVideoItem {
            id: player
            objectName: "player"
            anchors.fill: parent
            visible: playerDialog.loadingStatus === ENUM.PLAYER_STATUS.PLAYING && playerDialog.isVideo
            onWidthChanged: playerDialog.fitPlayer()
            onHeightChanged: playerDialog.fitPlayer()
            onUpdateCurrentTimeSig: {
                playerDialog.currentTime = msCurTime
                if (!progress.pressed && playerDialog.totalTime > 0)
                    progress.value = Math.min(msCurTime / playerDialog.totalTime, 1)
            }
            onStateChangedSig: {
                playerDialog.playerStatus = state
                // At the end it waits at the start, paused.
                if (state === CommonUtils.PLAYER_STATUS.STOPPED && !playerDialog.closing && !playerDialog.failed
                        && playerDialog.path !== "") {
                    playerDialog.currentTime = 0
                    progress.value = 0
                    player.play(playerDialog.path, true, playerDialog.config)
                }
            }
            onStopCallbackSig: {
                playerDialog.playerStatus = CommonUtils.PLAYER_STATUS.STOPPED
                playerDialog.finishClose()
            }
            onSeekCallbackSig: {
                if (userdata === 1)
                    player.pause(false)
            }
            onErrorNotifySig: playerDialog.failPlayback()
        }

        Column {
            anchors.centerIn: parent
            visible: playerDialog.loadingStatus === ENUM.PLAYER_STATUS.LOADING
            spacing: 12

            AnimatedImage {
                objectName: "loading"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                playing: parent.visible
                source: "qrc:/images/compress/loading_preview.gif"
                Accessible.role: Accessible.Animation
                Accessible.name: qsTr("Loading")
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 4
                radius: 2
                color: "#4DFFFFFF"
                Rectangle {
                    width: parent.width * Math.min(Math.max(playerDialog.loadingPercent, 0), 100) / 100
                    height: parent.height
                    radius: parent.radius
                    color: "#7965FF"
                }
            }
            MTextView {
                objectName: "loadingProgress"
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "a_4"
                textColor: "#FFFFFF"
                text: qsTr("Making the preview... %1%").arg(Math.floor(playerDialog.loadingPercent))
            }
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            cursorShape: playerDialog.barsShown ? Qt.ArrowCursor : Qt.BlankCursor
            onPositionChanged: playerDialog.showBars()
            onEntered: playerDialog.showBars()
        }

        Rectangle {
            id: titleBar
            property bool containsPointer: titleHover.hovered
            width: parent.width
            height: 48
            opacity: playerDialog.barsShown ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
            gradient: Gradient {
                GradientStop { position: 0; color: "#99000000" }
                GradientStop { position: 1; color: "#00000000" }
            }
            HoverHandler { id: titleHover }

            DragArea {
                anchors.fill: parent
                root: playerDialog
                enabled: !playerDialog.fullScreen
            }
            MTextView {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 80
                theme.groupName: "a_5"
                textColor: "#FFFFFF"
                elide: Text.ElideMiddle
                text: playerDialog.name
            }
            EIconButton {
                objectName: "playerClose"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "player_close"
                tips: qsTr("Close")
                onClicked: playerDialog.closePlayer()
            }
        }

        Rectangle {
            id: controlBar
            property bool containsPointer: controlHover.hovered
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64
            opacity: playerDialog.barsShown ? 1 : 0
            visible: opacity > 0
            enabled: playerDialog.loadingStatus === ENUM.PLAYER_STATUS.PLAYING
            Behavior on opacity { NumberAnimation { duration: 200 } }
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#99000000" }
            }
            HoverHandler { id: controlHover }

            Row {
                id: controls
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 6
                width: parent.width - 24
                spacing: 8

                EIconButton {
                    objectName: "playerPlay"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: playerDialog.playerStatus !== CommonUtils.PLAYER_STATUS.PLAYING
                    theme.groupName: "player_play"
                    tips: qsTr("Play")
                    onClicked: playerDialog.togglePlay()
                }
                EIconButton {
                    objectName: "playerPause"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: playerDialog.playerStatus === CommonUtils.PLAYER_STATUS.PLAYING
                    theme.groupName: "player_pause"
                    tips: qsTr("Pause")
                    onClicked: playerDialog.togglePlay()
                }
                MTextView {
                    id: currentText
                    objectName: "playerCurrentTime"
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "a_1"
                    textColor: "#FFFFFF"
                    text: CommonUtils.getDurationStr(playerDialog.currentTime)
                }
                MSliderVE {
                    id: progress
                    objectName: "playerProgress"
                    anchors.verticalCenter: parent.verticalCenter
                    width: controls.width - x - totalText.width - screenButtons.width - 2 * controls.spacing
                    from: 0
                    to: 1
                    tips: qsTr("Progress")
                    onPressedChanged: {
                        if (pressed)
                            playerDialog.pressSlider()
                        else
                            playerDialog.releaseSlider()
                    }
                }
                MTextView {
                    id: totalText
                    objectName: "playerTotalTime"
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "a_1"
                    textColor: "#FFFFFF"
                    text: CommonUtils.getDurationStr(playerDialog.totalTime)
                }
                Item {
                    id: screenButtons
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    EIconButton {
                        objectName: "playerFullScreen"
                        visible: !playerDialog.fullScreen
                        theme.groupName: "player_fullscreen"
                        tips: qsTr("Full screen (Ctrl + Shift + F)")
                        onClicked: playerDialog.toggleFullScreen()
                    }
                    EIconButton {
                        objectName: "playerWindowSize"
                        visible: playerDialog.fullScreen
                        theme.groupName: "player_window_size"
                        tips: qsTr("Window size (Esc)")
                        onClicked: playerDialog.showNormal()
                    }
                }
            }
        }
    }
}
