import QtQuick 2.15
import QtQuick.Controls 2.15

// A time as four two-digit fields: hours, minutes, seconds and frames (at
// frameRate frames a second). Each field takes digits only and keeps to its
// range; an edit emits timeChanged(), and Enter or leaving a field
// editingDone().
Row {
    id: timeBox

    property real frameRate: 25
    readonly property bool timeFocus: hourField.activeFocus || minuteField.activeFocus
                                      || secondField.activeFocus || frameField.activeFocus

    signal timeChanged()
    signal editingDone()

    function setTime(hour, minute, second, frame) {
        hourField.setValue(hour)
        minuteField.setValue(minute)
        secondField.setValue(second)
        frameField.setValue(frame)
    }

    // The time in milliseconds; the frames count 1000 / frameRate each. Read
    // from the texts: an edit is told before bindings on the text follow it.
    function getTimeFrame() {
        var rate = frameRate > 0 ? frameRate : 25
        return ((hourField.number() * 60 + minuteField.number()) * 60 + secondField.number()) * 1000
                + Math.round(frameField.number() * 1000 / rate)
    }

    function clearFocus() {
        hourField.focus = false
        minuteField.focus = false
        secondField.focus = false
        frameField.focus = false
    }

    spacing: 2

    component TimeField: TextField {
        id: field
        property int maximum: 59
        function number() {
            return text === "" ? 0 : Math.min(parseInt(text, 10), maximum)
        }
        function setValue(given) {
            var clamped = Math.max(0, Math.min(Math.floor(Number(given) || 0), maximum))
            text = clamped < 10 ? "0" + clamped : String(clamped)
        }
        width: 32
        height: 28
        padding: 0
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 2
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator { bottom: 0; top: field.maximum }
        selectByMouse: true
        color: "#2E3B4F"
        font.pixelSize: 14
        text: "00"
        onEditingFinished: {
            setValue(number())
            timeBox.editingDone()
        }
        onTextEdited: {
            if (parseInt(text, 10) > maximum)
                text = String(maximum)
            timeBox.timeChanged()
        }
        background: Rectangle {
            radius: 4
            color: "#FFFFFF"
            border.width: 1
            border.color: field.activeFocus ? "#D1D6FF" : "#EBF1F5"
        }
    }
    component Colon: MTextView {
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "a_4"
        text: ":"
    }

    TimeField { id: hourField; objectName: "hours"; maximum: 99; Accessible.name: qsTr("Hours") }
    Colon {}
    TimeField { id: minuteField; objectName: "minutes"; Accessible.name: qsTr("Minutes") }
    Colon {}
    TimeField { id: secondField; objectName: "seconds"; Accessible.name: qsTr("Seconds") }
    Colon {}
    TimeField {
        id: frameField
        objectName: "frames"
        maximum: Math.max(0, Math.ceil(timeBox.frameRate) - 1)
        Accessible.name: qsTr("Frames")
    }
}
