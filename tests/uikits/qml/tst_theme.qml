import QtQuick 2.12
import QtTest 1.2
import Toou2D 1.0

// The theme as the screens use it: a T2DWorld on the root, controls with a
// TThemeBinder of their class.
TestCase {
    id: testCase
    name: "Theme"

    readonly property var testThemes: Qt.resolvedUrl("themes/")

    Component {
        id: worldComponent
        T2DWorld {
            appThemePaths: ["qrc:/themes/"]
            appStartupTheme: "Light"
            mouseAreaCursorShape: Qt.PointingHandCursor
            property color c1_2: "#123456"
            property color c2_1: "#654321"
            property color notInTheTheme: "#010203"
        }
    }
    Component {
        id: buttonComponent
        Rectangle {
            property alias theme: binder
            color: binder.bgColor
            TThemeBinder {
                id: binder
                className: "EButton"
                groupName: "a_button"
                property color textColor: "#010101"
                property color bgColor: "#020202"
                property real hoverOpacity: 0.5
                property int minWidth: 1
                property url icon: ""
                property string textGroup: "none"
            }
        }
    }

    function sameColour(actual, expected) {
        verify(Qt.colorEqual(actual, expected), actual + " is not " + expected)
    }

    function makeWorld(properties) {
        return createTemporaryObject(worldComponent, testCase, properties || {})
    }

    function test_lightThemeGivesTheControlsTheirLook() {
        var world = makeWorld()
        var button = createTemporaryObject(buttonComponent, testCase)
        sameColour(world.c1_2, "#2e3b4f")
        sameColour(world.c2_1, "#7965ff")
        sameColour(world.notInTheTheme, "#010203")
        compare(world.mouseAreaCursorShape, Qt.PointingHandCursor)
        sameColour(button.theme.textColor, "#7965ff")
        sameColour(button.theme.bgColor, "#ffffff")
        sameColour(button.color, "#ffffff")
        compare(button.theme.hoverOpacity, 1)
        compare(button.theme.minWidth, 80)
        compare(String(button.theme.icon), "qrc:/images/compress/add_icon.svg")
        compare(button.theme.textGroup, "a_4")
        compare(world.themeErrors, [])
    }

    function test_theGroupNameChoosesTheStyle() {
        makeWorld()
        var button = createTemporaryObject(buttonComponent, testCase)
        button.theme.groupName = "d_button"
        sameColour(button.theme.textColor, "#ffffff")
        sameColour(button.theme.bgColor, "#7965ff")
        compare(button.theme.hoverOpacity, 0.15)
        // d_button has no icon: the declared value comes back.
        compare(String(button.theme.icon), "")
    }

    function test_switchingTheThemeSwitchesTheColours() {
        var world = makeWorld()
        var button = createTemporaryObject(buttonComponent, testCase)
        world.appThemePaths = [testThemes, "qrc:/themes/"]
        world.appStartupTheme = "Dark"
        sameColour(world.c1_2, "#f0f0f0")
        sameColour(world.c2_1, "#00ff00")
        sameColour(button.theme.textColor, "#112233")
        compare(button.theme.hoverOpacity, 0.25)
        // What the Dark theme leaves out is the control's own value again,
        // not the Light theme's.
        sameColour(button.theme.bgColor, "#020202")
        compare(button.theme.minWidth, 1)
        world.appStartupTheme = "Light"
        sameColour(button.theme.textColor, "#7965ff")
        sameColour(button.theme.bgColor, "#ffffff")
        sameColour(world.c2_1, "#7965ff")
    }

    function test_aBinderMadeAfterTheThemeReadsItAtOnce() {
        makeWorld()
        var button = createTemporaryObject(buttonComponent, testCase)
        sameColour(button.theme.textColor, "#7965ff")
    }

    function test_aMissingThemeKeepsTheBuiltInLookAndSaysSo() {
        var world = makeWorld({ appStartupTheme: "NoSuchTheme" })
        var button = createTemporaryObject(buttonComponent, testCase)
        sameColour(world.c2_1, "#654321")
        sameColour(button.theme.textColor, "#010101")
        compare(button.theme.minWidth, 1)
        compare(world.themeErrors.length, 1)
        verify(world.themeErrors[0].indexOf("theme NoSuchTheme: no main.ini in qrc:/themes/") === 0,
               world.themeErrors[0])
    }

    function test_aDamagedThemeGivesWhatItCanAndSaysWhatIsWrong() {
        var world = makeWorld({ appThemePaths: [testThemes], appStartupTheme: "Damaged" })
        var button = createTemporaryObject(buttonComponent, testCase)
        sameColour(button.theme.textColor, "#abcdef")
        compare(button.theme.minWidth, 99)
        compare(button.theme.hoverOpacity, 0.5)
        sameColour(world.c2_1, "#654321")
        var errors = world.themeErrors.join("\n")
        verify(errors.indexOf("Damaged/EButton.ini:3: not a group, key or comment") >= 0, errors)
        verify(errors.indexOf("Damaged/Gone.ini: cannot be read") >= 0, errors)
        verify(errors.indexOf("the file of class Sneaky is not a file name: ../Dark/EButton.ini") >= 0, errors)
        verify(errors.indexOf("EButton [a_button] hoverOpacity: \"very\" is not a value of type double") >= 0, errors)
        verify(errors.indexOf("palette of theme Damaged c2_1: \"not a colour\" is not a value of type QColor") >= 0,
               errors)
    }

    function test_anUnknownGroupKeepsTheDeclaredValuesAndSaysSo() {
        var world = makeWorld()
        var button = createTemporaryObject(buttonComponent, testCase)
        button.theme.groupName = "z_button"
        sameColour(button.theme.textColor, "#010101")
        compare(String(button.theme.icon), "")
        verify(world.themeErrors.join("\n").indexOf("theme Light: the class EButton has no group [z_button]") >= 0,
               world.themeErrors)
    }
}
