import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../widget"
import "../utils/EditorServiceApi.js" as EditorApi
import "../utils/CommonUtils.js" as CommonUtils
import "../form/videoEditor/EditorParams.js" as EditorParams

// A file's subtitle streams as lumetd extracts them; the ticked ones are
// copied into the chosen folder.
Dialog {
    id: subtitleDialog
    objectName: "exportSubtitleDialog"

    property string uuid: ""
    property string savePath: ""
    property bool loading: true
    property int chosenCount: 0

    title: qsTr("Export Subtitles")
    width: 420
    height: 360
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    ListModel { id: streamModel }

    function load() {
        loading = true
        return EditorApi.getSubtitlesInfo({ uuid: uuid }).then(function (res) {
            loading = false
            if (!CommonUtils.validateSyStemError(res))
                return
            streamModel.clear()
            var names = res.data.subtitle_name || []
            for (var i = 0; i < names.length; ++i)
                streamModel.append({ name: String(names[i]), chosen: true })
            chosenCount = names.length
        }, function (error) {
            loading = false
            CommonUtils.showErrorDialog()
        })
    }

    function chosenNames() {
        var names = []
        for (var i = 0; i < streamModel.count; ++i) {
            if (streamModel.get(i).chosen)
                names.push(streamModel.get(i).name)
        }
        return names
    }

    function exportChosen() {
        return EditorApi.exportSubtitles({ uuid: uuid, subtitle_name: chosenNames(), save_path: savePath })
            .then(function (res) {
                if (CommonUtils.validateSyStemError(res)) {
                    subtitleDialog.hide()
                    qmlUtils.openPath(savePath)
                }
            }, function (error) { CommonUtils.showErrorDialog() })
    }

    Component.onCompleted: load()

    Platform.FolderDialog {
        id: folderDialog
        title: qsTr("Output folder")
        onAccepted: subtitleDialog.savePath = EditorParams.localPath(folder)
    }

    contentComponent: Component {
        Item {
            MTextView {
                x: 24
                y: 24
                theme.groupName: "a_6"
                text: subtitleDialog.loading ? qsTr("Loading") : (streamModel.count === 0 ? qsTr("No subtitles in this file")
                                                                                           : qsTr("Subtitles"))
            }
            ListView {
                x: 24
                y: 56
                width: parent.width - 48
                height: parent.height - y - 128
                clip: true
                model: streamModel
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Subtitles")
                delegate: ECheckBox {
                    text: model.name
                    checked: model.chosen
                    onToggled: {
                        streamModel.setProperty(index, "chosen", checked)
                        subtitleDialog.chosenCount += checked ? 1 : -1
                    }
                }
            }
            EButton {
                x: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 76
                theme.groupName: "a_button"
                text: subtitleDialog.savePath
                tips: qsTr("Output folder")
                onClicked: folderDialog.open()
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                EButton {
                    theme.groupName: "c_button"
                    enabled: !subtitleDialog.loading && subtitleDialog.chosenCount > 0 && subtitleDialog.savePath !== ""
                    text: qsTr("Export")
                    onClicked: subtitleDialog.exportChosen()
                }
                EButton {
                    theme.groupName: "d_button"
                    text: qsTr("Cancel")
                    onClicked: subtitleDialog.hide()
                }
            }
        }
    }
}
