import QtQuick 2.15

// The editor screens' slider: SimpleSlider with the value written at its
// right (valueText, the value itself by default).
SimpleSlider {
    id: slider

    property string valueText: String(Math.round(value))
    property bool showValue: true

    rightPadding: showValue ? valueLabel.implicitWidth + 12 : 0

    MTextView {
        id: valueLabel
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: slider.showValue
        theme.groupName: "a_1"
        text: slider.valueText
    }
}
