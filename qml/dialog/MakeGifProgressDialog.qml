import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "../widget"
import "../utils/Enum.js" as Enum

// The making of a GIF: its progress with "Cancel", the question before a
// cancel, and the end, good or bad.
Window {
    id: dialog
    objectName: "makeGifProgressDialog"

    property int status: Enum.GIF_MAKINF_DIALOG_STATUS.CREATING
    property string mediaType: "video"
    property real progress: 0
    // Why the making failed, when lumetd could tell.
    property string failureText: ""

    signal cancelCreate()
    signal answerCancel(bool yes)

    function setStatus(s) { status = s }
    function setMediaType(type) { mediaType = type }
    function setFailure(text) { failureText = text }
    function setProgress(percent) { progress = Math.max(0, Math.min(100, Number(percent) || 0)) }

    readonly property var s: Enum.GIF_MAKINF_DIALOG_STATUS
    readonly property string titleText: {
        switch (status) {
        case s.CANCEL_CONFIRM: return qsTr("Are you sure you want to cancel?")
        case s.SUCCESS: return qsTr("Congratulations!")
        case s.FAILED: return qsTr("Failed")
        default: return qsTr("Making GIF…")
        }
    }
    readonly property string bodyText: {
        switch (status) {
        case s.CANCEL_CONFIRM: return qsTr("GIF making is in progress.")
        case s.SUCCESS: return qsTr("GIF made successfully!")
        case s.FAILED: return failureText !== "" ? failureText : qsTr("Sorry! Failed to make GIF.")
        default: return ""
        }
    }

    readonly property bool hasRootWindow: typeof _root_window_ !== "undefined" && _root_window_ !== null
    // Whether this dialog holds a share of the main window's mask.
    property bool masking: false

    // The main window is dimmed under it, as under the other modal dialogs.
    function mask(on) {
        if (on === masking || !hasRootWindow || _root_window_.signalShowMask === undefined)
            return
        masking = on
        _root_window_.signalShowMask(on)
    }

    onVisibleChanged: {
        if (visible && hasRootWindow) {
            x = _root_window_.x + (_root_window_.width - width) / 2
            y = _root_window_.y + (_root_window_.height - height) / 2
        }
        mask(visible)
    }
    Component.onDestruction: mask(false)

    title: titleText
    width: 400
    // A reason that takes more lines makes it taller.
    height: Math.max(200, texts.height + buttons.height + 3 * 24 + 16)
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#FFFFFF"
        border.width: 1
        border.color: "#EBF1F5"

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 16

            MTextView {
                width: parent.width
                theme.groupName: "a_7"
                wrapMode: Text.WordWrap
                text: dialog.titleText
            }
            MTextView {
                width: parent.width
                visible: text !== ""
                theme.groupName: "a_4"
                textColor: "#878DAA"
                // A file name may be one long word.
                wrapMode: Text.Wrap
                text: dialog.bodyText
            }
            Item {
                width: parent.width
                height: 24
                visible: dialog.status === dialog.s.CREATING
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - percentLabel.width - 12
                    height: 6
                    radius: 3
                    color: "#EBF1F5"
                    Rectangle {
                        width: parent.width * dialog.progress / 100
                        height: parent.height
                        radius: 3
                        color: "#7965FF"
                    }
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: qsTr("Making GIF…")
                    Accessible.description: Math.floor(dialog.progress) + "%"
                }
                MTextView {
                    id: percentLabel
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "a_4"
                    text: Math.floor(dialog.progress) + "%"
                }
            }
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 24
            spacing: 12
            EButton {
                visible: dialog.status === dialog.s.CREATING
                theme.groupName: "c_button"
                text: qsTr("Cancel")
                onClicked: dialog.cancelCreate()
            }
            EButton {
                visible: dialog.status === dialog.s.CANCEL_CONFIRM
                theme.groupName: "c_button"
                text: qsTr("No")
                onClicked: dialog.answerCancel(false)
            }
            EButton {
                visible: dialog.status === dialog.s.CANCEL_CONFIRM
                theme.groupName: "d_button"
                text: qsTr("Yes")
                onClicked: dialog.answerCancel(true)
            }
            EButton {
                visible: dialog.status === dialog.s.SUCCESS || dialog.status === dialog.s.FAILED
                theme.groupName: "d_button"
                text: qsTr("OK")
                onClicked: dialog.hide()
            }
        }
    }
}
