import QtQuick 2.15
import "../../widget"
import "GifMaker.js" as GifMaker

// "Width" and "Height" of a GIF: even sizes within their bounds, applied when
// a box loses focus (or is set while it has none); with `keepRatio` a side
// edited sets the other in the bounds' ratio.
Row {
    id: boxes

    property int widthValue: 500
    property int heightValue: 500
    property int maxWidth: GifMaker.MAX_SIDE
    property int maxHeight: GifMaker.MAX_SIDE
    property bool keepRatio: false

    function setSize(w, h, upperW, upperH) {
        maxWidth = upperW
        maxHeight = upperH
        widthValue = w
        heightValue = h
        widthBox.text = String(w)
        heightBox.text = String(h)
    }

    // Takes what the boxes hold, as a lost focus would.
    function apply() {
        applyBox(true)
        applyBox(false)
    }

    function applyBox(isWidth) {
        var box = isWidth ? widthBox : heightBox
        var size = GifMaker.evenSize(box.text, GifMaker.MIN_SIDE, isWidth ? maxWidth : maxHeight)
        if (size.odd) {
            var toast = qsTr("It does not support setting the output size of GIF to an odd number")
            qmlLog("toast: " + toast)
            _root_window_.showToast(toast, 2000)
        }
        var changed = size.value !== (isWidth ? widthValue : heightValue)
        if (isWidth)
            widthValue = size.value
        else
            heightValue = size.value
        box.text = String(size.value)
        if (keepRatio && changed) {
            if (isWidth) {
                heightValue = GifMaker.ratioPartner(size.value, maxWidth, maxHeight)
                heightBox.text = String(heightValue)
            } else {
                widthValue = GifMaker.ratioPartner(size.value, maxHeight, maxWidth)
                widthBox.text = String(widthValue)
            }
        }
    }

    spacing: 12

    component SideBox: Column {
        property alias box: field
        property string label
        spacing: 8
        width: (boxes.width - boxes.spacing) / 2
        MTextView { theme.groupName: "a_4"; text: parent.label }
        InputBox {
            id: field
            width: parent.width
            unit: "px"
            validator: IntValidator { bottom: 0; top: 99999 }
            Accessible.name: parent.label
        }
    }

    SideBox {
        id: widthColumn
        label: qsTr("Width")
    }
    SideBox {
        id: heightColumn
        label: qsTr("Height")
    }

    readonly property var widthBox: widthColumn.box
    readonly property var heightBox: heightColumn.box

    Connections {
        target: boxes.widthBox
        function onActiveFocusChanged() { if (!boxes.widthBox.activeFocus) boxes.applyBox(true) }
        function onTextChanged() { if (!boxes.widthBox.activeFocus && boxes.widthBox.text !== String(boxes.widthValue)) boxes.applyBox(true) }
        function onAccepted() { boxes.applyBox(true) }
    }
    Connections {
        target: boxes.heightBox
        function onActiveFocusChanged() { if (!boxes.heightBox.activeFocus) boxes.applyBox(false) }
        function onTextChanged() { if (!boxes.heightBox.activeFocus && boxes.heightBox.text !== String(boxes.heightValue)) boxes.applyBox(false) }
        function onAccepted() { boxes.applyBox(false) }
    }
}
