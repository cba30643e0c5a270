import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import "../widget"
import "../manager"
import "videoConverter"
import "videoCompress"
import "merge"
import "audioConverter"
import "audioExtractor"
import "gifMaker"
import "subtitleGenerator"
import "vocalRemover"
import "noiseRemover"

// The main page: the tool bar, the side menu of the ten tools, and the page
// of the chosen tool in the panel on the right.
Item {
    id: mainPage
    objectName: "mainpage"
    width: 1180
    height: 767

    property int sideMenuCurrenIndex: 0
    property real mainPageLeftBarWidth: 216

    property alias sideMenu: sideMenu
    property alias sideMenuModel: sideMenuModel
    property alias pages: pages
    property alias toolBar: toolBar
    property alias videoCompressTabPage: videoCompressTabPage
    property alias mainLeftColumn: mainLeftColumn
    property alias mainPageRight: mainPageRight
    property alias sideMenuTips: sideMenuTips
    property alias videoDownLoaderPage: videoDownLoaderPage
    property alias addFileProgressDialogLoader: addFileProgressDialogLoader
    property alias videoCompressResponseManager: videoCompressResponseManager
    property alias mainLeftColumnOpacity: mainLeftColumn.opacity
    property alias mainLeftColumnWidth: mainLeftColumn.width
    property alias mainPageRightOpacity: mainPageRight.opacity
    property alias mainPageRightWidth: mainPageRight.width

    signal sideMenuSwitch(int idx)
    signal sideMenuItemClicked(int index)
    signal sideMenuItemHovered(var item, bool hovered, string text)

    VideoCompressResponseManager {
        id: videoCompressResponseManager
    }

    // The separation model's one manager: the vocal and noise removers share it.
    AIModelManager {
        id: vocalModelManager
    }

    ListModel {
        id: sideMenuModel
        ListElement { name: QT_TR_NOOP("Video Converter"); groupName: "video_converter_sidemenu"; sourceType: "VideoConverter"; count: 0; taskType: 1; moduleType: "video_converter"; iconType: ""; showDownload: false }
        ListElement { name: QT_TR_NOOP("Video Compress"); groupName: "audio_compress_sidemenu"; sourceType: "VideoCompress"; count: 0; taskType: -1; moduleType: "video_compress"; iconType: ""; showDownload: false }
        ListElement { name: QT_TR_NOOP("Merge"); groupName: "merge_sidemenu"; sourceType: "NewMerge"; count: 0; taskType: 4; moduleType: "merge"; iconType: "new"; showDownload: false }
        ListElement { name: QT_TR_NOOP("Audio Converter"); groupName: "audio_converter_sidemenu"; sourceType: "AudioConverter"; count: 0; taskType: 2; moduleType: "audio_converter"; iconType: ""; showDownload: false }
        ListElement { name: QT_TR_NOOP("Audio Extractor"); groupName: "audio_extrctor_sidemenu"; sourceType: "AudioExtractor"; count: 0; taskType: 3; moduleType: "audio_extractor"; iconType: ""; showDownload: false }
        ListElement { name: QT_TR_NOOP("GIF Maker"); groupName: "gif_maker_sidemenu"; sourceType: "GIFMaker"; count: 0; taskType: 5; moduleType: "gif_maker"; iconType: "free"; showDownload: false }
        ListElement { name: QT_TR_NOOP("Subtitle Generator"); groupName: "subtitle_generator_sidemenu"; sourceType: "SubtitleGenerator"; count: 0; taskType: 8; moduleType: "subtitle_generator"; iconType: "ai"; showDownload: true }
        ListElement { name: QT_TR_NOOP("Vocal Remover"); groupName: "vocal_remover_sidemenu"; sourceType: "VocalRemover"; count: 0; taskType: 9; moduleType: "vocal_remover"; iconType: "ai"; showDownload: true }
        ListElement { name: QT_TR_NOOP("Noise Remover"); groupName: "noise_remover_sidemenu"; sourceType: "NoiseRemover"; count: 0; taskType: 10; moduleType: "noise_remover"; iconType: "ai"; showDownload: true }
        ListElement { name: QT_TR_NOOP("Video Downloader"); groupName: "video_downloader_sidemenu"; sourceType: "VideoDownloader"; count: 0; taskType: 11; moduleType: "video_downloader"; iconType: ""; showDownload: false }
    }

    ToolBar {
        id: toolBar
        width: parent.width
        height: 48
    }

    Item {
        id: mainLeftColumn
        y: toolBar.height
        width: mainPage.mainPageLeftBarWidth
        height: parent.height - toolBar.height

        ListView {
            id: sideMenu
            objectName: "sideMenu"
            x: (parent.width - 193) / 2
            width: 193
            height: parent.height
            interactive: false
            spacing: 4
            model: sideMenuModel
            currentIndex: mainPage.sideMenuCurrenIndex
            Accessible.role: Accessible.PageTabList
            Accessible.name: qsTr("Tools")
            delegate: MSideMenuItem {
                width: 193
                text: qsTr(model.name)
                groupName: model.groupName
                count: model.count
                iconType: model.iconType
                showDownload: model.showDownload
                isActive: index === mainPage.sideMenuCurrenIndex
                enabled: isActive || !globalProperty.isOnConverting
                onClicked: mainPage.sideMenuItemClicked(index)
                onEntered: mainPage.sideMenuItemHovered(this, true, text)
                onExited: mainPage.sideMenuItemHovered(this, false, text)
            }
        }

        MToolTip {
            id: sideMenuTips
            x: parent.width
            delay: 500
        }
    }

    RectangularGlow {
        anchors.fill: mainPageRight
        anchors.topMargin: 8
        anchors.bottomMargin: -8
        glowRadius: 8
        spread: 0
        cornerRadius: mainPageRight.radius + glowRadius
        color: Qt.rgba(101 / 255, 153 / 255, 255 / 255, 0.1)
        cached: true
    }

    Rectangle {
        id: mainPageRight
        x: mainLeftColumn.width
        y: toolBar.height
        width: parent.width - x - 12
        height: parent.height - y - 12
        radius: 12
        color: appTheme.c1_8
        border.width: 1
        border.color: appTheme.c1_6
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr(sideMenuModel.get(mainPage.sideMenuCurrenIndex).name)

        StackLayout {
            id: pages
            objectName: "mainPagePages"
            anchors.fill: parent
            anchors.margins: 1
            currentIndex: mainPage.sideMenuCurrenIndex

            VideoConverterTabPage {}
            VideoCompressTabPage {
                id: videoCompressTabPage
            }
            MergeTabPage {}
            AudioConverterTabPage {}
            AudioExtractorTabPage {}
            GifMakerTabPage {}
            SubtitleGeneratorPage {}
            VocalRemoverPage {}
            NoiseRemoverPage {}
            Loader {
                id: videoDownLoaderPage
                asynchronous: true
                source: "qrc:/form/videoDownloader/VideoDownLoaderPage.qml"
            }
        }
    }

    Loader {
        id: addFileProgressDialogLoader
        active: false
    }
}
