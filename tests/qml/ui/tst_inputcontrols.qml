import QtQuick 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/widget"
import "../../../qml/convertBaseUI"

// The controls that take input: time fields, text fields, tabs, switches,
// the colour swatch, the window drag, the crop frame and the tips.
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
    QtObject {
        id: qmlUtils
        property var asked: []
        property string answer: ""
        function selectColor(current, title) {
            asked.push(current + "|" + title)
            return answer === "" ? current : answer
        }
    }

    Component { id: timeBoxComponent; TimeBox {} }
    Component { id: fieldComponent; ETextField {} }
    Component { id: areaComponent; ETextArea { width: 200; height: 80 } }
    Component { id: tabbarComponent; ETabbar { model: ["Converting", "Finished"] } }
    Component { id: colorComponent; ColorSelector { pickColor: "#112233"; pickerTitle: "Text colour" } }
    Component { id: dragComponent; DragArea { width: 100; height: 40 } }
    Component { id: frameComponent; MResizeableRectangle { x: 100; y: 100; width: 200; height: 100 } }
    Component { id: configButtonComponent; EConfigButton { text: "Merge" } }
    Component { id: progressComponent; MProgressLayout {} }
    Component { id: rowComponent; ProgressLinearItem { width: 400; height: 80 } }
    Component { id: thumbnailComponent; ItemThumbnail {} }
    Component { id: watermarkComponent; WaterMaker { text: "Mark" } }
    Component { id: boxComponent; Item { width: 300; height: 200 } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: tipsComponent; EToolTips {} }

    TestCase {
        id: testCase
        name: "InputControls"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function test_timeBox_data() {
            return [
                { tag: "plain", rate: 25, set: [1, 2, 3, 4], shown: ["01", "02", "03", "04"], ms: 3723160 },
                { tag: "clamped", rate: 25, set: [120, 75, -3, 40], shown: ["99", "59", "00", "24"], ms: 359940960 },
                { tag: "ntsc frames", rate: 29.97, set: [0, 0, 1, 29], shown: ["00", "00", "01", "29"], ms: 1968 },
                { tag: "text numbers", rate: 25, set: ["2", "5", "7.9", "x"], shown: ["02", "05", "07", "00"], ms: 7507000 }
            ]
        }
        function test_timeBox(data) {
            var box = createTemporaryObject(timeBoxComponent, root, { frameRate: data.rate })
            box.setTime(data.set[0], data.set[1], data.set[2], data.set[3])
            var shown = []
            for (var i = 0; i < box.children.length; ++i) {
                if (box.children[i].hasOwnProperty("maximum"))
                    shown.push(box.children[i].text)
            }
            compare(shown, data.shown)
            compare(box.getTimeFrame(), data.ms)
        }

        function test_timeBoxTakesTypedDigitsOnly() {
            var box = createTemporaryObject(timeBoxComponent, root)
            var changed = spy(box, "timeChanged")
            var minutes = box.children[2]
            minutes.forceActiveFocus()
            verify(box.timeFocus)
            minutes.selectAll()
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_5)
            compare(minutes.text, "45")
            verify(changed.count >= 2)
            minutes.selectAll()
            keyClick(Qt.Key_9)
            keyClick(Qt.Key_9)
            compare(minutes.text, "59", "minutes stop at 59")
            box.clearFocus()
            verify(!box.timeFocus)
        }

        function test_enterConfirms() {
            var field = createTemporaryObject(fieldComponent, root)
            var confirmed = spy(field, "confirm")
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(confirmed.count, 2)
            compare(field.text, "a")

            var area = createTemporaryObject(areaComponent, root)
            var areaConfirmed = spy(area, "confirm")
            area.forceActiveFocus()
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_Return)
            compare(areaConfirmed.count, 1)
            compare(area.text, "b\nc")
        }

        function test_tabsSwitchAndMarkNews() {
            var tabs = createTemporaryObject(tabbarComponent, root)
            compare(tabs.currentIndex, 0)
            var row = tabs.children[0]
            var first = row.children[0]
            var second = row.children[1]
            // each tab is its text (at least 100) plus 32
            compare(first.width, 132)
            mouseClick(second)
            compare(tabs.currentIndex, 1)
            verify(second.Accessible.selected)
            compare(second.children[0].textColor, "#7965ff")
            compare(first.children[0].textColor, "#878daa")
            tabs.dot = true
            verify(second.children[1].visible)
            verify(!first.children[1].visible)
            tabs.updateIndex(0)
            compare(tabs.currentIndex, 0)
        }

        function test_colorSelectorKeepsTheChosenColour() {
            var selector = createTemporaryObject(colorComponent, root)
            var picked = spy(selector, "colorPicked")
            qmlUtils.answer = ""
            mouseClick(selector)
            compare(String(selector.pickColor), "#112233", "a cancelled choice keeps the colour")
            compare(picked.count, 0)
            qmlUtils.answer = "#aabbcc"
            mouseClick(selector)
            compare(String(selector.pickColor), "#aabbcc")
            compare(picked.count, 1)
            compare(qmlUtils.asked, ["#112233|Text colour", "#112233|Text colour"])
        }

        function test_dragAreaMovesItsWindow() {
            var target = { x: 500, y: 300 }
            var area = createTemporaryObject(dragComponent, root, { root: target })
            mousePress(area, 10, 10)
            mouseMove(area, 40, 25)
            mouseRelease(area, 40, 25)
            compare(target.x, 530)
            compare(target.y, 315)
            mousePress(area, 10, 10, Qt.RightButton)
            mouseMove(area, 60, 60)
            mouseRelease(area, 60, 60, Qt.RightButton)
            compare(target.x, 530, "the right button does not drag")
        }

        function test_cropFrameKeepsItsLimitsAndRatio_data() {
            return [
                { tag: "right handle grows", dir: "rightmiddle", ratio: [0, 0], to: [100, 100, 350, 200], rect: [100, 100, 250, 100] },
                { tag: "not past the parent", dir: "rightbottom", ratio: [0, 0], to: [100, 100, 900, 900], rect: [100, 100, 700, 500] },
                { tag: "not below the minimum", dir: "lefttop", ratio: [0, 0], to: [295, 195, 300, 200], rect: [276, 176, 24, 24] },
                { tag: "16:9 from the corner", dir: "rightbottom", ratio: [16, 9], to: [100, 100, 420, 400], rect: [100, 100, 320, 180] },
                { tag: "ratio from the top edge", dir: "middletop", ratio: [2, 1], to: [100, 50, 300, 200], rect: [100, 50, 300, 150] },
                { tag: "ratio within the parent", dir: "rightbottom", ratio: [1, 1], to: [100, 100, 900, 900], rect: [100, 100, 500, 500] }
            ]
        }
        function test_cropFrameKeepsItsLimitsAndRatio(data) {
            var box = createTemporaryObject(boxComponent, root, { width: 800, height: 600 })
            var frame = frameComponent.createObject(box, { ratioL: data.ratio[0], ratioR: data.ratio[1] })
            var changed = spy(frame, "rectChanged")
            frame.resizeTo(data.dir, data.to[0], data.to[1], data.to[2], data.to[3])
            compare([Math.round(frame.x), Math.round(frame.y), Math.round(frame.width), Math.round(frame.height)], data.rect)
            compare(changed.signalArguments[0][0], data.dir)
        }

        function test_cropHandleDrag() {
            var box = createTemporaryObject(boxComponent, root, { width: 800, height: 600 })
            var frame = frameComponent.createObject(box)
            var handle = findChild(frame, "rightbottom")
            mousePress(handle, 5, 5)
            mouseMove(handle, 55, 25)
            mouseRelease(handle, 55, 25)
            compare(frame.width, 250)
            compare(frame.height, 120)
            compare(frame.x, 100)
        }

        function test_configButtonChecksUnlessAButton() {
            var button = createTemporaryObject(configButtonComponent, root)
            mouseClick(button)
            verify(button.checked)
            compare(button.state, "active")
            compare(button.Accessible.role, Accessible.CheckBox)
            button.type = "button"
            compare(button.state, "normal")
            var clicked = spy(button, "clicked")
            button.checked = false
            mouseClick(button)
            verify(!button.checked)
            compare(clicked.count, 1)
            button.enabled = false
            compare(button.opacity, 0.5)
        }

        function test_totalProgress() {
            var progress = createTemporaryObject(progressComponent, root, { totalPercent: "33.333", currentIndex: 2, total: 5 })
            compare(progress.children[1].text, "33.33%")
            compare(progress.children[2].text, "2/5")
            progress.totalPercent = 140
            compare(progress.children[0].children[0].width, progress.barWidth)
        }

        // A row's fill never leaves the row, and the end runs it to the edge.
        function test_rowFillStaysInsideAndFinishes() {
            var row = createTemporaryObject(rowComponent, root, { percent: 50 })
            var fill = row.children[0]
            compare(fill.width, 200)
            row.percent = 250
            compare(fill.width, 400)
            row.percent = -3
            verify(!fill.visible)
            row.percent = 60
            row.finish()
            verify(row.finishing)
            tryCompare(row, "finishing", false, 3000)
            compare(fill.opacity, 1)
        }

        function test_thumbnailFallsBackToTheMediaPicture() {
            var thumbnail = createTemporaryObject(thumbnailComponent, root, { isVideo: false })
            var picture = thumbnail.children[0]
            tryCompare(picture, "showsDefault", true)
            compare(String(picture.defaultSource), "qrc:/images/common/audio_thumbnail.png")
            thumbnail.source = "file://" + fixtureDir + "/picture_blue_160x120.png"
            tryCompare(picture, "showsDefault", false)
            thumbnail.source = "file:///no/such/picture.png"
            tryCompare(picture, "showsDefault", true)
            var clicked = spy(thumbnail, "clicked")
            mouseClick(thumbnail)
            compare(clicked.count, 1)
            compare(thumbnail.Accessible.name, "Play")
        }

        function test_watermarkStaysInsideItsParent() {
            var box = createTemporaryObject(boxComponent, root, { width: 300, height: 200 })
            var mark = watermarkComponent.createObject(box, { x: 10, y: 10 })
            mouseDrag(mark, 5, 5, 1000, 1000)
            compare(mark.x, box.width - mark.width)
            compare(mark.y, box.height - mark.height)
        }

        function test_tipsArePlacedByTheirConfig() {
            var tips = createTemporaryObject(tipsComponent, root)
            tips.init({ x: 300, y: 100 }, "Hello", 5000)
            verify(tips.visible)
            compare(tips.x, 300 - 16)
            compare(tips.y, 100 + tips.arrowSize)
            tips.init({ x: 300, y: 100, align: "center", type: "bottom" }, "Hello", 5000)
            compare(tips.x, 300 - tips.width / 2)
            compare(tips.y, 100 - tips.height - tips.arrowSize)
            compare(tips.timeout, 5000)
            tips.close()
        }
    }
}
