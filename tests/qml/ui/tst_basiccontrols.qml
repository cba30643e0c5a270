import QtQuick 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/widget"
import "../../../qml/dialog/moreOptions"

// The controls every screen and dialog is made of: text styles and faces,
// the language object, the window mask, the toast and the buttons.
Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: testCase
        name: "BasicControls"
        when: windowShown

        T2DWorld {
            id: appTheme
            appThemePaths: ["qrc:/themes/"]
            appStartupTheme: "Light"
            property color c1_2: "#2E3B4F"
            property color c1_3: "#878DAA"
        }
        FontLoader { id: harmonyos_sans_regular; source: "qrc:/fonts/HARMONYOS_SANS_REGULAR.TTF" }
        FontLoader { id: harmonyos_sans_bold; source: "qrc:/fonts/HARMONYOS_SANS_BOLD.TTF" }
        FontLoader { id: racing_sance_one_regular; source: "qrc:/fonts/racing_sance_one_regular.ttf" }

        // The settings the language is kept in.
        QtObject {
            id: configParser
            property var temp: ({})
            function saveTempConfig(key, value, group) { temp[group + "/" + key] = value }
            function getTempConfig(key, fallback, group) {
                var value = temp[group + "/" + key]
                return value === undefined ? fallback : value
            }
        }
        QtObject {
            id: qmlUtils
            function getinstallLange() { return "German" }
        }

        MLanguage { id: mLanguageSignal }
        SignalSpy { id: germanSpy; target: mLanguageSignal; signalName: "german" }
        SignalSpy { id: japaneseSpy; target: mLanguageSignal; signalName: "japanese" }
        SignalSpy { id: finishedSpy; target: mLanguageSignal; signalName: "finished" }
        property var announced: []
        Connections {
            target: mLanguageSignal
            function onJapanese() { testCase.announced.push("japanese:" + mLanguageSignal.languageStr) }
            function onFinished() { testCase.announced.push("finished") }
        }

        Text { id: shared; text: qsTr("Cancel") }

        Component { id: textComponent; MTextView { text: "Sample" } }
        Component { id: textFieldComponent; ETextField { placeholderText: "Sample" } }
        Component { id: buttonComponent; EButton {} }
        Component { id: maskComponent; MMask {} }
        Component { id: toastComponent; Toast {} }
        Component {
            id: clickTarget
            MouseArea {
                property int clicks: 0
                anchors.fill: parent
                onClicked: clicks++
            }
        }
        Component { id: roundRectComponent; MRoundRectangle { width: 40; height: 40; radius: 12; color: "#ff0000" } }
        Component { id: sideMenuComponent; MSideMenuItem { groupName: "gif_maker_sidemenu" } }
        Component { id: roundButtonComponent; RoundButton {} }
        Component { id: iconButtonComponent; EIconButton {} }

        function cleanup() {
            translator.loadLanguage("English")
            configParser.temp = {}
            germanSpy.clear()
            japaneseSpy.clear()
            finishedSpy.clear()
            announced = []
        }

        function test_textStyles_data() {
            return [
                { tag: "a_0", px: 10, weight: Font.Normal, face: "regular", lineHeight: 14 },
                { tag: "a_3", px: 14, weight: Font.Normal, face: "regular", lineHeight: 24 },
                { tag: "a_5", px: 14, weight: Font.Bold, face: "bold", lineHeight: 0 },
                { tag: "a_9", px: 36, weight: Font.Bold, face: "bold", lineHeight: 0 },
                { tag: "b_20", px: 20, weight: Font.Normal, face: "display", lineHeight: 0 }
            ]
        }
        function test_textStyles(data) {
            var text = createTemporaryObject(textComponent, root, { "theme.groupName": data.tag })
            compare(text.font.pixelSize, data.px)
            compare(text.font.weight, data.weight)
            var faces = { regular: harmonyos_sans_regular.name, bold: harmonyos_sans_bold.name,
                          display: racing_sance_one_regular.name }
            compare(text.font.family, faces[data.face])
            if (data.lineHeight > 0) {
                compare(text.lineHeightMode, Text.FixedHeight)
                compare(text.lineHeight, data.lineHeight)
            } else {
                compare(text.lineHeightMode, Text.ProportionalHeight)
            }
            verify(Qt.colorEqual(text.color, "#2E3B4F"))
        }

        // Japanese, Korean and Chinese take their own CJK face, in the labels
        // and in the text fields; the display face stays.
        function test_facesFollowTheLanguage_data() {
            return [{ tag: "Japanese", face: "Noto Sans CJK JP" }, { tag: "Korean", face: "Noto Sans CJK KR" },
                    { tag: "ChineseSimp", face: "Noto Sans CJK SC" }, { tag: "ChineseTrad", face: "Noto Sans CJK TC" }]
        }
        function test_facesFollowTheLanguage(data) {
            var bold = createTemporaryObject(textComponent, root, { "theme.groupName": "a_6" })
            var regular = createTemporaryObject(textComponent, root, { "theme.groupName": "a_4" })
            var display = createTemporaryObject(textComponent, root, { "theme.groupName": "b_1" })
            var field = createTemporaryObject(textFieldComponent, root)
            var latinField = field.font.family
            compare(bold.font.family, harmonyos_sans_bold.name)
            mLanguageSignal.setLanguage(data.tag)
            compare(bold.font.family, data.face)
            compare(regular.font.family, data.face)
            compare(field.font.family, data.face)
            compare(display.font.family, racing_sance_one_regular.name)
            mLanguageSignal.setLanguage("German")
            compare(bold.font.family, harmonyos_sans_bold.name)
            compare(regular.font.family, harmonyos_sans_regular.name)
            compare(field.font.family, latinField)
        }

        function test_setLanguageTranslatesStoresAndAnnounces() {
            mLanguageSignal.setLanguage("German")
            compare(shared.text, "Abbrechen")
            compare(mLanguageSignal.languageStr, "German")
            compare(configParser.temp["common/language"], "German")
            compare(germanSpy.count, 1)
            compare(finishedSpy.count, 1)
            mLanguageSignal.setLanguage("Japanese")
            // the language's own signal comes first, with the new name already set
            compare(announced, ["finished", "japanese:Japanese", "finished"])
            compare(germanSpy.count, 1)
        }

        function test_initAppliesTheStoredLanguageOrTheInstallations() {
            configParser.temp = { "common/language": "Japanese" }
            mLanguageSignal.initLanguageSignal()
            compare(mLanguageSignal.languageStr, "Japanese")
            compare(japaneseSpy.count, 1)
            configParser.temp = {}
            mLanguageSignal.initLanguageSignal()
            compare(mLanguageSignal.languageStr, "German")
            compare(shared.text, "Abbrechen")
        }

        // Two dialogs over each other: the mask stays until both are gone, and
        // while it shows nothing under it takes a click.
        function test_maskCountsItsDialogs() {
            var under = createTemporaryObject(clickTarget, root)
            var mask = createTemporaryObject(maskComponent, root)
            verify(!mask.visible)
            mask.show()
            mask.show()
            mask.hide()
            verify(mask.visible)
            mouseClick(root, 100, 100)
            mouseClick(root, 100, 100, Qt.RightButton)
            compare(under.clicks, 0)
            mask.hide()
            verify(!mask.visible)
            mouseClick(root, 100, 100)
            compare(under.clicks, 1)
            mask.hide()
            mask.show()
            verify(mask.visible, "a spare hide must not eat the next show")
            verify(Qt.colorEqual(mask.color, Qt.rgba(0x2E / 255, 0x3B / 255, 0x4F / 255, 0.4)))
            compare(mask.width, root.width)
        }

        function test_toastShowsCentredAboveTheBottomAndLeaves() {
            var toast = createTemporaryObject(toastComponent, root)
            verify(!toast.visible)
            toast.showToast("Saved", 0)
            compare(toast.duration, 2500)
            verify(toast.visible)
            compare(toast.text, "Saved")
            // short texts still get the 320-pixel line, plus the padding
            compare(toast.width, 320 + 24)
            compare(toast.x, (root.width - toast.width) / 2)
            tryCompare(toast, "bottomOffset", 32)
            compare(toast.y, root.height - toast.height - 32)
            toast.showToast("Again", -5)
            compare(toast.duration, 2500)
            compare(toast.text, "Again")
            compare(toast.opacity, 0, "a new message starts the way in again")
            toast.showToast("Quick", 50)
            compare(toast.duration, 50)
            tryCompare(toast, "visible", false, 3000)
            compare(toast.bottomOffset, 22)
        }

        function test_toastGrowsWithALongText() {
            var toast = createTemporaryObject(toastComponent, root)
            var text = "A long message that is wider than the line a short one gets, by far"
            toast.showToast(text, 1000)
            verify(toast.width > 344, toast.width)
        }

        function test_buttonWidths_data() {
            return [
                { tag: "icon style, short text", group: "a_button", text: "Add", rule: "min" },
                { tag: "plain, long text", group: "d_button", text: "Delete the selected files now", rule: "text" },
                { tag: "theme width", group: "h_button", text: "Add", rule: "fixed96" },
                // A translation longer than the theme's width is not cut.
                { tag: "theme width, longer text", group: "h_button", text: "Delete the selected files now", rule: "text" },
                { tag: "minimum 96", group: "j_button", text: "OK", rule: "min96" }
            ]
        }
        function test_buttonWidths(data) {
            var button = createTemporaryObject(buttonComponent, root, { text: data.text, "theme.groupName": data.group })
            var textWidth = button.visualWidth - (button.hasIcon ? 44 : 32)
            verify(textWidth > 0)
            if (data.rule === "min")
                compare(button.width, 80)
            else if (data.rule === "text")
                compare(button.width, textWidth + 32)
            else if (data.rule === "fixed96")
                compare(button.width, 96)
            else
                compare(button.width, 96)
            compare(button.hasIcon, data.group === "a_button")
        }

        function test_buttonClicksHoversAndRefusesWhenDisabled() {
            var button = createTemporaryObject(buttonComponent, root, { text: "Add Files" })
            var clicked = createTemporaryObject(spyComponent, root, { target: button, signalName: "clicked" })
            compare(button.Accessible.name, "Add Files")
            compare(button.Accessible.role, Accessible.Button)
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(button, "hovered", true)
            mouseClick(button)
            compare(clicked.count, 1)
            button.enabled = false
            compare(button.opacity, 0.5)
            mouseClick(button)
            compare(clicked.count, 1)
            button.width = 300
            button.updateWidth()
            compare(button.width, button.computeWidth)
        }
        Component { id: spyComponent; SignalSpy {} }

        // The corners outside radiusCorners are covered square; offscreen
        // nothing can be grabbed, so the covers are found by their place.
        function squareCorners(rect) {
            var corners = []
            for (var i = 0; i < rect.children.length; ++i) {
                var child = rect.children[i]
                if (child.objectName === "squareCorner" && child.visible)
                    corners.push((child.y === 0 ? "top" : "bottom") + (child.x === 0 ? "Left" : "Right"))
            }
            return corners.sort()
        }
        function test_roundRectangleRoundsOnlyItsCorners_data() {
            return [
                { tag: "all", corners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop | Qt.AlignBottom, square: [] },
                { tag: "top", corners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop, square: ["bottomLeft", "bottomRight"] },
                { tag: "left", corners: Qt.AlignLeft | Qt.AlignTop | Qt.AlignBottom, square: ["bottomRight", "topRight"] },
                { tag: "top right", corners: Qt.AlignRight | Qt.AlignTop,
                  square: ["bottomLeft", "bottomRight", "topLeft"] }
            ]
        }
        function test_roundRectangleRoundsOnlyItsCorners(data) {
            var rect = createTemporaryObject(roundRectComponent, root, { radiusCorners: data.corners })
            compare(squareCorners(rect), data.square)
            rect.radius = 0
            compare(squareCorners(rect), [])
        }

        // A preset editor's label longer than its column, as translations
        // have it, is elided and shows whole while the pointer rests on it;
        // a short one has no tip.
        Component { id: settingRowComponent; SettingRow {} }
        function test_aLongSettingLabelShowsWholeAsATip() {
            var row = createTemporaryObject(settingRowComponent, root, { label: "Fréquence d'échantillonnage" })
            verify(row.labelTruncated)
            mouseMove(row, 20, row.height / 2)
            tryCompare(row, "labelTipShown", true)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(row, "labelTipShown", false)
            row.label = "Titre"
            verify(!row.labelTruncated)
            mouseMove(row, 20, row.height / 2)
            compare(row.labelTipShown, false)
        }

        function test_sideMenuItem() {
            var item = createTemporaryObject(sideMenuComponent, root, { text: "GIF Maker", showDownload: true })
            compare(item.width, 193)
            compare(item.height, 56)
            verify(!item.truncated)
            compare(item.state, "normal")
            mouseMove(item, 20, 20)
            tryCompare(item, "state", "hover")
            item.isActive = true
            compare(item.state, "active")
            compare(item.Accessible.name, "GIF Maker")
            item.text = "A tool name that is far wider than the side menu's column"
            verify(item.truncated)
            item.count = 3
            var badge = findChild(item, "badge")
            verify(badge.visible)
            compare(findChild(badge, "badgeText").text, "+3")
        }

        // The name, and its badge, end before the download mark whenever the
        // mark shows; hidden, the mark leaves the whole width to the name.
        function test_sideMenuNameNeverRunsUnderTheDownloadMark_data() {
            return [
                { tag: "subtitles", text: "Subtitle Generator", count: 0 },
                { tag: "subtitles with badge", text: "Subtitle Generator", count: 12 },
                { tag: "german", text: "Untertitel-Generator", count: 0 },
                { tag: "long", text: "A tool name that is far wider than the side menu's column", count: 3 }
            ]
        }
        function test_sideMenuNameNeverRunsUnderTheDownloadMark(data) {
            var item = createTemporaryObject(sideMenuComponent, root,
                                             { groupName: "subtitle_generator_sidemenu", text: data.text,
                                               count: data.count, showDownload: true })
            var label = findChild(item, "menuText")
            var mark = findChild(item, "downloadMark")
            var badge = findChild(item, "badge")
            var wholeWidth = label.width
            verify(!mark.visible)
            item.isActive = true
            verify(mark.visible)
            var end = data.count > 0 ? badge.x + badge.width : label.x + label.width
            verify(end <= mark.x, data.tag + ": ends at " + end + ", mark at " + mark.x)
            verify(label.width <= wholeWidth)
            if (label.implicitWidth > label.width)
                verify(item.truncated)
        }

        function test_roundButtonStates() {
            var button = createTemporaryObject(roundButtonComponent, root, { type: "minor", text: "Later" })
            compare(button.state, "minor_normal")
            compare(button.border.color, "#ebf1f5")
            mouseMove(button, 10, 10)
            tryCompare(button, "state", "minor_hover")
            compare(button.border.color, "#e1e5ed")
            button.type = "major"
            compare(button.state, "major_hover")
            compare(button.Accessible.name, "Later")
        }

        function test_iconButtonIsNamedByItsTip() {
            var button = createTemporaryObject(iconButtonComponent, root,
                                               { tips: "Close", "theme.groupName": "main_window_close" })
            compare(button.width, 32)
            compare(button.Accessible.name, "Close")
            var clicked = createTemporaryObject(spyComponent, root, { target: button, signalName: "clicked" })
            mouseClick(button)
            compare(clicked.count, 1)
        }
    }

}
