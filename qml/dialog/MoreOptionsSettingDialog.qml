import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"
import "../widget2"
import "../object"
import "moreOptions"
import "../utils/CommonUtils.js" as CommonUtils
import "../utils/PresetOptions.js" as PresetOptions

// The preset editor: a new custom preset made from a built-in one, or a
// custom one changed in place.
Window {
    id: dialog

    property alias settings: settings
    readonly property bool isVideo: settings.isVideo

    // Back to the browser; the page applies a saved preset.
    signal canceled()
    signal submitted(var data)

    objectName: "moreOptionsSettingDialog"
    // The label column as wide as the longest label in the language shown;
    // each of the two columns of choices grows by what it gains.
    readonly property real labelColumn: {
        var widest = 110
        for (var i = 0; i < labelMeasures.count; ++i) {
            var label = labelMeasures.itemAt(i)
            if (label)
                widest = Math.max(widest, Math.ceil(label.implicitWidth))
        }
        return widest
    }

    title: qsTr("Settings")
    width: 640 + 2 * (labelColumn - 110)
    height: isVideo ? 542 : 334
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"
    transientParent: typeof _root_window_ !== "undefined" ? _root_window_ : null

    // `row`: a row of the browser (cfgId, denpendId, defaultFormatTemplate).
    function open(row, mediaType) {
        settings.cfgId = row.cfgId
        settings.denpendId = row.denpendId
        settings.isDefault = row.defaultFormatTemplate === "1"
        settings.mediaType = mediaType
        titleField.text = ""
        if (typeof _root_window_ !== "undefined" && _root_window_.showMainPageDialog)
            _root_window_.showMainPageDialog(dialog)
        else
            dialog.visible = true
        settings.load()
    }

    function cancel() {
        dialog.hide()
        dialog.canceled()
    }

    function fieldText(value) {
        return PresetOptions.displayValue(value, qsTr("Smart Fit"))
    }

    onVisibleChanged: {
        if (visible) {
            raise()
            requestActivate()
        }
    }

    MoreOptionsSettingData {
        id: settings
        onFailed: {
            if (dialog.visible)
                dialog.cancel()
        }
        onSaved: {
            dialog.hide()
            dialog.submitted(data)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#FFFFFF"
        clip: true

        DragArea {
            width: parent.width
            height: 48
            root: dialog
        }

        Repeater {
            id: labelMeasures
            model: [qsTr("Title"), qsTr("Quality"), qsTr("Encoder"), qsTr("Resolution"), qsTr("Frame Rate"),
                    qsTr("Bitrate"), qsTr("Channel"), qsTr("Sample Rate")]
            MTextView {
                visible: false
                theme.groupName: "a_4"
                text: modelData
            }
        }

        MTextView {
            x: 24
            y: 16
            theme.groupName: "a_5"
            text: qsTr("Settings")
        }

        Column {
            id: form
            x: 24
            y: 60
            width: parent.width - 48
            spacing: 16
            enabled: !settings.loading

            SettingRow {
                labelWidth: dialog.labelColumn
                label: qsTr("Title")
                ETextField {
                    id: titleField
                    objectName: "presetTitle"
                    width: 440
                    readOnly: !settings.isDefault
                    opacity: readOnly ? 0.6 : 1
                    placeholderText: PresetOptions.displayName(settings.namePlaceholder, qsTr("Same as source"))
                    Accessible.name: qsTr("Title")
                    Accessible.description: text !== "" ? text : placeholderText
                    // A custom preset keeps its name: it shows as the text.
                    Binding on text {
                        when: !settings.isDefault
                        value: PresetOptions.displayName(settings.name, qsTr("Same as source"))
                    }
                }
            }

            SettingRow {
                labelWidth: dialog.labelColumn
                label: qsTr("Quality")
                visible: dialog.isVideo && settings.isDefault
                Row {
                    spacing: 32
                    height: 32
                    Repeater {
                        model: [qsTr("High"), qsTr("Standard"), qsTr("Low")]
                        RadioBox {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            select: settings.qualityLevel === index
                            onClicked: settings.setQualityLevel(index)
                        }
                    }
                }
            }

            SettingSection {
                title: qsTr("Video")
                visible: dialog.isVideo
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Video")
                    label: qsTr("Encoder")
                    choices: settings.videoEncoderList
                    value: settings.videoCode
                    textOf: CommonUtils.encodeDisplayName
                    onChosen: settings.analysisSettingData("videoCode", choice)
                }
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Video")
                    label: qsTr("Resolution")
                    choices: settings.videoResolutionList
                    value: settings.resolution
                    textOf: dialog.fieldText
                    onChosen: settings.analysisSettingData("resolution", choice)
                }
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Video")
                    label: qsTr("Frame Rate")
                    choices: settings.videoFrameRateList
                    value: settings.defFrameRate
                    textOf: dialog.fieldText
                    onChosen: settings.analysisSettingData("defFrameRate", choice)
                }
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Video")
                    label: qsTr("Bitrate")
                    choices: settings.videoBitRateList
                    value: settings.defVideoBitrate
                    textOf: dialog.fieldText
                    onChosen: settings.analysisSettingData("defVideoBitrate", choice)
                }
            }

            SettingSection {
                title: dialog.isVideo ? "" : qsTr("Audio")
                header: ECheckBox {
                    objectName: "presetAudioUsed"
                    visible: dialog.isVideo
                    height: 32
                    text: qsTr("Audio")
                    checked: settings.audioUsed === 1
                    onToggled: settings.analysisSettingData("audioUsed", checked ? 1 : 0)
                }
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Audio")
                    label: qsTr("Encoder")
                    enabled: settings.audioUsed === 1 || !dialog.isVideo
                    choices: settings.audioEncoderList
                    value: settings.audioCode
                    textOf: CommonUtils.encodeDisplayName
                    onChosen: settings.analysisSettingData("audioCode", choice)
                }
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Audio")
                    label: qsTr("Channel")
                    enabled: settings.audioUsed === 1 || !dialog.isVideo
                    choices: settings.audioChannelList
                    value: settings.channel
                    textOf: dialog.fieldText
                    onChosen: settings.analysisSettingData("channel", choice)
                }
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Audio")
                    label: qsTr("Sample Rate")
                    enabled: settings.audioUsed === 1 || !dialog.isVideo
                    choices: settings.audioSampleRateList
                    value: settings.defSampleRate
                    textOf: dialog.fieldText
                    onChosen: settings.analysisSettingData("defSampleRate", choice)
                }
                ChoiceBox {
                    labelWidth: dialog.labelColumn
                    group: qsTr("Audio")
                    label: qsTr("Bitrate")
                    enabled: settings.audioUsed === 1 || !dialog.isVideo
                    choices: settings.audioBitRateList
                    value: settings.defAudioBitrate
                    textOf: dialog.fieldText
                    onChosen: settings.analysisSettingData("defAudioBitrate", choice)
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 12

            EButton {
                theme.groupName: "c_button"
                text: qsTr("Cancel")
                onClicked: dialog.cancel()
            }
            EButton {
                objectName: "presetSave"
                theme.groupName: "d_button"
                enabled: !settings.loading
                text: settings.isDefault ? qsTr("Create") : qsTr("Save")
                onClicked: settings.save(titleField.text)
            }
        }
    }
}
