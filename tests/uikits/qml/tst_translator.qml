import QtQuick 2.12
import QtTest 1.2
import "../../../qml/utils/CommonUtils.js" as CommonUtils
import "../../../qml/utils/Constant.js" as Constant
import "../../../qml/widget"

// The translator as the language menu drives it: texts of any file follow
// the shared translations at once.
TestCase {
    id: testCase
    name: "Translator"

    Text { id: cancel; text: qsTr("Cancel") }
    Text { id: menuEntry; text: qsTr("Check for Updates") }
    Text { id: ownText; text: qsTr("A text nobody translated") }
    // Lists of the script libraries, shown through bindings as the screens do.
    Text { id: filter; text: CommonUtils.nameFilters("gif_picture")[0] }
    Text { id: formatFilter; text: CommonUtils.nameFilters("audio")[2] }
    // A list box keeps its choice while its rows change language.
    EComboBox { id: qualityBox; model: Constant.QUALITY_LIST_MODEL; textRole: "text"; textContext: "Constant"; currentIndex: 2 }
    SignalSpy { id: changed; target: translator; signalName: "languageChanged" }
    property string announced
    Connections {
        target: translator
        function onLanguageChanged(lang) { testCase.announced = lang }
    }

    function cleanup() {
        translator.loadLanguage("English")
        changed.clear()
    }

    function test_germanShowsAtOnce() {
        translator.loadLanguage("German")
        compare(cancel.text, "Abbrechen")
        compare(menuEntry.text, "Nach Updates suchen")
        compare(ownText.text, "A text nobody translated")
        compare(changed.count, 1)
        compare(announced, "German")
        translator.loadLanguage("English")
        compare(cancel.text, "Cancel")
    }

    function test_everyLanguageOfTheMenuShowsItsOwnTexts_data() {
        return [{ tag: "Japanese", cancel: "キャンセル", menu: "アップデートを確認" },
                { tag: "French", cancel: "Annuler", menu: "Mises à jour" },
                { tag: "Portuguese", cancel: "Cancelar", menu: "Procurar atualizações" },
                { tag: "Spanish", cancel: "Cancelar", menu: "Buscar actualizaciones" },
                { tag: "Italian", cancel: "Annulla", menu: "Verifica aggiornamenti" },
                { tag: "ChineseTrad", cancel: "取消", menu: "檢查更新" },
                { tag: "Korean", cancel: "취소", menu: "업데이트 확인" },
                { tag: "ChineseSimp", cancel: "取消", menu: "检查更新" }]
    }

    function test_everyLanguageOfTheMenuShowsItsOwnTexts(data) {
        translator.loadLanguage(data.tag)
        compare(cancel.text, data.cancel)
        compare(menuEntry.text, data.menu)
        compare(announced, data.tag)
    }

    function test_listsOfTheScriptLibrariesFollowTheLanguage() {
        compare(qualityBox.displayText, "High (Recommended)")
        compare(filter.text, CommonUtils.mediaFormats.gif_picture[0])
        translator.loadLanguage("German")
        compare(filter.text, "Alle unterstützten Formate (*.png *.jpg *.jpeg *.bmp)")
        // A filter named by its format keeps its name.
        compare(formatFilter.text, "WAV files (*.wav)")
        compare(qualityBox.currentIndex, 2)
        compare(qualityBox.displayText, "Hoch (empfohlen)")
        translator.loadLanguage("English")
        compare(filter.text, "All Supported Formats (*.png *.jpg *.jpeg *.bmp)")
        compare(qualityBox.displayText, "High (Recommended)")
    }

    function test_otherNamesFallBackToEnglish_data() {
        return [{ tag: "lower case", lang: "german" }, { tag: "unknown", lang: "Klingon" },
                { tag: "empty", lang: "" }]
    }

    function test_otherNamesFallBackToEnglish(data) {
        translator.loadLanguage("German")
        compare(cancel.text, "Abbrechen")
        translator.loadLanguage(data.lang)
        compare(cancel.text, "Cancel")
        compare(changed.count, 2)
        compare(announced, data.lang)
    }

    function test_theLanguageTable() {
        compare(translator.getLanguageFromString("Korean"), 8)
        compare(translator.getLanguageString(8), "Korean")
        compare(translator.getLanguageString(42), "English")
    }
}
