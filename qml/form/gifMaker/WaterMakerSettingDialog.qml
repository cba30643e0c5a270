import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"

// The caption's font: family, size, colour, bold, italic and underline. Each
// change is emitted at once; the dialog closes on "OK" or when it loses
// focus.
Popup {
    id: dialog

    readonly property var defaultConfig: ({ family: "Arial", size: 48, color: "#ffffff", bold: false,
                                            italic: false, underline: false })
    readonly property var sizes: ["56px", "48px", "32px", "24px", "20px", "16px", "14px", "12px", "10px"]
    property string family: defaultConfig.family
    property int size: defaultConfig.size
    property color color: defaultConfig.color
    property bool bold: false
    property bool italic: false
    property bool underline: false

    signal setFont(string family, int size, bool bold, bool italic, bool underline, string color)

    function reset() {
        family = defaultConfig.family
        size = defaultConfig.size
        color = defaultConfig.color
        bold = defaultConfig.bold
        italic = defaultConfig.italic
        underline = defaultConfig.underline
        emitFont()
    }

    function emitFont() {
        setFont(family, size, bold, italic, underline, String(color))
    }

    width: 280
    padding: 16
    modal: false
    focus: true
    margins: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 8
        color: "#FFFFFF"
        border.width: 1
        border.color: "#EBF1F5"
    }

    component StyleToggle: Rectangle {
        id: toggle
        property bool checked: false
        property url icon
        property string name
        signal toggled()
        width: 32
        height: 32
        radius: 8
        color: checked ? "#D1D6FF" : "#FFFFFF"
        border.width: 1
        border.color: "#EBF1F5"
        Accessible.role: Accessible.CheckBox
        Accessible.name: name
        Accessible.checked: checked
        Accessible.onPressAction: toggled()
        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            sourceSize: Qt.size(16, 16)
            source: toggle.icon
        }
        MouseArea {
            anchors.fill: parent
            onClicked: toggle.toggled()
        }
    }

    contentItem: Column {
        spacing: 8
        MTextView { theme.groupName: "a_4"; text: qsTr("Font Family") }
        EComboBox {
            width: parent.width
            model: Qt.fontFamilies()
            currentIndex: Math.max(0, model.indexOf(dialog.family))
            displayText: dialog.family
            Accessible.name: qsTr("Font Family")
            Accessible.description: displayText
            onActivated: {
                dialog.family = model[index]
                dialog.emitFont()
            }
        }
        MTextView { theme.groupName: "a_4"; text: qsTr("Font Size") }
        EComboBox {
            width: parent.width
            model: dialog.sizes
            currentIndex: dialog.sizes.indexOf(dialog.size + "px")
            displayText: dialog.size + "px"
            Accessible.name: qsTr("Font Size")
            Accessible.description: displayText
            onActivated: {
                dialog.size = parseInt(dialog.sizes[index])
                dialog.emitFont()
            }
        }
        MTextView { theme.groupName: "a_4"; text: qsTr("Color & Style") }
        Row {
            spacing: 8
            ColorSelector {
                pickColor: dialog.color
                onColorPicked: {
                    dialog.color = pickColor
                    dialog.emitFont()
                }
            }
            StyleToggle {
                name: qsTr("Bold")
                icon: "qrc:/images/gif_maker/bold.svg"
                checked: dialog.bold
                onToggled: { dialog.bold = !dialog.bold; dialog.emitFont() }
            }
            StyleToggle {
                name: qsTr("Italic")
                icon: "qrc:/images/gif_maker/italic.svg"
                checked: dialog.italic
                onToggled: { dialog.italic = !dialog.italic; dialog.emitFont() }
            }
            StyleToggle {
                name: qsTr("Underline")
                icon: "qrc:/images/gif_maker/underline.svg"
                checked: dialog.underline
                onToggled: { dialog.underline = !dialog.underline; dialog.emitFont() }
            }
        }
        EButton {
            anchors.right: parent.right
            theme.groupName: "d_button"
            text: qsTr("OK")
            onClicked: dialog.close()
        }
    }
}
