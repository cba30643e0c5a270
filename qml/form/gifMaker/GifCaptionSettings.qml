import QtQuick 2.15
import "../../widget"

// "Add Text" of a GIF page: the caption's text and the button of its font.
Column {
    id: settings

    property alias text: textField.text
    property alias styleDialog: styleDialog

    signal setFont(string family, int size, bool bold, bool italic, bool underline, string color)

    function reset() {
        textField.text = ""
        styleDialog.reset()
    }

    spacing: 8

    MTextView {
        theme.groupName: "a_4"
        text: qsTr("Add Text")
    }
    Row {
        width: parent.width
        spacing: 8
        ETextField {
            id: textField
            width: parent.width - styleButton.width - 8
            height: 32
            placeholderText: qsTr("Enter text")
            Accessible.name: qsTr("Add Text")
        }
        EIconButton {
            id: styleButton
            theme.groupName: "edit_icon"
            icon: "qrc:/images/gif_maker/text_style.svg"
            tips: qsTr("Text Style")
            onClicked: {
                styleDialog.x = styleButton.x + styleButton.width - styleDialog.width
                styleDialog.y = styleButton.y + styleButton.height + 4
                styleDialog.open()
            }
        }
    }

    WaterMakerSettingDialog {
        id: styleDialog
        parent: styleButton.parent
        onSetFont: settings.setFont(family, size, bold, italic, underline, color)
    }
}
