import QtQuick 2.15
import QtQuick.Layouts 1.15
import Multimedia 1.0
import "../../widget"
import "EditPages"
import "../../utils/CommonUtils.js" as CommonUtils

// The editor of one file: the source and the output side by side, the
// playback controls, the edit pages under their tabs, and saving.
Rectangle {
    id: mainPage
    objectName: "videoEditorMainPage"
    color: "#FFFFFF"

    property string fileName: ""
    property bool playing: false
    property int currentTime: 0
    property int totalTime: 0
    property alias fileBox: fileBox
    property alias backButton: backButton
    property alias saveButton: saveButton
    property alias applyAllButton: applyAllButton
    property alias sourceView: sourceView
    property alias preview: preview
    property alias playButton: playButton
    property alias previousFrameButton: previousFrameButton
    property alias nextFrameButton: nextFrameButton
    property alias previousButton: previousButton
    property alias nextButton: nextButton
    property alias fullScreenButton: fullScreenButton
    property alias editTabs: editTabs
    property alias trimPage: trimPage
    property alias cropPage: cropPage
    property alias effectPage: effectPage
    property alias audioPage: audioPage
    property alias subtitlePage: subtitlePage
    property alias watermarkPage: watermarkPage
    property alias speedPage: speedPage

    RowLayout {
        id: topBar
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 12
        EButton { id: backButton; theme.groupName: "a_button"; text: qsTr("Back") }
        MTextView {
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            theme.groupName: "a_6"
            text: mainPage.fileName
        }
        EComboBox { id: fileBox; Layout.preferredWidth: 220; Accessible.name: qsTr("Files") }
    }

    Row {
        id: previews
        x: 16
        y: topBar.y + topBar.height + 12
        spacing: 16
        readonly property real panelWidth: (mainPage.width - 32 - spacing) / 2
        Column {
            spacing: 4
            MTextView { theme.groupName: "a_5"; text: qsTr("Video/Audio") }
            Rectangle {
                width: previews.panelWidth
                height: width * 9 / 16
                color: "#000000"
                EditViewItem {
                    id: sourceView
                    anchors.fill: parent
                }
            }
        }
        Column {
            spacing: 4
            MTextView { theme.groupName: "a_5"; text: qsTr("Output Preview") }
            Rectangle {
                width: previews.panelWidth
                height: width * 9 / 16
                color: "#000000"
                EditVideoItem {
                    id: preview
                    anchors.fill: parent
                }
            }
        }
    }

    Row {
        id: controls
        anchors.horizontalCenter: parent.horizontalCenter
        y: previews.y + previews.height + 8
        spacing: 8
        EIconButton { id: previousButton; theme.groupName: "play_icon"; icon: "qrc:/images/video_editor/previous.svg"; tips: qsTr("Previous (Ctrl + ←)") }
        EIconButton { id: previousFrameButton; theme.groupName: "play_icon"; icon: "qrc:/images/video_editor/previous_frame.svg"; tips: qsTr("Previous frame (←)") }
        EIconButton {
            id: playButton
            theme.groupName: mainPage.playing ? "pause_icon" : "play_icon"
            tips: qsTr("Play/Pause (Space)")
        }
        EIconButton { id: nextFrameButton; theme.groupName: "play_icon"; icon: "qrc:/images/video_editor/next_frame.svg"; tips: qsTr("Next frame (→)") }
        EIconButton { id: nextButton; theme.groupName: "play_icon"; icon: "qrc:/images/video_editor/next.svg"; tips: qsTr("Next (Ctrl + →)") }
        EIconButton { id: fullScreenButton; theme.groupName: "play_icon"; icon: "qrc:/images/video_editor/fullscreen.svg"; tips: qsTr("Full screen (Ctrl + Shift + F)") }
        MTextView {
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_1"
            text: CommonUtils.getDurationStr(mainPage.currentTime) + " / " + CommonUtils.getDurationStr(mainPage.totalTime)
        }
    }

    ETabbar {
        id: editTabs
        objectName: "editorTabs"
        x: 16
        y: controls.y + controls.height + 8
        model: [qsTr("Trim"), qsTr("Crop"), qsTr("Effects"), qsTr("Audio"), qsTr("Subtitle"), qsTr("Watermark"),
                qsTr("Speed")]
    }

    StackLayout {
        x: 0
        y: editTabs.y + editTabs.height
        width: parent.width
        height: parent.height - y - 64
        currentIndex: editTabs.currentIndex
        VideoEditorTrimPage { id: trimPage }
        VideoEditorCropPage { id: cropPage }
        VideoEditorEffectPage { id: effectPage }
        VideoEditorAudioPage { id: audioPage }
        VideoEditorSubtitlePage { id: subtitlePage }
        VideoEditorWatermarkPage { id: watermarkPage }
        VideoEditorSpeedPage { id: speedPage }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8
        EButton { id: applyAllButton; objectName: "applyAllButton"; theme.groupName: "a_button"; text: qsTr("Apply to All") }
        ELineGradientButton { id: saveButton; objectName: "editorSaveButton"; text: qsTr("Save") }
    }
}
