import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../EditorParams.js" as EditorParams

// The "subtitles" part: {subtitle_used, subtitles: [...]}; the style
// controls write the text_attribute of the file in use.
VideoEditorSubtitlePageForm {
    id: subtitleLogic

    property var value: ({ subtitle_used: "", subtitles: [] })
    property bool loading: false
    readonly property int usedIndex: {
        var list = value.subtitles || []
        for (var i = 0; i < list.length; ++i) {
            if (list[i].file_path === value.subtitle_used)
                return i
        }
        return -1
    }

    signal edited(var value)

    function load(part) {
        loading = true
        value = JSON.parse(JSON.stringify(part || {}))
        if (!value.subtitles)
            value.subtitles = []
        if (value.subtitle_used === undefined)
            value.subtitle_used = ""
        show()
        loading = false
    }

    function show() {
        var names = [qsTr("No Subtitle")]
        for (var i = 0; i < value.subtitles.length; ++i)
            names.push(value.subtitles[i].name || value.subtitles[i].file_path)
        subtitleBox.model = names
        subtitleBox.currentIndex = usedIndex + 1
        var used = usedIndex >= 0 ? value.subtitles[usedIndex] : null
        var style = used && used.text_attribute ? used.text_attribute : {}
        sizeSlider.value = style.font_size || 24
        fontColor = style.font_color || "#FFFFFF"
        boldBox.checked = !!style.bold
        italicBox.checked = !!style.italic
        underlineBox.checked = !!style.under_line
        positionSlider.value = used ? (used.font_position || 0) : 0
    }

    function change(write) {
        if (loading)
            return
        var next = JSON.parse(JSON.stringify(value))
        write(next)
        value = next
        edited(value)
    }

    function changeStyle(key, number) {
        if (usedIndex < 0)
            return
        var index = usedIndex
        change(function (next) {
            var subtitle = next.subtitles[index]
            if (!subtitle.text_attribute)
                subtitle.text_attribute = {}
            if (key === "font_position")
                subtitle.font_position = number
            else
                subtitle.text_attribute[key] = number
        })
    }

    subtitleBox.onActivated: change(function (next) {
        next.subtitle_used = index === 0 ? "" : next.subtitles[index - 1].file_path
    })
    sizeSlider.onMoved: changeStyle("font_size", Math.round(sizeSlider.value))
    boldBox.onToggled: changeStyle("bold", boldBox.checked ? 1 : 0)
    italicBox.onToggled: changeStyle("italic", italicBox.checked ? 1 : 0)
    underlineBox.onToggled: changeStyle("under_line", underlineBox.checked ? 1 : 0)
    positionSlider.onMoved: changeStyle("font_position", Math.round(positionSlider.value))
    colorButton.onClicked: {
        var chosen = qmlUtils.selectColor(fontColor, qsTr("Color"))
        if (chosen !== fontColor) {
            fontColor = chosen
            changeStyle("font_color", chosen)
        }
    }
    addSubtitleButton.onClicked: subtitleDialog.open()

    Platform.FileDialog {
        id: subtitleDialog
        title: qsTr("Add Subtitle")
        nameFilters: ["Subtitles (*.srt *.ass *.ssa)"]
        onAccepted: {
            var path = EditorParams.localPath(file)
            var next = JSON.parse(JSON.stringify(subtitleLogic.value))
            next.subtitles.push({ name: path.substring(path.lastIndexOf("/") + 1), file_path: path,
                                  text_attribute: { font_name: "", font_word: "", font_size: 24,
                                                    font_color: "#FFFFFF", italic: 0, under_line: 0, bold: 0,
                                                    font_transparency: 0 },
                                  background_color: "", background_transparency: 0, font_position: 0 })
            next.subtitle_used = path
            subtitleLogic.load(next)
            subtitleLogic.edited(subtitleLogic.value)
        }
    }
}
