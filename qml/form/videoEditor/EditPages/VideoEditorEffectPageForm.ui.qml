import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../../widget"

// Picture effects: brightness, contrast, saturation, white balance,
// sharpness and noise, and one of the named filters.
Item {
    id: effectPage
    objectName: "videoEditorEffectPage"

    property alias brightnessSlider: brightnessSlider
    property alias contrastSlider: contrastSlider
    property alias saturationSlider: saturationSlider
    property alias whiteBalanceSlider: whiteBalanceSlider
    property alias sharpnessSlider: sharpnessSlider
    property alias noiseSlider: noiseSlider
    property alias filterBox: filterBox
    property alias resetButton: resetButton

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: 4
        columnSpacing: 16
        rowSpacing: 12

        MTextView { text: qsTr("Brightness") }
        MSlider { id: brightnessSlider; Layout.fillWidth: true; from: -100; to: 100; stepSize: 1; Accessible.name: qsTr("Brightness") }
        MTextView { text: qsTr("Contrast") }
        MSlider { id: contrastSlider; Layout.fillWidth: true; from: -100; to: 100; stepSize: 1; Accessible.name: qsTr("Contrast") }
        MTextView { text: qsTr("Saturation") }
        MSlider { id: saturationSlider; Layout.fillWidth: true; from: -100; to: 100; stepSize: 1; Accessible.name: qsTr("Saturation") }
        MTextView { text: qsTr("White Balance") }
        MSlider { id: whiteBalanceSlider; Layout.fillWidth: true; from: -100; to: 100; stepSize: 1; Accessible.name: qsTr("White Balance") }
        MTextView { text: qsTr("Sharpness") }
        MSlider { id: sharpnessSlider; Layout.fillWidth: true; from: -100; to: 100; stepSize: 1; Accessible.name: qsTr("Sharpness") }
        MTextView { text: qsTr("Noise") }
        MSlider { id: noiseSlider; Layout.fillWidth: true; from: -100; to: 100; stepSize: 1; Accessible.name: qsTr("Noise") }
        MTextView { text: qsTr("Filter") }
        EComboBox { id: filterBox; Layout.preferredWidth: 200; Accessible.name: qsTr("Filter") }
        Item { Layout.fillWidth: true }
        EButton { id: resetButton; theme.groupName: "a_button"; text: qsTr("Reset") }
    }
}
