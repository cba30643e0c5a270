// The face of the interface's text in the languages written in Han, kana or
// Hangul: each its own regional form of the shared characters (a Japanese 直
// is not a Chinese one), from the system's Noto Sans CJK. The Latin languages
// keep the bundled faces.
.pragma library

var cjkFamilies = {
    "Japanese": "Noto Sans CJK JP",
    "Korean": "Noto Sans CJK KR",
    "ChineseSimp": "Noto Sans CJK SC",
    "ChineseTrad": "Noto Sans CJK TC"
}

// The family for the interface language, or "" for a Latin language.
function cjkFamily(language) {
    return cjkFamilies.hasOwnProperty(language) ? cjkFamilies[language] : ""
}
