import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../EditorParams.js" as EditorParams

// The "add_watermark" part: watermark_type 0 none, 1 pictures, 2 texts. A
// text watermark is drawn into a picture of its own (file_path), which is
// what the preview and the export lay over the frames.
VideoEditorWatermarkPageForm {
    id: watermarkLogic

    property var value: ({ watermark_type: 0, pictures: [], texts: [] })
    property bool loading: false
    readonly property int textPixelSize: 36

    signal edited(var value)

    function load(part) {
        loading = true
        value = JSON.parse(JSON.stringify(part || {}))
        value.watermark_type = value.watermark_type || 0
        value.pictures = value.pictures || []
        value.texts = value.texts || []
        watermarkType = value.watermark_type
        typeBox.currentIndex = watermarkType
        var mark = current(value)
        picturePath = value.pictures.length > 0 ? value.pictures[0].file_path : ""
        textField.text = value.texts.length > 0 ? value.texts[0].word : ""
        xField.text = mark ? String(Math.round(mark.x || 0)) : "0"
        yField.text = mark ? String(Math.round(mark.y || 0)) : "0"
        transparencySlider.value = value.pictures.length > 0 ? (value.pictures[0].transparency || 0) : 0
        loading = false
    }

    function current(part) {
        if (part.watermark_type === 1)
            return part.pictures.length > 0 ? part.pictures[0] : null
        if (part.watermark_type === 2)
            return part.texts.length > 0 ? part.texts[0] : null
        return null
    }

    function change(write) {
        if (loading)
            return
        var next = JSON.parse(JSON.stringify(value))
        write(next)
        value = next
        watermarkType = value.watermark_type
        edited(value)
    }

    function textMark(word) {
        var size = textPixelSize
        var width = Math.max(1, word.length) * size
        var path = qmlUtils.textToImage(word, size, false, false, false, "#FFFFFF", "", width, size * 2,
                                        "editor_watermark.png")
        return { word: word, file_path: path, width: width, height: size * 2,
                 x: Number(xField.text) || 0, y: Number(yField.text) || 0,
                 text_attribute: { font_name: "", font_word: word, font_size: size, font_color: "#FFFFFF",
                                   italic: 0, under_line: 0, bold: 0, font_transparency: 0 } }
    }

    typeBox.model: [qsTr("None"), qsTr("Picture"), qsTr("Text")]
    typeBox.onActivated: change(function (next) { next.watermark_type = index })
    textField.onEditingFinished: {
        var word = textField.text
        if (word === "" || (value.texts.length > 0 && value.texts[0].word === word))
            return
        change(function (next) { next.texts = [textMark(word)] })
    }
    xField.onEditingFinished: change(function (next) {
        var mark = current(next)
        if (mark)
            mark.x = Number(xField.text) || 0
    })
    yField.onEditingFinished: change(function (next) {
        var mark = current(next)
        if (mark)
            mark.y = Number(yField.text) || 0
    })
    transparencySlider.onMoved: change(function (next) {
        if (next.pictures.length > 0)
            next.pictures[0].transparency = Math.round(transparencySlider.value)
    })
    pictureButton.onClicked: pictureDialog.open()

    Platform.FileDialog {
        id: pictureDialog
        title: qsTr("Choose Picture")
        nameFilters: ["Pictures (*.png *.jpg *.jpeg *.bmp)"]
        onAccepted: {
            var path = EditorParams.localPath(file)
            watermarkLogic.picturePath = path
            watermarkLogic.change(function (next) {
                next.pictures = [{ name: path.substring(path.lastIndexOf("/") + 1), file_path: path,
                                   width: probe.sourceSize.width, height: probe.sourceSize.height,
                                   x: Number(xField.text) || 0, y: Number(yField.text) || 0,
                                   transparency: Math.round(transparencySlider.value) }]
            })
        }
    }
    // Reads the chosen picture's size.
    Image {
        id: probe
        visible: false
        source: watermarkLogic.picturePath ? "file://" + watermarkLogic.picturePath : ""
        asynchronous: false
    }
}
