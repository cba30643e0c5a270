import QtQuick 2.15
import Toou2D 1.0
import "../utils/Faces.js" as Faces

// Text in one of the theme's text styles ("a_0" … "b_20"); the face follows
// the interface language: the language's own CJK face for Japanese, Korean
// and Chinese.
Text {
    id: textView

    property alias theme: textTheme
    property color textColor: typeof appTheme !== "undefined" ? appTheme.c1_2 : "#2E3B4F"
    readonly property string languageStr: typeof mLanguageSignal !== "undefined" && mLanguageSignal
                                          ? mLanguageSignal.languageStr : "English"

    function loaderName(loader, fallback) {
        return loader && loader.name ? loader.name : fallback
    }

    // The family numbers of the theme: 1 the bold face, 11 the display face,
    // any other the regular face.
    function familyFor(family, language) {
        if (family === 11)
            return loaderName(typeof racing_sance_one_regular !== "undefined" ? racing_sance_one_regular : null, "Play")
        var cjk = Faces.cjkFamily(language)
        if (cjk !== "")
            return cjk
        if (family === 1)
            return loaderName(typeof harmonyos_sans_bold !== "undefined" ? harmonyos_sans_bold : null, "Inter")
        return loaderName(typeof harmonyos_sans_regular !== "undefined" ? harmonyos_sans_regular : null, "Inter")
    }

    color: textColor
    font.family: familyFor(textTheme.family, languageStr)
    font.pixelSize: textTheme.px
    font.weight: textTheme.weight
    lineHeightMode: textTheme.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textTheme.lineHeight > 0 ? textTheme.lineHeight : 1.0
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TThemeBinder {
        id: textTheme
        className: "MTextView"
        groupName: "a_4"
        property int px: 14
        property int weight: 50
        property int family: 0
        property int lineHeight: 0
    }
}
