import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../../widget"

// Subtitle files and their style: which file is burnt in (or none), the
// font size, colour, bold, italic, underline and the height on the picture.
Item {
    id: subtitlePage
    objectName: "videoEditorSubtitlePage"

    property alias subtitleBox: subtitleBox
    property alias addSubtitleButton: addSubtitleButton
    property alias sizeSlider: sizeSlider
    property alias colorButton: colorButton
    property alias boldBox: boldBox
    property alias italicBox: italicBox
    property alias underlineBox: underlineBox
    property alias positionSlider: positionSlider
    property string fontColor: "#FFFFFF"

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: 4
        columnSpacing: 16
        rowSpacing: 12

        MTextView { text: qsTr("Subtitle") }
        EComboBox { id: subtitleBox; Layout.preferredWidth: 240; Accessible.name: qsTr("Subtitle") }
        EButton { id: addSubtitleButton; theme.groupName: "a_button"; text: qsTr("Add Subtitle") }
        Item { Layout.fillWidth: true }

        MTextView { text: qsTr("Font Size") }
        MSlider { id: sizeSlider; Layout.fillWidth: true; from: 8; to: 96; stepSize: 1; Accessible.name: qsTr("Font Size") }
        MTextView { text: qsTr("Color") }
        EButton {
            id: colorButton
            theme.groupName: "a_button"
            text: subtitlePage.fontColor
            tips: qsTr("Color")
        }

        Row {
            Layout.columnSpan: 2
            spacing: 12
            ECheckBox { id: boldBox; text: qsTr("Bold") }
            ECheckBox { id: italicBox; text: qsTr("Italic") }
            ECheckBox { id: underlineBox; text: qsTr("Underline") }
        }
        MTextView { text: qsTr("Position") }
        MSlider { id: positionSlider; Layout.fillWidth: true; from: 0; to: 100; stepSize: 1; Accessible.name: qsTr("Position") }
    }
}
