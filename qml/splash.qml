import QtQuick 2.15
import QtQuick.Window 2.15
import Toou2D 1.0
import "dialog"

// The first document: the splash alone, so that its first frame waits only
// for itself. The program's own start and main.qml follow that frame. What
// the splash's texts read of the main document (the palette, the faces,
// the language) is declared here under the same names.
SplashScreenDialog {
    id: splashScreenDialog
    objectName: "splashScreenDialog"
    // Decoded while the program starts.
    picture: "image://splash/picture"

    // Only the colour the splash shows; main.qml's world loads the same
    // theme again with the whole palette.
    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
    }
    FontLoader { id: harmonyos_sans_bold; source: "qrc:/fonts/HARMONYOS_SANS_BOLD.TTF" }
    FontLoader { id: harmonyos_sans_regular; source: "qrc:/fonts/HARMONYOS_SANS_REGULAR.TTF" }
    // The language the start loaded; it cannot change while the splash shows.
    QtObject {
        id: mLanguageSignal
        property string languageStr: typeof startLanguage !== "undefined" ? startLanguage : "English"
    }

    // Outside the designated area the start shows its error instead.
    Component.onCompleted: {
        if (!qmlUtils.isInternationalVersion() && !qmlUtils.isChinaUser())
            return
        startInitialization()
        x = Screen.virtualX + (Screen.width - width) / 2
        y = Screen.virtualY + (Screen.height - height) / 2
        show()
    }
}
