import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../../widget"

// Crop and canvas: the kept rectangle of the source, its turn and mirror,
// the aspect ratio, and how the picture fills the output frame.
Item {
    id: cropPage
    objectName: "videoEditorCropPage"

    property alias xField: xField
    property alias yField: yField
    property alias widthField: widthField
    property alias heightField: heightField
    property alias ratioBox: ratioBox
    property alias scalingBox: scalingBox
    property alias rotateLeftButton: rotateLeftButton
    property alias rotateRightButton: rotateRightButton
    property alias mirrorButton: mirrorButton
    property alias flipButton: flipButton
    property alias resetButton: resetButton

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: 4
        columnSpacing: 16
        rowSpacing: 12

        MTextView { text: qsTr("Aspect Ratio") }
        EComboBox { id: ratioBox; Layout.preferredWidth: 160; Accessible.name: qsTr("Aspect Ratio") }
        MTextView { text: qsTr("Zoom") }
        EComboBox { id: scalingBox; Layout.preferredWidth: 160; Accessible.name: qsTr("Zoom") }

        MTextView { text: "X" }
        ETextField { id: xField; Layout.preferredWidth: 100; Accessible.name: "X"; validator: IntValidator { bottom: 0 } }
        MTextView { text: "Y" }
        ETextField { id: yField; Layout.preferredWidth: 100; Accessible.name: "Y"; validator: IntValidator { bottom: 0 } }
        MTextView { text: qsTr("Width") }
        ETextField { id: widthField; Layout.preferredWidth: 100; Accessible.name: qsTr("Width"); validator: IntValidator { bottom: 0 } }
        MTextView { text: qsTr("Height") }
        ETextField { id: heightField; Layout.preferredWidth: 100; Accessible.name: qsTr("Height"); validator: IntValidator { bottom: 0 } }

        Row {
            Layout.columnSpan: 4
            spacing: 8
            EButton { id: rotateLeftButton; theme.groupName: "a_button"; text: qsTr("Rotate Left") }
            EButton { id: rotateRightButton; theme.groupName: "a_button"; text: qsTr("Rotate Right") }
            EButton { id: mirrorButton; theme.groupName: "a_button"; text: qsTr("Flip Horizontal") }
            EButton { id: flipButton; theme.groupName: "a_button"; text: qsTr("Flip Vertical") }
            EButton { id: resetButton; theme.groupName: "a_button"; text: qsTr("Reset") }
        }
    }
}
