import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import Multimedia 1.0
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/LoggerUtils.js" as LoggerUtils
import "../../dialog"
import "GifMaker.js" as GifMaker

// The GIF maker of the side menu: a video or pictures are chosen and checked
// here, then made into a GIF on their page.
GifMakerTabPageForm {
    id: tabPage

    readonly property int videoPageIndex: 0
    readonly property int picturePageIndex: 1
    readonly property int chooserIndex: 2
    // Pictures waiting to be probed, one at a time so that the progress shows.
    property var pendingPictures: []
    property var validPictures: []
    property var invalidPictures: []
    property int probed: 0
    property bool addingToStrip: false

    signal addVideoFile(string url, string info)
    signal addMorePictures(var paths)

    // The shared progress dialog, where the window has one: checking files
    // goes on without it.
    function callRoot(name, args) {
        try {
            if (typeof _root_window_[name] === "function")
                _root_window_[name].apply(_root_window_, args || [])
        } catch (e) {
            qmlLog("GIF maker: " + name + " failed: " + e)
        }
    }

    function showAddFilesProgressDialog() { callRoot("showAddFilesProgressDialog") }
    function hideAddFilesProgressDialog() { callRoot("hideAddFilesProgressDialog") }

    function progressUpdate(percent, path) {
        var dialog = _root_window_.addFileProgressDialog
        if (dialog && typeof dialog.setData === "function")
            dialog.setData({ percent: percent, fileInfo: { sourceInfo: { name: path.substring(path.lastIndexOf("/") + 1) } } })
    }

    function localPath(url) {
        var text = String(url)
        return text.indexOf("file:") === 0 ? qmlUtils.toLocalFile(text) : text
    }

    function refuse(paths) {
        callRoot("showAddFileFaildDialog", [{ data: { files: paths } }])
        LoggerUtils.result_Add("GifMaker", { Result: "Failed", Files: paths })
    }

    function handleVF(url) {
        var path = localPath(url)
        if (!GifMaker.hasExtension(path, CommonUtils.formatLists.gif_v)) {
            refuse([path])
            return
        }
        showAddFilesProgressDialog()
        progressUpdate(100, path)
        var text = mediaTools.getFileInfo(path)
        var info = null
        try {
            info = JSON.parse(text)
        } catch (e) {
            info = null
        }
        var why = GifMaker.videoRefusal(info)
        hideAddFilesProgressDialog()
        if (why === "failed") {
            refuse([path])
            return
        }
        if (why === "resolution") {
            _root_window_.showToast(qsTr("Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)"), 2000)
            return
        }
        addVideoFile(path, text)
        stackLayout.currentIndex = videoPageIndex
    }

    // `toStrip`: the pictures join the strip instead of replacing it.
    function handlePFs(paths, toStrip) {
        var kept = []
        for (var i = 0; i < paths.length; ++i) {
            var path = localPath(paths[i])
            if (GifMaker.hasExtension(path, CommonUtils.formatLists.gif_picture))
                kept.push(path)
        }
        if (kept.length === 0)
            return
        addingToStrip = !!toStrip
        pendingPictures = kept
        validPictures = []
        invalidPictures = []
        probed = 0
        showAddFilesProgressDialog()
        probeTimer.start()
    }

    function probeNext() {
        var path = pendingPictures[probed]
        progressUpdate((probed + 1) / pendingPictures.length * 100, path)
        var info = null
        try {
            info = JSON.parse(mediaTools.getFileInfo(path))
        } catch (e) {
            info = null
        }
        if (GifMaker.isPicture(info))
            validPictures.push(path)
        else
            invalidPictures.push(path)
        ++probed
        if (probed < pendingPictures.length) {
            probeTimer.start()
            return
        }
        hideAddFilesProgressDialog()
        if (invalidPictures.length > 0)
            refuse(invalidPictures)
        if (validPictures.length === 0)
            return
        addMorePictures(validPictures)
        stackLayout.currentIndex = picturePageIndex
    }

    function openVideoDialog() {
        LoggerUtils.click_VideotoGIF()
        videoDialog.open()
    }

    function openPictureDialog(toStrip) {
        if (!toStrip)
            LoggerUtils.click_PicturestoGIF()
        pictureDialog.toStrip = !!toStrip
        pictureDialog.open()
    }

    onAddVideoFile: videoPage.handleAddFile(url, info)
    onAddMorePictures: {
        if (addingToStrip)
            picturePage.addPaths(paths)
        else
            picturePage.mapPaths(paths)
    }

    // Leaving the GIF maker stops its players; coming back shows where it was.
    onVisibleChanged: {
        if (visible) {
            if (stackLayout.currentIndex === videoPageIndex)
                videoPage.onEnter()
            else if (stackLayout.currentIndex === picturePageIndex)
                picturePage.onEnter()
        } else {
            videoPage.onLeave()
            picturePage.onLeave(stackLayout.currentIndex === picturePageIndex)
        }
    }

    chooseVideoButton.onClicked: openVideoDialog()
    choosePicturesButton.onClicked: openPictureDialog(false)
    videoDropArea.onDropped: {
        if (drop.hasUrls && drop.urls.length > 0)
            handleVF(drop.urls[0])
    }

    videoPage.makingDialog: makingDialog
    videoPage.onBackToChooser: stackLayout.currentIndex = chooserIndex
    picturePage.makingDialog: makingDialog
    picturePage.onBackToChooser: stackLayout.currentIndex = chooserIndex
    picturePage.onAddPicturesRequested: openPictureDialog(true)

    MediaTools { id: mediaTools }

    Timer {
        id: probeTimer
        interval: 0
        onTriggered: tabPage.probeNext()
    }

    MakeGifProgressDialog {
        id: makingDialog
        onCancelCreate: currentJob().askCancel()
        onAnswerCancel: currentJob().answerCancel(yes)
        function currentJob() {
            return picturePage.job.active ? picturePage.job : videoPage.job
        }
    }

    Platform.FileDialog {
        id: videoDialog
        title: qsTr("Choose File")
        fileMode: Platform.FileDialog.OpenFile
        folder: CommonUtils.dialogFolder()
        nameFilters: CommonUtils.nameFilters("gif_v")
        onAccepted: tabPage.handleVF(file)
    }

    Platform.FileDialog {
        id: pictureDialog
        property bool toStrip: false
        title: qsTr("Choose Files")
        fileMode: Platform.FileDialog.OpenFiles
        folder: CommonUtils.dialogFolder()
        nameFilters: CommonUtils.nameFilters("gif_picture")
        onAccepted: tabPage.handlePFs(files, toStrip)
    }
}
