import QtQuick 2.15
import QtQuick.Window 2.15
import "../utils/CommonUtils.js" as CommonUtils

// The ten interface languages, each under its own name.
Window {
    id: languageMenu

    readonly property var languages: [
        { text: "English", value: "English" }, { text: "Deutsch", value: "German" },
        { text: "Português", value: "Portuguese" }, { text: "Español", value: "Spanish" },
        { text: "日本語", value: "Japanese" }, { text: "Italiano", value: "Italian" },
        { text: "Français", value: "French" }, { text: "한국어", value: "Korean" },
        { text: "简体中文", value: "ChineseSimp" }, { text: "繁體中文", value: "ChineseTrad" }]
    property string current: mLanguageSignal.languageStr

    signal chosen()

    title: qsTr("Language")
    width: 160
    height: column.height + 16
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: appTheme.c1_8

    function changeLanguage(row) {
        var value = languages[row].value
        if (value !== CommonUtils.getGlobalLanguage())
            mLanguageSignal.setLanguage(value)
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: appTheme.c1_8
        border.color: appTheme.c1_6
    }
    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        Repeater {
            model: languageMenu.languages
            MenuRow {
                width: column.width
                text: modelData.text
                textColor: modelData.value === languageMenu.current ? appTheme.c2_1 : appTheme.c1_2
                onClicked: {
                    languageMenu.chosen()
                    languageMenu.changeLanguage(index)
                }
            }
        }
    }
}
