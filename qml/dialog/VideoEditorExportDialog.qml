import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../widget"
import "../utils/EditorServiceApi.js" as EditorApi
import "../utils/CommonUtils.js" as CommonUtils
import "../utils/Enum.js" as ENUM

// The export settings lumetd offers (resolutions, quality, format, video
// codec, frame rate); "Export" hands the choice to the editing list.
Dialog {
    id: exportDialog
    objectName: "videoEditorExportDialog"

    property var config: null

    signal accepted(var settings)

    title: qsTr("Export Settings")
    width: 420
    height: 360
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    function load() {
        return EditorApi.getExportConfig().then(function (res) {
            if (CommonUtils.validateSyStemError(res))
                config = res.data
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function choice(list, index) {
        return list && index >= 0 && index < list.length ? list[index] : ""
    }

    Component.onCompleted: load()

    contentComponent: Component {
        Item {
            GridLayout {
                x: 24
                y: 24
                width: parent.width - 48
                columns: 2
                rowSpacing: 12
                columnSpacing: 16
                MTextView { text: qsTr("Resolution") }
                EComboBox {
                    id: resolutionBox
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Resolution")
                    model: exportDialog.config ? exportDialog.config.resolutions.map(function (r) { return r.name }) : []
                }
                MTextView { text: qsTr("Quality") }
                EComboBox {
                    id: qualityBox
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Quality")
                    model: exportDialog.config ? exportDialog.config.quality.map(function (q) { return ENUM.QUALITY_STRING[String(q)] }) : []
                    textContext: "Enum"
                    // A new model resets the choice: the default is set again
                    // once lumetd's list is in.
                    onModelChanged: currentIndex = Math.min(1, model.length - 1)
                }
                MTextView { text: qsTr("Format") }
                EComboBox {
                    id: formatBox
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Format")
                    model: exportDialog.config ? exportDialog.config.format : []
                }
                MTextView { text: qsTr("Video Codec") }
                EComboBox {
                    id: codecBox
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Video Codec")
                    model: exportDialog.config ? exportDialog.config.video_code : []
                }
                MTextView { text: qsTr("Frame Rate") }
                EComboBox {
                    id: frameRateBox
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Frame Rate")
                    model: exportDialog.config ? exportDialog.config.video_frame_rate : []
                    onModelChanged: currentIndex = Math.min(2, model.length - 1)
                }
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                EButton {
                    objectName: "exportButton"
                    theme.groupName: "c_button"
                    enabled: exportDialog.config !== null
                    text: qsTr("Export")
                    onClicked: {
                        var config = exportDialog.config
                        var resolution = exportDialog.choice(config.resolutions, resolutionBox.currentIndex)
                        exportDialog.hide()
                        exportDialog.accepted({
                            resolution: resolution ? resolution.resolution : "AUTO",
                            quality: Number(exportDialog.choice(config.quality, qualityBox.currentIndex)) || 2,
                            video_target_format: exportDialog.choice(config.format, formatBox.currentIndex),
                            video_code: exportDialog.choice(config.video_code, codecBox.currentIndex),
                            video_frame_rate: exportDialog.choice(config.video_frame_rate, frameRateBox.currentIndex)
                        })
                    }
                }
                EButton {
                    objectName: "cancelButton"
                    theme.groupName: "d_button"
                    text: qsTr("Cancel")
                    onClicked: exportDialog.hide()
                }
            }
        }
    }
}
