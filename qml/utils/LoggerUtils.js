// The usage events the screens send, with their common fields.
Qt.include("loghub-tracking.js")

// Nothing is sent unless the service is named: a fresh install sends nothing.
function newTracker() {
    if (!(qmlUtils.isInternationalVersion() || qmlUtils.isChinaUser()))
        return null
    var host = qmlUtils.getLogstoreValue("LOGENDPOINT")
    var project = qmlUtils.getLogstoreValue("PROJECTNAME")
    var store = Number(qmlUtils.getLogstoreValue("useTestLogstore")) !== 0 ? "logstore_test_ip"
                                                                          : qmlUtils.getLogstoreValue("LOGSTORENAME")
    if (!host || !project || !store)
        return null
    return new Tracker(host, project, store)
}

function send(tracker) {
    tracker.push("__topic__", configParser.getAliUid())
    tracker.push("Timestamp", Math.floor(Date.now() / 1000))
    tracker.logger()
}

function attributeText(json) {
    return typeof json === "string" ? json : JSON.stringify(json === undefined ? {} : json)
}

function loggerAll(window, source, activity, json) {
    var tracker = newTracker()
    if (!tracker)
        return
    tracker.push("Window", window)
    tracker.push("Source", source)
    tracker.push("Attribute", attributeText(json))
    tracker.push("Activity", activity)
    send(tracker)
}

function loggerNoAttribute(window, activity, source) {
    var tracker = newTracker()
    qmlLog("Logger:", window, activity, source)
    if (!tracker)
        return
    tracker.push("Window", window)
    tracker.push("Activity", activity)
    tracker.push("Source", source)
    send(tracker)
}

function loggerNoSource(window, activity, attribute) {
    var tracker = newTracker()
    if (!tracker)
        return
    tracker.push("Window", window)
    tracker.push("Activity", activity)
    var text = attributeText(attribute)
    if (text !== "{}")
        tracker.push("Attribute", text)
    send(tracker)
}

function loggerNoSourceNoAttribute(window, activity) {
    var tracker = newTracker()
    if (!tracker)
        return
    tracker.push("Window", window)
    tracker.push("Activity", activity)
    send(tracker)
}

function click_Navigation(source) { loggerNoAttribute("Home", "Click_Navigation", source) }
function click_Choosefiles(source, attributes) { loggerAll("Home", source, "Click_Choosefiles", attributes) }
function result_Add(source, attributes) { loggerAll("Home", source, "Result_Add", attributes) }
function info_Media(win, source, attributes) { loggerAll(win, source, "Info_Media", attributes) }
function click_Convert(source, attributes) { loggerAll("Home", source, "Click_Convert", attributes) }
function click_Convertall(source, attributes) { loggerAll("Home", source, "Click_ConvertAll", attributes) }
function click_Mergefiles(source, attributes) { loggerAll("Home", source, "Click_Mergefiles", attributes) }
function click_StartMerging(attributes) { loggerAll("Home", "NewMerge", "Click_StartMerging", attributes) }
function click_Cancel(source) { loggerNoAttribute("Home", "Click_Cancel", source) }
function click_Cancelall(source) { loggerNoAttribute("Home", "Click_Cancelall", source) }
function click_CancelOK(source, attributes) { loggerAll("Home", source, "Click_CancelOK", attributes) }
function click_Compress() { loggerNoAttribute("Home", "Click_Compress", "VideoCompress") }
function click_Compressall() { loggerNoAttribute("Home", "Click_Compressall", "VideoCompress") }
function click_CreateGIF(source) { loggerNoAttribute("Home", "Click_CreateGIF", source) }
function click_VideotoGIF() { loggerNoSourceNoAttribute("Home", "Click_VideotoGIF") }
function click_PicturestoGIF() { loggerNoSourceNoAttribute("Home", "Click_PicturestoGIF") }
function click_Open(source) { loggerNoAttribute("Finished", "Click_Open", source) }
function click_Play(win, source) { loggerNoAttribute(win, "Click_Play", source) }
function info_Result(source, attributes) { loggerAll("Finished", source, "Info_Result", attributes) }
function info_Analysis(source) { loggerNoAttribute("Home", "Info_Analysis", source) }
function info_Download(source) { loggerNoAttribute("Home", "Info_Download", source) }
function result_Download(source, attributes) { loggerAll("Home", source, "Result_Download", attributes) }

function installedVersion() {
    return configParser.getConfig("Product_Version", configParser.getVideoConverterConfig("Product_Version", "", "VERSION"),
                                  "VERSION")
}

function info_Update(isAuto, newVersion) {
    var version = installedVersion()
    loggerNoSource("Home", "Info_Update", {
                       Type: isAuto === true ? "Auto" : "Manual",
                       Version_Num: version,
                       Newversion_num: newVersion ? newVersion : version
                   })
}

function click_Later() { loggerNoSource("Home", "Click_Later", {}) }
function click_Update(URL) { loggerNoSource("Home", "Click_Update", { URL: URL }) }
