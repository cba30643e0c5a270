import QtQuick 2.15
import "../../utils/CommonUtils.js" as CommonUtils
import "GifMaker.js" as GifMaker

// Pictures to GIF: the strip's pictures shown in turn at the chosen pace,
// with the caption, the size and the pace the GIF is made with.
GifMakerP2GForm {
    id: page

    property int currentIndex: 0
    property real seconds: 1
    property var makingDialog: null
    property alias job: gifJob
    property alias previewTimer: previewTimer

    signal backToChooser()
    signal addPicturesRequested()

    function tipText(kind) {
        switch (kind) {
        case "ADD":
            return qsTr("Click the <font color=\"#7965FF\">“+” button</font> to add a picture.")
        case "SELECT_MULTIPLE":
            return qsTr("Support deleting multiple pictures by pressing the <font color=\"#7965FF\">Delete</font> key.")
        case "SELECT_ONE":
            return qsTr("Support selecting multiple pictures by pressing the <font color=\"#7965FF\">Ctrl/Shift</font> key.")
        default:
            return qsTr("Pressing and dragging the picture to change the play order.")
        }
    }

    function updateTips() {
        tipsLabel.text = tipText(GifMaker.tipKind(orderView.getItemCount(), orderView.selectCount))
    }

    function mapPaths(paths) {
        captionSettings.reset()
        orderView.clear()
        addPaths(paths)
    }

    function addPaths(paths) {
        for (var i = 0; i < paths.length; ++i) {
            if (!orderView.add({ path: paths[i] }))
                break
        }
    }

    function showPicture(index) {
        var item = orderView.getData(index)
        currentIndex = item ? index : 0
        previewImage.source = item ? item.source : ""
    }

    function restartPreview() {
        showPicture(0)
        if (playing)
            previewTimer.restart()
    }

    function togglePreview() {
        if (orderView.getItemCount() === 0)
            return
        playing = !playing
    }

    function stopPreview() {
        playing = false
    }

    function applySeconds(text) {
        var value = parseFloat(String(text))
        if (isNaN(value))
            value = 1
        seconds = Math.max(0.1, Math.min(10, Math.round(value * 100) / 100))
        durationBox.text = seconds.toFixed(2)
        durationSlider.value = seconds
    }

    // The output's shape, fitted into the preview frame.
    function layoutTextArea() {
        var frameW = previewFrame.width
        var frameH = previewFrame.height
        var w = sizeBoxes.widthValue
        var h = sizeBoxes.heightValue
        if (w <= 0 || h <= 0 || frameW <= 0 || frameH <= 0)
            return
        var a = w / h
        if (a > frameW / frameH) {
            textArea.width = frameW
            textArea.height = Math.floor(frameW / a)
        } else {
            textArea.width = Math.floor(a * frameH)
            textArea.height = frameH
        }
        caption.keepInside()
    }

    function resetSettings() {
        sizeBoxes.setSize(500, 500, GifMaker.MAX_SIDE, GifMaker.MAX_SIDE)
        applySeconds("1.00")
        captionSettings.reset()
        caption.x = 0
        caption.y = 0
    }

    function cancelPage() {
        stopPreview()
        orderView.clear()
        resetSettings()
        backToChooser()
    }

    function onEnter() {
        showPicture(0)
    }

    function onLeave(shown) {
        stopPreview()
        if (!shown)
            orderView.clear()
    }

    function handleCreate() {
        if (orderView.getItemCount() === 0)
            return
        stopPreview()
        sizeBoxes.apply()
        applySeconds(durationBox.text)
        var files = orderView.paths()
        var mark = caption.render()
        gifJob.start(GifMaker.pictureRequest(files, saveTo.folderFor(files[0]), seconds, sizeBoxes.widthValue,
                                             sizeBoxes.heightValue, mark))
    }

    Timer {
        id: previewTimer
        interval: Math.round(page.seconds * 1000)
        repeat: true
        running: page.playing && page.visible
        onTriggered: {
            var count = orderView.getItemCount()
            if (count > 0)
                page.showPicture((page.currentIndex + 1) % count)
        }
    }

    GifJob {
        id: gifJob
        kind: "image"
        dialog: page.makingDialog
        responseManager: typeof videoCompressResponseManager !== "undefined" ? videoCompressResponseManager : null
    }

    playBadge.visible: !playing && orderView.getItemCount() > 0
    playArea.onClicked: togglePreview()

    caption.outputWidth: sizeBoxes.widthValue
    caption.outputHeight: sizeBoxes.heightValue
    caption.text: captionSettings.text
    caption.onDeleted: captionSettings.text = ""
    captionSettings.onSetFont: caption.setFont(family, size, bold, italic, underline, color)

    previewFrame.onWidthChanged: layoutTextArea()
    previewFrame.onHeightChanged: layoutTextArea()
    sizeBoxes.onWidthValueChanged: layoutTextArea()
    sizeBoxes.onHeightValueChanged: layoutTextArea()

    orderView.onAddClicked: addPicturesRequested()
    orderView.onReordered: { restartPreview(); updateTips() }
    orderView.onCountChanged: { restartPreview(); updateTips() }
    orderView.onSelectionChanged: updateTips()

    durationBox.onEditingFinished: applySeconds(durationBox.text)
    durationBox.onActiveFocusChanged: if (!durationBox.activeFocus) applySeconds(durationBox.text)
    durationSlider.onMoved: applySeconds(durationSlider.value.toFixed(2))

    cancelButton.onClicked: cancelPage()
    createButton.onClicked: handleCreate()

    focus: true
    Keys.onSpacePressed: togglePreview()

    Component.onCompleted: {
        saveTo.init()
        resetSettings()
        updateTips()
    }
}
