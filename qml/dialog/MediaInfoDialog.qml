import QtQuick 2.15
import "../widget"
import "../utils/CommonUtils.js" as CommonUtils

// What a file is: its name, format, size and duration, and the settings of
// its video and audio streams. The pages hand over the daemon's answer
// (bitrates and rates already in their units); a stream the file lacks is
// left out.
Dialog {
    id: mediaInfoDialog
    objectName: "mediaInfoDialog"

    property var baseInfo: ({})
    property var videoInfo: ({})
    property var audioInfo: ({})

    // The first of the keys the answer has: the daemon's routes and the
    // compressor's event spell some of them differently.
    function field(info, keys) {
        if (!info)
            return ""
        for (var i = 0; i < keys.length; ++i) {
            var value = info[keys[i]]
            if (value !== undefined && value !== null && value !== "")
                return value
        }
        return ""
    }

    function fileName(info) {
        var name = String(field(info, ["filename", "file_name", "fileName"]))
        name = name.substring(name.lastIndexOf("/") + 1)
        return CommonUtils.getFileNameInfo(name, "name")
    }

    // Frame rates come as the probe's float: at most two decimals.
    function frameRate(info) {
        var rate = field(info, ["frameRate", "frame_rate"])
        if (rate === "")
            return ""
        var number = Number(rate)
        return (isNaN(number) ? String(rate) : String(Math.round(number * 100) / 100)) + " fps"
    }

    function hasStream(info) {
        var encoder = field(info, ["encode"])
        var bitrate = field(info, ["bitrate"])
        return encoder !== "" || (bitrate !== "" && bitrate !== 0 && bitrate !== "0")
    }

    readonly property var sections: [
        { title: qsTr("Basic Info"), shown: true, rows: [
            { name: qsTr("File Name"), value: fileName(baseInfo) },
            { name: qsTr("Format"), value: String(field(baseInfo, ["format"])).toUpperCase() },
            { name: qsTr("File Size"), value: field(baseInfo, ["size"]) === "" ? "" : CommonUtils.getMediaSizeStr(field(baseInfo, ["size"])) },
            { name: qsTr("Duration"), value: CommonUtils.getDurationStr(field(baseInfo, ["duration"])) }
        ] },
        { title: qsTr("Video Stream"), shown: hasStream(videoInfo), rows: [
            { name: qsTr("Video Encoder"), value: field(videoInfo, ["encode"]) },
            { name: qsTr("Resolution"), value: field(videoInfo, ["resolution"]) },
            { name: qsTr("Aspect Ratio"), value: field(videoInfo, ["ratio"]) },
            { name: qsTr("Frame Rate"), value: frameRate(videoInfo) },
            { name: qsTr("Video Bitrate"), value: field(videoInfo, ["bitrate"]) }
        ] },
        { title: qsTr("Audio Stream"), shown: hasStream(audioInfo), rows: [
            { name: qsTr("Audio Encoder"), value: field(audioInfo, ["encode"]) },
            { name: qsTr("Sample Rate"), value: field(audioInfo, ["rate"]) },
            { name: qsTr("Audio Channel"), value: field(audioInfo, ["channel"]) },
            { name: qsTr("Audio Bitrate"), value: field(audioInfo, ["bitrate"]) }
        ] }
    ]

    function init(data) {
        baseInfo = data && data.baseInfo ? data.baseInfo : {}
        videoInfo = data && data.videoInfo ? data.videoInfo : {}
        audioInfo = data && data.audioInfo ? data.audioInfo : {}
    }

    function open() {
        _root_window_.showDialog(mediaInfoDialog)
        raise()
        requestActivate()
    }

    // The rows are laid out after open() has placed the window by its old
    // height: placed again once they have their height, the window stays
    // over the main window instead of running off a small screen.
    onHeightChanged: {
        if (visible)
            y = _root_window_.y + (_root_window_.height - height) / 2
    }

    // The name column as wide as the longest name in the language shown
    // (hidden sections too: the width stays from file to file); the value
    // column keeps its width.
    readonly property real nameColumn: {
        var widest = 120
        for (var i = 0; i < nameMeasures.count; ++i) {
            var name = nameMeasures.itemAt(i)
            if (name)
                widest = Math.max(widest, Math.ceil(name.implicitWidth))
        }
        return widest
    }

    Repeater {
        id: nameMeasures
        model: [].concat.apply([], mediaInfoDialog.sections.map(function (section) {
            return section.rows.map(function (row) { return row.name })
        }))
        MTextView {
            visible: false
            theme.groupName: "a_4"
            text: modelData
        }
    }

    title: qsTr("Media Info")
    width: 440 + nameColumn - 120
    height: contentLoader.item ? contentLoader.item.implicitHeight : 400
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            implicitHeight: column.y + column.height + 32

            MTextView {
                id: heading
                x: 24
                y: 20
                theme.groupName: "a_6"
                text: qsTr("Media Info")
                Accessible.role: Accessible.Heading
            }
            EIconButton {
                objectName: "mediaInfoClose"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 14
                theme.groupName: "main_window_close"
                tips: qsTr("Close")
                onClicked: mediaInfoDialog.hide()
            }

            Column {
                id: column
                x: 24
                y: 60
                width: parent.width - 48
                spacing: 16

                Repeater {
                    model: mediaInfoDialog.sections
                    delegate: Column {
                        objectName: "section:" + modelData.title
                        width: column.width
                        spacing: 8
                        visible: modelData.shown

                        MTextView {
                            theme.groupName: "a_5"
                            text: modelData.title
                            Accessible.role: Accessible.Heading
                        }
                        Rectangle {
                            width: parent.width
                            height: rows.height + 16
                            radius: 8
                            color: "#FAFBFC"
                            Column {
                                id: rows
                                x: 16
                                y: 8
                                width: parent.width - 32
                                spacing: 4
                                Repeater {
                                    model: modelData.rows
                                    delegate: Row {
                                        spacing: 8
                                        MTextView {
                                            width: mediaInfoDialog.nameColumn
                                            theme.groupName: "a_4"
                                            textColor: "#878DAA"
                                            elide: Text.ElideRight
                                            text: modelData.name
                                        }
                                        MTextView {
                                            objectName: "value:" + modelData.name
                                            width: rows.width - mediaInfoDialog.nameColumn - 8
                                            theme.groupName: "a_4"
                                            elide: Text.ElideMiddle
                                            text: String(modelData.value)
                                            // read as "Name: value" by screen readers
                                            Accessible.name: modelData.name + ": " + String(modelData.value)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
