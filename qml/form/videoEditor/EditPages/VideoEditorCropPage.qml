import QtQuick 2.15
import "../../../utils/Enum.js" as ENUM

// The "cut_out" part: crop_src (rotate, reversal, aspect_ratio, x, y, width,
// height) and crop_dst (scaling_mode), edited in a copy of the file's own.
// Turns are in degrees; reversal holds the mirror (1) and flip (2) bits.
VideoEditorCropPageForm {
    id: cropLogic

    property var value: ({})
    property var original: ({})
    property bool loading: false
    readonly property var ratios: [ENUM.CROP_RESOLUTION_TYPE.CUSTOM, ENUM.CROP_RESOLUTION_TYPE.R16_9,
        ENUM.CROP_RESOLUTION_TYPE.R4_3, ENUM.CROP_RESOLUTION_TYPE.R1_1, ENUM.CROP_RESOLUTION_TYPE.R9_16]
    readonly property var scalings: [qsTr("Keep Original"), qsTr("Crop Size"), qsTr("Full Screen"), qsTr("Stretch")]

    signal edited(var value)

    function copy(object) {
        return JSON.parse(JSON.stringify(object || {}))
    }

    function load(part) {
        loading = true
        value = copy(part)
        if (!value.crop_src)
            value.crop_src = {}
        if (!value.crop_dst)
            value.crop_dst = {}
        original = copy(value)
        show()
        loading = false
    }

    function show() {
        var src = value.crop_src
        xField.text = String(Math.round(src.x || 0))
        yField.text = String(Math.round(src.y || 0))
        widthField.text = String(src.width || 0)
        heightField.text = String(src.height || 0)
        ratioBox.currentIndex = Math.max(0, (src.aspect_ratio || 1) - 1)
        scalingBox.currentIndex = Math.max(0, (value.crop_dst.scaling_mode || 1) - 1)
    }

    function change(write) {
        if (loading)
            return
        var next = copy(value)
        write(next)
        value = next
        edited(value)
    }

    ratioBox.model: ratios
    scalingBox.model: scalings
    ratioBox.onActivated: change(function (next) { next.crop_src.aspect_ratio = index + 1 })
    scalingBox.onActivated: change(function (next) { next.crop_dst.scaling_mode = index + 1 })
    xField.onEditingFinished: change(function (next) { next.crop_src.x = Number(xField.text) || 0 })
    yField.onEditingFinished: change(function (next) { next.crop_src.y = Number(yField.text) || 0 })
    widthField.onEditingFinished: change(function (next) { next.crop_src.width = Number(widthField.text) || 0 })
    heightField.onEditingFinished: change(function (next) { next.crop_src.height = Number(heightField.text) || 0 })
    rotateLeftButton.onClicked: change(function (next) { next.crop_src.rotate = ((next.crop_src.rotate || 0) + 270) % 360 })
    rotateRightButton.onClicked: change(function (next) { next.crop_src.rotate = ((next.crop_src.rotate || 0) + 90) % 360 })
    mirrorButton.onClicked: change(function (next) { next.crop_src.reversal = (next.crop_src.reversal || 0) ^ 1 })
    flipButton.onClicked: change(function (next) { next.crop_src.reversal = (next.crop_src.reversal || 0) ^ 2 })
    resetButton.onClicked: {
        value = copy(original)
        loading = true
        show()
        loading = false
        edited(value)
    }
}
