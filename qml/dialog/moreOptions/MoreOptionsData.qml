import QtQuick 2.15
import "../../utils/QmlAjaqRequest.js" as Commands
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/PresetOptions.js" as PresetOptions

// What the preset browser shows: the presets the settings tool lists for the
// current one, grouped in category tabs and format types, and which of them
// is chosen.
QtObject {
    id: browser

    // The page's current preset and the presets its rows use.
    property string cfgId
    property var keepIds: []

    property var categories: []
    property int categoryIndex: 0
    property int formatTypeIndex: 0
    property int rowIndex: -1

    readonly property var currentCategory: categoryIndex >= 0 && categoryIndex < categories.length
                                           ? categories[categoryIndex] : null
    readonly property var formatTypes: currentCategory ? currentCategory.formatTypes : []
    readonly property var currentFormatType: formatTypeIndex >= 0 && formatTypeIndex < formatTypes.length
                                             ? formatTypes[formatTypeIndex] : null
    readonly property var rows: currentFormatType ? currentFormatType.items : []

    // The tools whose current preset may not be deleted.
    readonly property var presetTools: [CommonUtils.MODULE_TYPE.VIDEO_CONVERTER, CommonUtils.MODULE_TYPE.AUDIO_CONVERTER,
                                        CommonUtils.MODULE_TYPE.AUDIO_EXTRACTOR, CommonUtils.MODULE_TYPE.MERGE]

    signal loaded()

    function clear() {
        categories = []
        categoryIndex = 0
        formatTypeIndex = 0
        rowIndex = -1
    }

    // A failed list leaves the browser empty.
    function load() {
        clear()
        Commands.getVideoCategoryList({ cfg_id: cfgId }, function (result, listData) {
            var tabs = PresetOptions.categories(listData, keepIds)
            var selection = PresetOptions.initialSelection(tabs, listData)
            categories = tabs
            categoryIndex = selection.category
            formatTypeIndex = selection.formatType
            rowIndex = selection.row
            loaded()
        }, null)
    }

    function selectCategory(index) {
        if (index === categoryIndex)
            return
        categoryIndex = index
        formatTypeIndex = 0
        rowIndex = -1
    }

    function selectFormatType(index) {
        if (index === formatTypeIndex)
            return
        formatTypeIndex = index
        rowIndex = -1
    }

    // Deletes a custom preset unless a page uses it; `done(deleted)` follows
    // the settings tool's answer.
    function deletePreset(row, done) {
        var inUse = PresetOptions.globalCfgIds(CommonUtils.getGloablCfgId, presetTools)
        Commands.deleteFormatType({ cfg_id: row.cfgId, global_cfg_id: inUse }, function (result, answer) {
            var deleted = !(answer && Number(answer.status) < 0)
            if (deleted) {
                var shown = currentFormatType ? currentFormatType.items[rowIndex] : null
                var shownFormat = currentFormatType ? currentFormatType.formatTypeId : ""
                categories = PresetOptions.withoutPreset(categories, row.cfgId)
                // The shown format type went with its last preset: the tab
                // shows the one now in its place, or its last.
                if (!currentFormatType || currentFormatType.formatTypeId !== shownFormat)
                    formatTypeIndex = Math.max(0, Math.min(formatTypeIndex, formatTypes.length - 1))
                rowIndex = shown && shown.cfgId !== row.cfgId ? PresetOptions.indexWhere(rows, function (item) {
                    return item.cfgId === shown.cfgId
                }) : -1
            }
            if (done)
                done(deleted)
        }, function () {
            if (done)
                done(false)
        })
    }
}
