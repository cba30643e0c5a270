import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../../widget"

// Picture and text watermarks: none, a picture file or a text, each placed
// by x and y on the picture.
Item {
    id: watermarkPage
    objectName: "videoEditorWatermarkPage"

    property int watermarkType: 0
    property alias typeBox: typeBox
    property alias pictureButton: pictureButton
    property alias textField: textField
    property alias xField: xField
    property alias yField: yField
    property alias transparencySlider: transparencySlider
    property string picturePath: ""

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: 4
        columnSpacing: 16
        rowSpacing: 12

        MTextView { text: qsTr("Watermark") }
        EComboBox { id: typeBox; Layout.preferredWidth: 160; Accessible.name: qsTr("Watermark") }
        Item { Layout.columnSpan: 2; Layout.fillWidth: true }

        MTextView { visible: watermarkPage.watermarkType === 1; text: qsTr("Picture") }
        EButton {
            id: pictureButton
            visible: watermarkPage.watermarkType === 1
            theme.groupName: "a_button"
            text: watermarkPage.picturePath ? watermarkPage.picturePath.substring(watermarkPage.picturePath.lastIndexOf("/") + 1)
                                            : qsTr("Choose Picture")
        }
        MTextView { visible: watermarkPage.watermarkType === 1; text: qsTr("Transparency") }
        MSlider {
            id: transparencySlider
            visible: watermarkPage.watermarkType === 1
            Layout.fillWidth: true
            from: 0
            to: 100
            stepSize: 1
            Accessible.name: qsTr("Transparency")
        }

        MTextView { visible: watermarkPage.watermarkType === 2; text: qsTr("Text") }
        ETextField {
            id: textField
            visible: watermarkPage.watermarkType === 2
            Layout.columnSpan: 3
            Layout.fillWidth: true
            Accessible.name: qsTr("Text")
        }

        MTextView { visible: watermarkPage.watermarkType !== 0; text: "X" }
        ETextField { id: xField; visible: watermarkPage.watermarkType !== 0; Layout.preferredWidth: 100; Accessible.name: "X"; validator: IntValidator { bottom: 0 } }
        MTextView { visible: watermarkPage.watermarkType !== 0; text: "Y" }
        ETextField { id: yField; visible: watermarkPage.watermarkType !== 0; Layout.preferredWidth: 100; Accessible.name: "Y"; validator: IntValidator { bottom: 0 } }
    }
}
