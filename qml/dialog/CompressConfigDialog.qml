import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "../widget"
import "../utils/ServiceApi.js" as ServiceApi
import "../utils/CommonUtils.js" as CommonUtils
import "../utils/Constant.js" as Constant
import "../form/videoCompress/CompressSetting.js" as CompressSetting

// The compression settings of one row, or the global ones: target size,
// format, quality and, under "Advanced Settings", the bitrate mode and the
// video and audio parameters, from the lists lumetd offers for the format.
Window {
    id: dialog
    objectName: "compressConfigDialog"
    title: qsTr("File Compression Settings")

    // The compressor (VideoCompressCore): its events and its saving.
    property var core: null
    property string compressionId: ""
    property var setting: null
    property var lists: ({})
    property bool advanced: false
    // A save was sent: lumetd's answer to it closes the dialog, an answer
    // to an earlier change of the tool bar does not.
    property bool saving: false
    readonly property bool forRow: compressionId !== ""
    readonly property var configure: setting ? setting.configure : null
    readonly property bool cbr: configure ? Number(configure.bitrate_type) === CommonUtils.BITERATE_TYPE.CBR : false
    readonly property real sourceSize: setting && setting.source_file ? Number(setting.source_file.size) : 0
    readonly property real sourceDuration: setting && setting.source_file ? Number(setting.source_file.duration) : 0
    readonly property int minPercent: configure ? Number(configure.min_quality_percentage) : 20
    readonly property int maxPercent: configure ? Number(configure.max_quality_percentage) : 100
    readonly property int percent: configure ? Number(configure.quality_percentage) : 70

    signal preview(var config)

    width: 560
    // The advanced settings add 352 pixels; on a short screen the settings
    // scroll.
    height: Math.min(advanced ? 820 : 468, Screen.desktopAvailableHeight - 40)
    // Growing or shrinking keeps the dialog's centre where it was.
    property real shownHeight: 0
    Component.onCompleted: shownHeight = height
    onHeightChanged: {
        if (visible && shownHeight > 0)
            y = Math.max(Screen.virtualY, y - (height - shownHeight) / 2)
        shownHeight = height
    }
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"

    // A row's setting comes from lumetd, the global one from its file.
    function init(id) {
        compressionId = id ? String(id) : ""
        if (forRow) {
            ServiceApi.getCompressionConfigDetail({ compression_id: compressionId }).catch(failed)
            return
        }
        setSetting(CompressSetting.copySetting(core.globalSetting))
    }

    function failed(error) {
        hide()
        CommonUtils.showErrorDialog()
    }

    function setSetting(value) {
        setting = value
        fetchLists()
    }

    function fetchLists() {
        ServiceApi.getCompressionDetailsVideoList({
            same_as_source_id: configure.same_as_source_id, video_code: configure.video.code,
            resolution: configure.video.resolution, audio_code: configure.audio.code,
            channel: String(configure.audio.channel)
        }).catch(failed)
    }

    // One change to the setting; the bindings see a new object.
    function change(apply) {
        var copy = CompressSetting.copySetting(setting)
        apply(copy.configure, copy)
        setting = copy
    }

    function replaceLists(data) {
        var next = {
            formatList: data.formatList !== undefined ? data.formatList : (lists.formatList || []),
            video: CompressSetting.entries(data.videoEncoderList, true),
            resolution: CompressSetting.entries(data.videoResolutionList, false),
            frameRate: CompressSetting.entries(data.videoFrameRateList, false),
            audio: CompressSetting.entries(data.audioEncoderList, true),
            channel: CompressSetting.entries(data.audioChannelList, false),
            sampleRate: CompressSetting.entries(data.audioSampleRateList, false)
        }
        lists = next
    }

    function pickFormat(index) {
        var format = lists.formatList[index]
        change(function (c) {
            c.same_as_source_id = format.same_as_source_id
            c.format = format.name
        })
        ServiceApi.changeCompressionFormat({ same_as_source_id: format.same_as_source_id }).catch(failed)
    }

    function setPercent(value) {
        change(function (c) { c.quality_percentage = Math.round(value) })
    }

    function save() {
        saving = true
        core.saveSetting(compressionId, setting)
    }

    Connections {
        target: dialog.core ? dialog.core.responseManager : null
        ignoreUnknownSignals: true
        function onGetDetailsConfigCallback(res) {
            if (!dialog.visible || !dialog.forRow || !CommonUtils.validateSyStemError(res))
                return
            dialog.setSetting(res.data)
        }
        function onGetConfigListCallback(res) {
            if (!dialog.visible || !CommonUtils.validateSyStemError(res))
                return
            dialog.replaceLists(res.data)
        }
        function onChangeFormatCallback(res) {
            if (!dialog.visible || !CommonUtils.validateSyStemError(res))
                return
            dialog.setting = CompressSetting.mergeFormatDefault(dialog.setting, res.data["default"])
            dialog.replaceLists(res.data.list || {})
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#FFFFFF"
        border.width: 1
        border.color: "#EBF1F5"
    }

    Item {
        id: titleBar
        width: parent.width
        height: 48
        MTextView {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_5"
            text: dialog.title
        }
        EIconButton {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "base_dialog_popup_close_image"
            tips: qsTr("Close")
            onClicked: dialog.hide()
        }
        MouseArea {
            anchors.fill: parent
            z: -1
            property point pressPoint
            onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                dialog.x += mouse.x - pressPoint.x
                dialog.y += mouse.y - pressPoint.y
            }
        }
    }

    Flickable {
        id: flickable
        anchors.top: titleBar.bottom
        anchors.topMargin: 8
        anchors.bottom: buttons.top
        anchors.bottomMargin: 16
        width: parent.width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 24
            width: dialog.width - 48
            spacing: 16
            enabled: dialog.setting !== null

            // Target size.
            Column {
                width: parent.width
                spacing: 8
                Item {
                    width: parent.width
                    height: 32
                    MTextView {
                        anchors.verticalCenter: parent.verticalCenter
                        theme.groupName: "a_4"
                        text: qsTr("File Size")
                    }
                    MTextView {
                        id: percentText
                        objectName: "compressPercentText"
                        visible: !(dialog.forRow && dialog.cbr)
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        theme.groupName: "a_4"
                        textColor: "#7965FF"
                        text: dialog.forRow ? CompressSetting.vbrSizeText(dialog.sourceSize, dialog.percent)
                                            : dialog.percent + "%"
                    }
                    Row {
                        visible: dialog.forRow && dialog.cbr
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        ETextField {
                            id: sizeField
                            objectName: "compressSizeField"
                            width: 100
                            placeholderText: qsTr("Size")
                            validator: DoubleValidator { bottom: 0; decimals: 2; notation: DoubleValidator.StandardNotation }
                            text: CompressSetting.sizeMegabytes(dialog.sourceSize, dialog.percent).toFixed(2)
                            onConfirm: dialog.setPercent(CompressSetting.percentOfSize(text, dialog.sourceSize,
                                                                                        dialog.minPercent, dialog.maxPercent))
                            onEditingFinished: confirm()
                        }
                        MTextView {
                            anchors.verticalCenter: parent.verticalCenter
                            theme.groupName: "a_4"
                            text: "MB"
                        }
                    }
                }
                SimpleSlider {
                    id: percentSlider
                    objectName: "compressPercentSlider"
                    width: parent.width
                    from: dialog.minPercent
                    to: dialog.maxPercent
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: dialog.percent
                    Accessible.name: qsTr("File Size")
                    onMoved: dialog.setPercent(value)
                }
                Item {
                    width: parent.width
                    height: 20
                    MTextView {
                        theme.groupName: "a_2"
                        textColor: "#878DAA"
                        text: dialog.forRow && dialog.cbr
                              ? CompressSetting.sizeMegabytes(dialog.sourceSize, dialog.minPercent).toFixed(2) + "MB"
                              : qsTr("Small size")
                    }
                    MTextView {
                        visible: !(dialog.forRow && dialog.cbr)
                        anchors.horizontalCenter: parent.horizontalCenter
                        theme.groupName: "a_2"
                        textColor: "#878DAA"
                        text: qsTr("Recommended range")
                    }
                    MTextView {
                        anchors.right: parent.right
                        theme.groupName: "a_2"
                        textColor: "#878DAA"
                        text: dialog.forRow && dialog.cbr
                              ? CompressSetting.sizeMegabytes(dialog.sourceSize, dialog.maxPercent).toFixed(2) + "MB"
                              : qsTr("High quality")
                    }
                }
                MTextView {
                    visible: dialog.forRow && !dialog.cbr
                    width: parent.width
                    wrapMode: Text.WordWrap
                    theme.groupName: "a_2"
                    textColor: "#878DAA"
                    text: qsTr("When selecting the Variable Bitrate (VBR), the file size cannot be predicted.")
                }
            }

            CompressSettingRow {
                label: qsTr("Format")
                EComboBox {
                    id: formatBox
                    objectName: "compressFormatBox"
                    width: 240
                    model: dialog.lists.formatList || []
                    textRole: "name"
                    currentIndex: dialog.configure ? CompressSetting.formatIndex(dialog.lists.formatList,
                                                     dialog.configure.same_as_source_id, dialog.configure.format) : -1
                    Accessible.name: qsTr("Format")
                    Accessible.description: displayText
                    onActivated: dialog.pickFormat(index)
                }
            }

            CompressSettingRow {
                label: qsTr("Quality")
                EComboBox {
                    objectName: "compressQualityBox"
                    width: 240
                    model: Constant.QUALITY_LIST_MODEL
                    textRole: "text"
                    textContext: "Constant"
                    currentIndex: {
                        for (var i = 0; dialog.setting && i < Constant.QUALITY_LIST_MODEL.length; ++i) {
                            if (Constant.QUALITY_LIST_MODEL[i].value === Number(dialog.setting.compression_quality))
                                return i
                        }
                        return -1
                    }
                    Accessible.name: qsTr("Quality")
                    Accessible.description: displayText
                    onActivated: {
                        var value = Constant.QUALITY_LIST_MODEL[index].value
                        dialog.change(function (c, whole) { whole.compression_quality = value })
                    }
                }
            }

            EButton {
                objectName: "advancedSettingsButton"
                theme.groupName: "e_button"
                text: qsTr("Advanced Settings")
                onClicked: dialog.advanced = !dialog.advanced
            }

            Column {
                visible: dialog.advanced
                width: parent.width
                spacing: 12

                CompressSettingRow {
                    label: qsTr("Bitrate")
                    EComboBox {
                        objectName: "compressBitrateBox"
                        width: 240
                        model: Constant.BITERATE_MODEL
                        textRole: "text"
                        textContext: "Constant"
                        currentIndex: dialog.cbr ? 1 : 0
                        Accessible.name: qsTr("Bitrate")
                        Accessible.description: displayText
                        onActivated: {
                            var value = Constant.BITERATE_MODEL[index].value
                            dialog.change(function (c) { c.bitrate_type = value })
                        }
                    }
                }
                MTextView {
                    id: bitrateTips
                    width: parent.width
                    wrapMode: Text.WordWrap
                    theme.groupName: "a_2"
                    textColor: "#878DAA"
                    text: (dialog.cbr ? qsTr("Constant Bitrate (CBR) allows you to get a file with the exact same size.")
                                      : qsTr("Variable Bitrate (VBR) allows you to reduce the file size to between one-half and one-quarter of the original size. But the file size cannot be predicted."))
                          + (dialog.cbr && dialog.forRow
                             ? "  " + CompressSetting.cbrBitrateText(CompressSetting.sizeMegabytes(dialog.sourceSize, dialog.percent),
                                                                     dialog.sourceDuration)
                             : "")
                }

                MTextView {
                    theme.groupName: "a_5"
                    text: qsTr("Video")
                }
                CompressSettingRow {
                    label: qsTr("Encoder")
                    CompressListBox {
                        objectName: "videoEncoderBox"
                        entries: dialog.lists.video || []
                        value: dialog.configure ? dialog.configure.video.code : ""
                        onPicked: {
                            dialog.change(function (c) { c.video.code = value })
                            dialog.fetchLists()
                        }
                    }
                }
                CompressSettingRow {
                    label: qsTr("Resolution")
                    CompressListBox {
                        objectName: "videoResolutionBox"
                        entries: dialog.lists.resolution || []
                        value: dialog.configure ? dialog.configure.video.resolution : ""
                        onPicked: {
                            dialog.change(function (c) { c.video.resolution = value })
                            dialog.fetchLists()
                        }
                    }
                }
                CompressSettingRow {
                    label: qsTr("Frame rate")
                    CompressListBox {
                        objectName: "videoFrameRateBox"
                        entries: dialog.lists.frameRate || []
                        value: dialog.configure ? dialog.configure.video.frame_rate : ""
                        onPicked: dialog.change(function (c) { c.video.frame_rate = value })
                    }
                }

                MTextView {
                    theme.groupName: "a_5"
                    text: qsTr("Audio")
                }
                CompressSettingRow {
                    label: qsTr("Encoder")
                    CompressListBox {
                        objectName: "audioEncoderBox"
                        entries: dialog.lists.audio || []
                        value: dialog.configure ? dialog.configure.audio.code : ""
                        onPicked: {
                            dialog.change(function (c) { c.audio.code = value })
                            dialog.fetchLists()
                        }
                    }
                }
                CompressSettingRow {
                    label: qsTr("Sample Rate")
                    CompressListBox {
                        objectName: "audioSampleRateBox"
                        bySampleRate: true
                        entries: dialog.lists.sampleRate || []
                        value: dialog.configure ? dialog.configure.audio.sample_rate : ""
                        onPicked: dialog.change(function (c) { c.audio.sample_rate = value })
                    }
                }
                CompressSettingRow {
                    label: qsTr("Channel")
                    CompressListBox {
                        objectName: "audioChannelBox"
                        entries: dialog.lists.channel || []
                        value: dialog.configure ? String(dialog.configure.audio.channel) : ""
                        onPicked: {
                            dialog.change(function (c) { c.audio.channel = value })
                            dialog.fetchLists()
                        }
                    }
                }
            }
        }

    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 12

        EButton {
            objectName: "compressPreviewButton"
            visible: dialog.forRow
            theme.groupName: "h_button"
            text: qsTr("Preview")
            tips: qsTr("You can preview 20s of the compressed video to check out the quality of the output file.")
            enabled: dialog.setting !== null
            onClicked: dialog.preview(CompressSetting.copySetting(dialog.setting))
        }
        EButton {
            objectName: "compressCancelButton"
            theme.groupName: "e_button"
            text: qsTr("Cancel")
            onClicked: dialog.hide()
        }
        EButton {
            objectName: "compressSaveButton"
            theme.groupName: "d_button"
            text: qsTr("Save")
            enabled: dialog.setting !== null
            onClicked: dialog.save()
        }
    }
}
