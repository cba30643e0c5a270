// What the preset dialogs make of the settings tool's answers: the category
// tabs, format types and preset rows of a "list" answer, and the choices of
// the preset editor.
.pragma library

var PICTURES = "qrc:/images/moreOptions/"

// The category digit (third character of an id) names a tab; "-1" is the
// group of recently used presets, which has no id.
var CATEGORIES = {
    "-1": { name: "Recently", picture: "recent" },
    "0": { name: "Video", picture: "video" },
    "1": { name: "Audio", picture: "audio" },
    "2": { name: "Device", picture: "device" },
    "3": { name: "Web Video", picture: "webVideo" }
}

var AUTO = "AUTO"
var SAME_AS_SOURCE = /^same as source(?=$| \(\d+\)$)/i

function categoryDigit(id) {
    var text = String(id || "")
    return text.length > 2 ? text.charAt(2) : "-1"
}

function asArray(value) {
    return Array.isArray(value) ? value : []
}

// A preset row as the dialog shows it: the answer's fields, with a custom
// preset that a page still uses counted as "2" (not deletable).
function presetRow(item, keepIds) {
    var row = {}
    for (var key in item)
        row[key] = item[key]
    if (row.defaultFormatTemplate === "0" && asArray(keepIds).indexOf(row.cfgId) >= 0)
        row.defaultFormatTemplate = "2"
    return row
}

function category(group, keepIds) {
    var known = CATEGORIES[categoryDigit(group.categroyTypeId)]
    var picture = known ? known.picture : "video"
    var formats = asArray(group.formatTypeList).map(function (format) {
        return {
            formatTypeName: format.formatTypeName,
            formatTypeId: format.formatTypeId,
            categroyTypeId: format.categroyTypeId,
            items: asArray(format.formatTypeItem).map(function (item) { return presetRow(item, keepIds) })
        }
    })
    return {
        name: known ? known.name : String(group.categoryName),
        categroyTypeId: String(group.categroyTypeId || ""),
        normalIcon: PICTURES + picture + "_normal.svg",
        selectIcon: PICTURES + picture + "_select.svg",
        tag: PICTURES + "tag_" + picture + ".svg",
        formatTypes: formats
    }
}

// The tabs of a "list" answer's data, in the answer's order.
function categories(listData, keepIds) {
    if (!listData)
        return []
    return asArray(listData.list).map(function (group) { return category(group, keepIds) })
}

function indexWhere(list, test) {
    for (var i = 0; i < list.length; ++i) {
        if (test(list[i]))
            return i
    }
    return -1
}

// Where the dialog starts: the tab of the current preset's category, its
// format type and its row (-1: no row is current).
function initialSelection(tabs, listData) {
    var selection = { category: 0, formatType: 0, row: -1 }
    if (tabs.length === 0 || !listData)
        return selection
    var tab = indexWhere(tabs, function (c) { return c.categroyTypeId !== "" && c.categroyTypeId === listData.defalutCategroyTypeId })
    if (tab < 0)
        return selection
    selection.category = tab
    var formats = tabs[tab].formatTypes
    var format = indexWhere(formats, function (f) { return f.formatTypeId === listData.defaultFormatTypeId })
    if (format < 0)
        return selection
    selection.formatType = format
    selection.row = indexWhere(formats[format].items, function (item) { return item.cfgId === listData.defaultCfgId })
    return selection
}

// The tabs without the preset: it goes from every format type that lists
// it, the recent group's included. A format type left without presets goes
// too, as the settings tool lists only format types that hold presets.
function withoutPreset(tabs, cfgId) {
    return tabs.map(function (tab) {
        var copy = {}
        for (var key in tab)
            copy[key] = tab[key]
        copy.formatTypes = []
        tab.formatTypes.forEach(function (format) {
            var items = format.items.filter(function (item) { return item.cfgId !== cfgId })
            if (items.length === 0 && format.items.length > 0)
                return
            copy.formatTypes.push({
                formatTypeName: format.formatTypeName,
                formatTypeId: format.formatTypeId,
                categroyTypeId: format.categroyTypeId,
                items: items
            })
        })
        return copy
    })
}

function isDeletable(row) {
    return row.defaultFormatTemplate === "0"
}

// A preset name with its "Same as source" part in the interface language.
function displayName(name, sameAsSource) {
    return String(name).replace(SAME_AS_SOURCE, sameAsSource)
}

// A value of a choice or a row, "AUTO" shown as `smartFit`.
function displayValue(value, smartFit) {
    return String(value).toUpperCase() === AUTO ? smartFit : String(value)
}

// The cfg ids that a delete may not remove besides the rows' presets: the
// tools' current presets.
function globalCfgIds(readCfgId, moduleTypes) {
    var ids = []
    for (var i = 0; i < moduleTypes.length; ++i) {
        var id = readCfgId(moduleTypes[i])
        if (id && ids.indexOf(id) < 0)
            ids.push(id)
    }
    return ids
}

// The entry a list starts on: the value when the list holds it, else
// `preferred` when it does, else the first entry; "" for an empty list.
function choose(list, value, preferred) {
    list = asArray(list)
    if (list.indexOf(value) >= 0)
        return value
    if (preferred !== undefined && list.indexOf(preferred) >= 0)
        return preferred
    return list.length > 0 ? list[0] : ""
}

// One entry per name shown: codes that one name stands for (H264 and B264
// are both "H264/AVC") are offered once, as the chosen code where it is one
// of them, else as the first, at the place of the first.
function distinctByName(list, nameOf, chosen) {
    var kept = []
    var names = []
    asArray(list).forEach(function (code) {
        var name = nameOf(code)
        var at = names.indexOf(name)
        if (at < 0) {
            names.push(name)
            kept.push(code)
        } else if (code === chosen) {
            kept[at] = code
        }
    })
    return kept
}

// The picture size of a resolution text "1920*1080"; null for another text.
function pictureSize(text) {
    var sides = /^\s*(\d+)\s*\*\s*(\d+)\s*$/.exec(String(text))
    return sides ? { width: Number(sides[1]), height: Number(sides[2]) } : null
}

// Resolutions from the largest picture down; "AUTO" stays in front and
// other texts follow the sizes in their own order.
function sortedResolutions(list) {
    list = asArray(list)
    var rank = function (text) {
        if (String(text).toUpperCase() === AUTO)
            return 0
        return pictureSize(text) ? 1 : 2
    }
    return list.map(function (text, index) { return { text: text, index: index } }).sort(function (a, b) {
        var byRank = rank(a.text) - rank(b.text)
        if (byRank !== 0 || rank(a.text) !== 1)
            return byRank !== 0 ? byRank : a.index - b.index
        var sa = pictureSize(a.text)
        var sb = pictureSize(b.text)
        return (sb.width * sb.height - sa.width * sa.height) || (sb.width - sa.width) || (a.index - b.index)
    }).map(function (entry) { return entry.text })
}
