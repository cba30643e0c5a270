import QtQuick 2.15
import QtQuick.Window 2.15

ToolBarForm {
    id: toolBar

    signal miniWindow()
    signal maxWindow()
    signal moreWindow()
    signal colseWindow()
    signal doubleClick()
    signal press()
    signal positionChange()

    property point pressPoint

    function disableMoreWindowsButton() {
        moreButton.enabled = false
    }

    function normalMoreWindowsButton() {
        moreButton.enabled = true
    }

    Connections {
        target: moreButton
        function onClicked() {
            toolBar.moreWindow()
        }
    }
    Connections {
        target: miniButton
        function onClicked() {
            toolBar.miniWindow()
        }
    }
    Connections {
        target: closeButton
        function onClicked() {
            toolBar.colseWindow()
        }
    }

    // Dragging the bar moves the window, unless it is maximised.
    Connections {
        target: dragArea
        function onPressed(mouse) {
            toolBar.pressPoint = Qt.point(mouse.x, mouse.y)
            toolBar.press()
        }
        function onPositionChanged(mouse) {
            if (_root_window_.visibility === Window.Maximized)
                return
            _root_window_.x += mouse.x - toolBar.pressPoint.x
            _root_window_.y += mouse.y - toolBar.pressPoint.y
            toolBar.positionChange()
        }
        function onDoubleClicked() {
            toolBar.doubleClick()
        }
    }
}
