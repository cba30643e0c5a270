import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"
import "../widget2"
import "../object"
import "moreOptions"
import "../utils/PresetOptions.js" as PresetOptions

// The preset browser: the presets of the page's kind in category tabs, format
// types and rows; a click on a row chooses it, a row's buttons open it in the
// editor or delete it.
Window {
    id: dialog

    // The preset the page uses now, the presets its rows use (never deleted),
    // and whether the page makes videos or audio.
    property alias cfgId: browser.cfgId
    property alias keepIds: browser.keepIds
    property string mediaType: "video"
    // False while the editor is open: hiding then keeps the dialog.
    property bool destroyAble: true
    property alias browser: browser
    property alias editor: editorDialog

    signal accepted(var row)
    signal submitCallBack(var data)
    // Hidden for good: the page may let its loader go.
    signal finished()

    objectName: "moreOptionsDialog"
    title: qsTr("More Options")
    width: 640
    height: 476
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"
    transientParent: typeof _root_window_ !== "undefined" ? _root_window_ : null

    onVisibleChanged: {
        if (visible) {
            if (destroyAble)
                browser.load()
            destroyAble = true
            raise()
            requestActivate()
        } else if (destroyAble) {
            finished()
        }
    }

    function close() {
        if (typeof dialogSignal !== "undefined" && typeof dialogCommon !== "undefined")
            dialogSignal.closeDialog(dialogCommon.tipsDialogType)
        dialog.hide()
    }

    function choose(row) {
        var chosen = {}
        for (var key in row)
            chosen[key] = row[key]
        dialog.hide()
        dialog.accepted(chosen)
    }

    function edit(row) {
        destroyAble = false
        dialog.hide()
        editorDialog.open(row, mediaType)
    }

    MoreOptionsData {
        id: browser
    }

    MoreOptionsSettingDialog {
        id: editorDialog
        onCanceled: {
            dialog.destroyAble = false
            dialog.visible = true
        }
        onSubmitted: {
            dialog.destroyAble = true
            dialog.submitCallBack(data)
            dialog.finished()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#FFFFFF"
        clip: true

        Image {
            id: header
            width: parent.width
            height: 96
            source: "qrc:/images/moreOptions/header.png"
            sourceSize: Qt.size(640, 96)
        }

        DragArea {
            width: parent.width
            height: 40
            color: "transparent"
            root: dialog
        }

        MTextView {
            x: 24
            y: 12
            height: 24
            theme.groupName: "a_5"
            font.bold: true
            text: qsTr("More Options")
        }

        ImageButton {
            objectName: "moreOptionsClose"
            x: parent.width - width - 12
            y: 8
            tips: qsTr("Close")
            style: ButtonStyle {
                imgSource: "qrc:/images/common/close.png"
                hoverImgSource: "qrc:/images/common/close_hover.png"
            }
            onClicked: dialog.close()
        }

        Tabs {
            id: tabs
            x: 24
            y: 40
            model: browser.categories
            currentIndex: browser.categoryIndex
            onTabClicked: browser.selectCategory(index)
        }

        Rectangle {
            y: tabs.y + tabs.height
            width: parent.width
            height: 1
            color: "#EBF1F5"
        }

        ListView {
            id: formatList
            objectName: "moreOptionsFormats"
            x: 12
            y: tabs.y + tabs.height + 12
            width: 148
            height: parent.height - y - 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: browser.formatTypes
            currentIndex: browser.formatTypeIndex
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Format")
            delegate: MSettingBarItem {
                width: formatList.width
                text: modelData.formatTypeName
                selected: index === browser.formatTypeIndex
                onClicked: browser.selectFormatType(index)
            }
        }

        MSettingTable {
            x: formatList.x + formatList.width + 12
            y: formatList.y
            width: parent.width - x - 12
            height: formatList.height
            rows: browser.rows
            currentRow: browser.rowIndex
            tag: browser.currentCategory ? browser.currentCategory.tag : ""
            showsResolution: dialog.mediaType === "video"
            onRowClicked: dialog.choose(row)
            onEditClicked: dialog.edit(row)
            onDeleteClicked: browser.deletePreset(row)
        }
    }
}
