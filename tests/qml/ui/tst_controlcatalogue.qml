import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/widget"
import "../../../qml/convertBaseUI"

// Every control the screens may use loads and builds, and what a user acts
// on says what it is to a screen reader; the lists and menus keep their
// row sizes.
Item {
    id: root
    width: 800
    height: 600

    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
        property color c1_6: "#EBF1F5"
    }

    Component { id: comboComponent; EComboBox { model: ["a", "b", "c", "d", "e", "f", "g", "h"]; maxShowCount: 4 } }
    Component {
        id: spinnerComponent
        Spinner {
            textRole: "text"
            valueRole: "value"
            model: [{ text: "Low", value: 1 }, { text: "High", value: 3 }]
        }
    }
    Component {
        id: menuComponent
        MMenu {
            menuItemHeight: 40
            Action { text: "Rename" }
            Action { text: "Delete" }
        }
    }

    Component { id: rulerComponent; TimeScaleLine { width: 800 } }
    Component { id: trimComponent; MTrimRangeSlider { width: 400 } }
    Component { id: clipComponent; Item { width: 1000; height: 48; EditorOperateItem { duration: 10000 } } }

    TestCase {
        name: "ControlCatalogue"
        when: windowShown

        function test_everyControlBuilds_data() {
            var files = {
                "widget": ["MTextView", "MImage", "MRoundRectangle", "MRoundImage", "MMask", "MLanguage", "Toast",
                           "EButton", "RoundButton", "ELineGradientButton", "EIconButton", "MButton", "MToolBarButton",
                           "ETabbar", "EComboBox", "ETitleComboBox", "Spinner", "InputBox", "ETextField", "ETextArea",
                           "TimeBox", "RadioBox", "Toggle", "ECheckBox", "SimpleSlider", "MSliderVE", "EToolTips",
                           "MToolTip", "EMenu", "EMenuItem", "EMenuSeparator", "MMenu", "EPopup", "DragArea",
                           "ColorSelector", "WaterMaker", "ActionButton", "RoundShape", "MDotRectangle",
                           "EDashedRectangle", "MSideMenuItem", "MResizeableRectangle", "MStateButton", "MSlider",
                           "MTextView2", "MRadioButton", "MTextField", "MCheckBox", "MComBox", "MMouseArea"],
                "widget2": ["ImageArea", "ImageButton"],
                "object": ["ButtonStyle", "ImageStyle", "SpinnerStyle", "Corners"],
                "convertBaseUI": ["AddFilesPageForm.ui", "ProgressLinearItem", "ItemThumbnail", "IconText",
                                  "MProgressLayout", "EConfigButton", "TextViewWithTips", "TimeScaleLine",
                                  "MTrimRangeSlider", "EditorOperateItem"]
            }
            var rows = []
            for (var folder in files)
                for (var i = 0; i < files[folder].length; ++i)
                    rows.push({ tag: folder + "/" + files[folder][i], url: "../../../qml/" + folder + "/" + files[folder][i] + ".qml" })
            return rows
        }
        function test_everyControlBuilds(data) {
            var component = Qt.createComponent(Qt.resolvedUrl(data.url))
            compare(component.status, Component.Ready, component.errorString())
            var object = component.createObject(root)
            verify(object !== null, data.tag)
            object.destroy()
        }

        // Buttons are named by their text, icon buttons by their tip.
        function test_whatUsersPressIsNamed_data() {
            return [
                { tag: "EButton", url: "widget/EButton", props: { text: "Add Files" }, role: Accessible.Button, name: "Add Files" },
                { tag: "RoundButton", url: "widget/RoundButton", props: { text: "Later" }, role: Accessible.Button, name: "Later" },
                { tag: "ELineGradientButton", url: "widget/ELineGradientButton", props: { text: "Convert" }, role: Accessible.Button, name: "Convert" },
                { tag: "EIconButton", url: "widget/EIconButton", props: { tips: "Delete" }, role: Accessible.Button, name: "Delete" },
                { tag: "MButton", url: "widget/MButton", props: { buttonText: "Export" }, role: Accessible.Button, name: "Export" },
                { tag: "MToolBarButton", url: "widget/MToolBarButton", props: { tips: "Crop" }, role: Accessible.Button, name: "Crop" },
                { tag: "ImageButton", url: "widget2/ImageButton", props: { tips: "Edit" }, role: Accessible.Button, name: "Edit" },
                { tag: "ActionButton", url: "widget/ActionButton", props: { text: "Open Folder" }, role: Accessible.Button, name: "Open Folder" },
                { tag: "RadioBox", url: "widget/RadioBox", props: { text: "High" }, role: Accessible.RadioButton, name: "High" },
                { tag: "ECheckBox", url: "widget/ECheckBox", props: { text: "Audio" }, role: Accessible.CheckBox, name: "Audio" },
                { tag: "Toggle", url: "widget/Toggle", props: { text: "GPU" }, role: Accessible.CheckBox, name: "GPU" },
                { tag: "MSliderVE", url: "widget/MSliderVE", props: { tips: "Volume" }, role: Accessible.Slider, name: "Volume" },
                { tag: "MStateButton", url: "widget/MStateButton", props: { tips: "Bold" }, role: Accessible.Button, name: "Bold" },
                { tag: "EConfigButton", url: "convertBaseUI/EConfigButton", props: { text: "Merge", type: "button" }, role: Accessible.Button, name: "Merge" }
            ]
        }
        function test_whatUsersPressIsNamed(data) {
            var component = Qt.createComponent(Qt.resolvedUrl("../../../qml/" + data.url + ".qml"))
            var object = createTemporaryObject(component, root, data.props)
            compare(object.Accessible.role, data.role)
            compare(object.Accessible.name, data.name)
        }

        function test_comboListShowsItsRowsThenScrolls() {
            var combo = createTemporaryObject(comboComponent, root)
            combo.popup.open()
            compare(combo.popup.height, 4 * combo.countHeight + 2 * combo.popup.padding)
            combo.maxShowCount = 10
            compare(combo.popup.height, 8 * combo.countHeight + 2 * combo.popup.padding)
            combo.popup.close()
        }

        function test_spinnerTakesItsStyle() {
            var spinner = createTemporaryObject(spinnerComponent, root)
            spinner.style.itemHeight = 40
            compare(spinner.listHeight, 80)
            compare(spinner.displayText, "Low")
            spinner.currentIndex = 1
            compare(spinner.currentValue, 3)
        }

        // The ruler labels every fifth tick, at least 80 pixels apart.
        function test_timeRulerSteps_data() {
            return [
                { tag: "10 s", duration: 10000, step: 200, ticks: 51 },
                { tag: "2 min", duration: 120000, step: 5000, ticks: 25 },
                { tag: "3 h", duration: 3 * 3600000, step: 300000, ticks: 37 }
            ]
        }
        function test_timeRulerSteps(data) {
            var ruler = createTemporaryObject(rulerComponent, root, { duration: data.duration })
            compare(ruler.step, data.step)
            compare(ruler.tickCount, data.ticks)
            verify(ruler.xOfTime(5 * ruler.step) >= 80)
            compare(ruler.timeOfX(400), data.duration / 2)
            compare(ruler.timeOfX(-5), 0)
        }

        function test_trimAndClip() {
            var trim = createTemporaryObject(trimComponent, root, { duration: 8000 })
            compare([trim.startTime, trim.endTime], [0, 8000])
            trim.setValues(1000, 3000)
            compare([trim.startTime, trim.endTime], [1000, 3000])
            var timeline = createTemporaryObject(clipComponent, root)
            var clip = timeline.children[0]
            clip.start = 2000
            clip.end = 5000
            compare([clip.x, clip.width], [200, 300])
            compare(clip.Accessible.name, "00:00:02 - 00:00:05")
        }

        function test_menuRowsTakeTheMenusSize() {
            var menu = createTemporaryObject(menuComponent, root)
            menu.open()
            compare(menu.count, 2)
            compare(menu.itemAt(0).height, 40)
            compare(menu.itemAt(1).Accessible.name, "Delete")
            compare(menu.itemAt(0).width, menu.menuItemWidth)
            menu.close()
        }
    }
}
