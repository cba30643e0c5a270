import QtQuick 2.15
import "../../../utils/Enum.js" as ENUM

// The "special_effect" part: the sliders and the filter write their members
// into a copy of the part read from the file's settings.
VideoEditorEffectPageForm {
    id: effectLogic

    property var value: ({})
    property bool loading: false
    readonly property var filterNames: Object.keys(ENUM.VIDEO_EDITOR_EFFECT_FILTERS)

    signal edited(var value)

    function load(part) {
        loading = true
        value = part ? JSON.parse(JSON.stringify(part)) : {}
        brightnessSlider.value = value.brightness || 0
        contrastSlider.value = value.contrast || 0
        saturationSlider.value = value.saturation || 0
        whiteBalanceSlider.value = value.white_balance || 0
        sharpnessSlider.value = value.sharpness || 0
        noiseSlider.value = value.noise || 0
        filterBox.currentIndex = Math.max(0, filterNames.indexOf(nameOfFilter(value.filter || 0)))
        loading = false
    }

    function nameOfFilter(number) {
        for (var i = 0; i < filterNames.length; ++i) {
            if (ENUM.VIDEO_EDITOR_EFFECT_FILTERS[filterNames[i]] === number)
                return filterNames[i]
        }
        return "None"
    }

    function change(key, number) {
        if (loading || value[key] === number)
            return
        var next = JSON.parse(JSON.stringify(value))
        next[key] = number
        value = next
        edited(value)
    }

    filterBox.model: filterNames
    filterBox.textContext: "Enum"
    brightnessSlider.onMoved: change("brightness", Math.round(brightnessSlider.value))
    contrastSlider.onMoved: change("contrast", Math.round(contrastSlider.value))
    saturationSlider.onMoved: change("saturation", Math.round(saturationSlider.value))
    whiteBalanceSlider.onMoved: change("white_balance", Math.round(whiteBalanceSlider.value))
    sharpnessSlider.onMoved: change("sharpness", Math.round(sharpnessSlider.value))
    noiseSlider.onMoved: change("noise", Math.round(noiseSlider.value))
    filterBox.onActivated: change("filter", ENUM.VIDEO_EDITOR_EFFECT_FILTERS[filterNames[index]])
    resetButton.onClicked: {
        var next = JSON.parse(JSON.stringify(value))
        var keys = ["brightness", "contrast", "saturation", "white_balance", "sharpness", "noise", "filter"]
        for (var i = 0; i < keys.length; ++i)
            next[keys[i]] = 0
        load(next)
        edited(value)
    }
}
