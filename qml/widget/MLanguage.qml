import QtQuick 2.15
import "../utils/CommonUtils.js" as CommonUtils

// The interface language: loads a translation, keeps the choice, and tells
// the screens when the language has changed.
Item {
    id: language

    property string languageStr: "English"

    signal english()
    signal japanese()
    signal german()
    signal french()
    signal portuguese()
    signal spanish()
    signal italian()
    signal chineseTrad()
    signal simplifiedChinese()
    signal korean()
    signal finished()

    readonly property var signalByLanguage: ({
        "English": english, "Japanese": japanese, "German": german, "French": french,
        "Portuguese": portuguese, "Spanish": spanish, "Italian": italian,
        "ChineseTrad": chineseTrad, "ChineseSimp": simplifiedChinese, "Korean": korean
    })

    function setLanguage(lang) {
        load(lang)
        CommonUtils.saveGlobalLanguage(lang)
    }

    // The stored choice, or the installation's language when none is stored.
    function initLanguageSignal() {
        load(CommonUtils.getGlobalLanguage())
    }

    // Without a translator (a test's engine) the language is only announced.
    function load(lang) {
        if (typeof translator !== "undefined" && translator)
            translator.loadLanguage(lang)
        else
            announce(lang)
    }

    function announce(lang) {
        languageStr = lang
        var languageSignal = signalByLanguage[lang]
        if (languageSignal)
            languageSignal()
        finished()
    }

    Connections {
        target: typeof translator !== "undefined" ? translator : null
        function onLanguageChanged(lang) {
            language.announce(lang)
        }
    }
}
