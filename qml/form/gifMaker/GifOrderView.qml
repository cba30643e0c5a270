import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"
import "GifMaker.js" as GifMaker

// The pictures of a GIF in play order: ten 55-pixel pictures to a row, an add
// cell last while there is room; click, Ctrl+click and Shift+click select,
// Delete removes the selection, and dragging moves the selection as one
// block.
FocusScope {
    id: strip

    readonly property int maxCount: GifMaker.MAX_PICTURES
    readonly property int cellSize: 63
    readonly property int pictureSize: 55
    property alias model: pictures
    // The selected items with their places, in strip order.
    property var selectList: []
    property int selectCount: 0
    property int anchorIndex: -1
    property bool dragging: false
    property string draggedId: ""
    // The selection in its order before the drag, and the pictures taken
    // out of the strip for it with their former places.
    property var dragSelection: []
    property var takenOut: []
    property var orderBefore: []
    property int dropIndex: -1

    signal addClicked()
    signal reordered()
    signal countChanged()
    signal selectionChanged()

    implicitWidth: cellSize * 10
    implicitHeight: cellSize * Math.ceil(pictures.count / 10)

    Accessible.role: Accessible.List
    Accessible.name: qsTr("Play Order")

    ListModel { id: pictures }

    function getItemCount() {
        return hasAddCell() ? pictures.count - 1 : pictures.count
    }

    function hasAddCell() {
        return pictures.count > 0 && pictures.get(pictures.count - 1).id === "add"
    }

    function getData(index) {
        return index >= 0 && index < getItemCount() ? pictures.get(index) : null
    }

    function paths() {
        var list = []
        for (var i = 0; i < getItemCount(); ++i)
            list.push(pictures.get(i).path)
        return list
    }

    function ids() {
        var list = []
        for (var i = 0; i < getItemCount(); ++i)
            list.push(pictures.get(i).id)
        return list
    }

    // The add cell stays last while there is room, and goes at 30 pictures.
    function placeAddCell() {
        var room = getItemCount() < maxCount
        if (room && !hasAddCell())
            pictures.append({ id: "add", path: "", selected: false, source: "" })
        else if (!room && hasAddCell())
            pictures.remove(pictures.count - 1)
    }

    // False when the strip is full.
    function add(item) {
        if (getItemCount() >= maxCount)
            return false
        var row = {
            id: item.id || GifMaker.randomId(),
            path: item.path,
            selected: !!item.selected,
            source: item.source || ("file://" + item.path)
        }
        pictures.insert(getItemCount(), row)
        placeAddCell()
        updateSelection()
        countChanged()
        return true
    }

    function clear() {
        pictures.clear()
        anchorIndex = -1
        placeAddCell()
        updateSelection()
        countChanged()
    }

    function deleteSelect() {
        var removed = false
        for (var i = getItemCount() - 1; i >= 0; --i) {
            if (pictures.get(i).selected) {
                pictures.remove(i)
                removed = true
            }
        }
        if (!removed)
            return
        anchorIndex = -1
        placeAddCell()
        updateSelection()
        countChanged()
    }

    function updateSelection() {
        var list = []
        for (var i = 0; i < getItemCount(); ++i) {
            if (pictures.get(i).selected)
                list.push({ item: pictures.get(i), order: i })
        }
        selectList = list
        selectCount = list.length
        selectionChanged()
    }

    function selectedFlags() {
        var flags = []
        for (var i = 0; i < getItemCount(); ++i)
            flags.push(pictures.get(i).selected)
        return flags
    }

    function applyFlags(flags) {
        for (var i = 0; i < flags.length; ++i) {
            if (pictures.get(i).selected !== flags[i])
                pictures.setProperty(i, "selected", flags[i])
        }
        updateSelection()
    }

    function clickAt(index, modifiers) {
        if (index < 0 || index >= getItemCount()) {
            applyFlags(selectedFlags().map(function () { return false }))
            return
        }
        var ctrl = (modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0
        var shift = (modifiers & Qt.ShiftModifier) !== 0
        applyFlags(GifMaker.clickSelection(selectedFlags(), index, anchorIndex, ctrl, shift))
        if (!shift)
            anchorIndex = index
    }

    function indexOfId(id) {
        for (var i = 0; i < pictures.count; ++i) {
            if (pictures.get(i).id === id)
                return i
        }
        return -1
    }

    // A drag from picture `index`: an unselected picture is selected alone;
    // the other selected pictures leave the strip until the drop.
    function beginDrag(index) {
        if (index < 0 || index >= getItemCount())
            return false
        orderBefore = ids()
        if (!pictures.get(index).selected) {
            applyFlags(selectedFlags().map(function (s, i) { return i === index }))
            anchorIndex = index
        }
        draggedId = pictures.get(index).id
        var selection = []
        var taken = []
        for (var i = 0; i < getItemCount(); ++i) {
            var row = pictures.get(i)
            if (row.selected) {
                selection.push(row.id)
                if (row.id !== draggedId)
                    taken.push({ id: row.id, path: row.path, selected: true, source: row.source, order: i })
            }
        }
        for (var j = getItemCount() - 1; j >= 0; --j) {
            if (pictures.get(j).selected && pictures.get(j).id !== draggedId)
                pictures.remove(j)
        }
        dragSelection = selection
        takenOut = taken
        dragging = true
        dropIndex = indexOfId(draggedId)
        return true
    }

    // The dragged picture moves into the cell under the pointer; the add
    // cell is never a target.
    function dragOver(index) {
        if (!dragging || index < 0)
            return
        var target = Math.min(index, getItemCount() - 1)
        var from = indexOfId(draggedId)
        if (from >= 0 && target !== from)
            pictures.move(from, target, 1)
        dropIndex = target
    }

    function endDrag() {
        if (!dragging)
            return
        var at = indexOfId(draggedId)
        var rows = {}
        for (var i = 0; i < takenOut.length; ++i)
            rows[takenOut[i].id] = takenOut[i]
        var insertAt = at
        for (var k = 0; k < dragSelection.length; ++k) {
            var id = dragSelection[k]
            if (id === draggedId) {
                var now = indexOfId(draggedId)
                if (now !== insertAt)
                    pictures.move(now, insertAt, 1)
            } else {
                var row = rows[id]
                pictures.insert(insertAt, { id: row.id, path: row.path, selected: true, source: row.source })
            }
            ++insertAt
        }
        finishDrag()
    }

    // The taken-out pictures back where they were, nothing moved.
    function cancelDrag() {
        if (!dragging)
            return
        var from = indexOfId(draggedId)
        var home = orderBefore.indexOf(draggedId)
        if (from >= 0 && home >= 0 && from !== home)
            pictures.move(from, Math.min(home, getItemCount() - 1), 1)
        var taken = takenOut.slice().sort(function (a, b) { return a.order - b.order })
        for (var i = 0; i < taken.length; ++i)
            pictures.insert(Math.min(taken[i].order, getItemCount()),
                            { id: taken[i].id, path: taken[i].path, selected: true, source: taken[i].source })
        finishDrag()
    }

    function finishDrag() {
        dragging = false
        takenOut = []
        dragSelection = []
        dropIndex = -1
        updateSelection()
        if (JSON.stringify(ids()) !== JSON.stringify(orderBefore))
            reordered()
    }

    Keys.onDeletePressed: deleteSelect()
    Keys.onPressed: {
        if (event.key === Qt.Key_Backspace) {
            deleteSelect()
            event.accepted = true
        }
    }

    GridView {
        id: grid
        anchors.fill: parent
        cellWidth: strip.cellSize
        cellHeight: strip.cellSize
        interactive: false
        model: pictures

        delegate: Item {
            width: strip.cellSize
            height: strip.cellSize
            readonly property bool isAdd: model.id === "add"

            Rectangle {
                visible: !isAdd
                x: 8
                y: 8
                width: strip.pictureSize
                height: strip.pictureSize
                radius: 4
                color: "#EBF1F5"
                clip: true
                Image {
                    anchors.fill: parent
                    source: isAdd ? "" : model.source
                    sourceSize: Qt.size(110, 110)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: "transparent"
                    border.width: 2
                    border.color: "#7965FF"
                    visible: model.selected
                }
                Accessible.role: Accessible.ListItem
                Accessible.name: String(model.path).substring(String(model.path).lastIndexOf("/") + 1)
                Accessible.selected: model.selected
            }

            Rectangle {
                id: addCell
                visible: isAdd
                x: 8
                y: 8
                width: strip.pictureSize
                height: strip.pictureSize
                radius: 4
                color: addArea.containsMouse ? "#F4F5FF" : "#FAFBFC"
                border.width: 1
                border.color: "#D1D6FF"
                Image {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    sourceSize: Qt.size(20, 20)
                    source: "qrc:/images/gif_maker/add.svg"
                }
                MouseArea {
                    id: addArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: isAdd
                    cursorShape: Qt.PointingHandCursor
                    onClicked: strip.addClicked()
                }
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Add Pictures")
                Accessible.onPressAction: strip.addClicked()
            }
        }
    }

    // One area for clicks and drags over the pictures; the add cell keeps
    // its own clicks.
    MouseArea {
        id: pointer
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        property point pressPoint
        property int pressIndex: -1
        property int pressModifiers: 0

        // The cell under a point, -1 on the empty area.
        function cellAt(x, y) {
            if (x < 0 || y < 0 || x >= strip.cellSize * 10)
                return -1
            var index = Math.floor(y / strip.cellSize) * 10 + Math.floor(x / strip.cellSize)
            return index < pictures.count ? index : -1
        }

        function pictureAt(x, y) {
            var index = cellAt(x, y)
            return index < strip.getItemCount() ? index : -1
        }

        onPressed: {
            strip.forceActiveFocus()
            pressPoint = Qt.point(mouse.x, mouse.y)
            pressIndex = pictureAt(mouse.x, mouse.y)
            pressModifiers = mouse.modifiers
            var cell = cellAt(mouse.x, mouse.y)
            if (cell >= 0 && pictures.get(cell).id === "add")
                mouse.accepted = false
        }
        onPositionChanged: {
            if (!strip.dragging) {
                if (pressIndex < 0 || Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y) < 6)
                    return
                strip.beginDrag(pressIndex)
            }
            var cell = cellAt(Math.max(0, Math.min(mouse.x, width - 1)), Math.max(0, Math.min(mouse.y, height - 1)))
            if (cell >= 0)
                strip.dragOver(cell)
        }
        onReleased: {
            if (strip.dragging)
                strip.endDrag()
            else
                strip.clickAt(pictureAt(mouse.x, mouse.y), pressModifiers)
        }
        onCanceled: strip.cancelDrag()
    }

    Rectangle {
        visible: strip.dragging && strip.dropIndex >= 0
        readonly property var place: GifMaker.dropLine(Math.max(strip.dropIndex, 0))
        x: place.x
        y: place.y
        width: 2
        height: strip.pictureSize
        color: "#7965FF"
    }
}
