import QtQuick 2.15

// The "speed" part: a number.
VideoEditorSpeedPageForm {
    property var value: 1
    signal edited(var value)

    function load(part) {
        value = Number(part) > 0 ? Number(part) : 1
        speed = value
    }

    onSpeedClicked: {
        if (chosen === value)
            return
        value = chosen
        edited(value)
    }
    onValueChanged: speed = value
}
