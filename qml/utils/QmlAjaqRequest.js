// The child programs' command lines: lumetd, the settings tool and the update
// checker, each output line parsed as a JSON result for the caller.
Qt.include("CommonUtils.js")

// The command runner splits on blanks outside quotes; a quote toggles quoting
// and three in a row give one literal quote.
function formatCmdStr(cmdStr) {
    return String(cmdStr).replace(/"/g, "\"\"")
}

// A quote inside a JSON string value is written \u0022 first: the doubling
// below turns each remaining quote into a toggle, and an escaped quote would
// otherwise flip the quoting inside a value and cut the argument.
function commandJson(params) {
    var json = JSON.stringify(params, function (key, value) {
        return typeof value === "number" || typeof value === "boolean" ? String(value) : value
    })
    return json.replace(/"(?:[^"\\]|\\.)*"/g, function (literal) {
        return literal.replace(/\\(.)/g, function (escape, character) {
            return character === "\"" ? "\\u0022" : escape
        })
    })
}

function errorFunc(error) {
    if (Number(error.code) < 0) {
        showErrorDialog()
        return
    }
    var status = error.data ? Number(error.data.status) : NaN
    if (status >= CODE.ERROR_CONVERT_INTERNAL && status <= CODE.ERROR_CONVERT_SDK)
        return
    if (status === CODE.ERROR_PART_FILE_FAILED)
        _root_window_.showAddFileFaildDialog(error)
    else if (status === CODE.ERROR_DAMONE_NOT_START)
        _root_window_.showReStartDemonDialog()
    else if (status === CODE.ERROR_SETTING_DELETE)
        _root_window_.showDeleteSettingError()
    else
        showErrorDialog()
}

// The daemon's start token must not reach a log file.
function redactCommand(command) {
    return String(command).replace(/(-daemonsecret\s+)\S+/g, "$1<redacted>")
}

function logLine(programName, line, result) {
    if (formatAble)
        qmlLog("CMD::[" + line + "]", "\u001b[33mcallback==>\u001b[0m", JSON.stringify(result, null, 2))
    else
        qmlLog("CMD::[" + line + "]", "callback==>", JSON.stringify(result))
}

// logged: the success callback logs each answer itself (lumetd's events, many
// a second while a job runs, are logged once).
function requestFunc(cmdString, params, successCallback, errorCallback, isSync, showTips, logged) {
    var command = cmdString
    if (params && Object.keys(params).length > 0)
        command = formatCmdStr(cmdString + formatCmdStr(commandJson(params)))
    var programName = String(command).trim().split(" ")[0]
    var stack = new Error().stack
    if (formatAble)
        qmlLog("\u001b[32mCMD::" + redactCommand(command) + "\u001b[0m", stack)
    else
        qmlLog("CMD::" + redactCommand(command), stack)

    return commandHelper.cmd(command, function (line) {
        var text = String(line).trim()
        // A program's own output (an encoder reports every frame) is logged
        // as it is, without a parse that can only fail.
        if (text.charAt(0) !== "{") {
            qmlLog("CMD::[" + programName + "] callback==>", text)
            return
        }
        var result
        try {
            result = JSON.parse(text)
            if (Object.prototype.toString.call(result) !== "[object Object]")
                throw new Error("not an object")
            var code = Number(result.code)
            if (!logged || !(code >= 0))
                logLine(programName, text, result)
            if (isNaN(code))
                throw new Error("no code")
            if (code >= 0) {
                if (result.data && result.data.status !== undefined && Number(result.data.status) < 0 && showTips)
                    errorFunc(result)
                if (successCallback)
                    successCallback(result, result.data, result.code)
            } else {
                if (showTips)
                    errorFunc(result)
                if (errorCallback)
                    errorCallback(result, result.data, result.code)
            }
        } catch (e) {
            qmlLog("CMD::[" + programName + "] callback==>", text)
        }
    }, isSync)
}

function request(cmdString, params, successCallback, errorCallback, showTips) {
    return requestFunc(cmdString, params, successCallback, errorCallback, true, showTips)
}

function asynRequest(cmdString, params, successCallback, errorCallback, showTips) {
    return requestFunc(cmdString, params, successCallback, errorCallback, false, showTips)
}

function getVideoCategoryList(params, success, error) {
    return asynRequest("lumetcfg list --params ", params, success, error, true)
}

function getDefaultSettingFormData(params, success, error) {
    return request("lumetcfg details_default --params ", params, success, error, true)
}

function getCustomSettingFormData(params, success, error) {
    return request("lumetcfg details_custom --params ", params, success, error, true)
}

function getVideoSettingFormLists(params, success, error) {
    return request("lumetcfg details_video_list --params ", params, success, error, true)
}

function getAudioSettingFormLists(params, success, error) {
    return request("lumetcfg details_audio_list --params ", params, success, error, true)
}

function saveVideoOptionsConfig(params, success, error) {
    return request("lumetcfg save_video_setting --params ", params, success, error, true)
}

function saveAudioOptionsConfig(params, success, error) {
    return request("lumetcfg save_audio_setting --params ", params, success, error, true)
}

function deleteFormatType(params, success, error) {
    return request("lumetcfg delete --params ", params, success, error, true)
}

function saveRecentSetting(params, success, error) {
    return asynRequest("lumetcfg save_recent_setting --params ", params, success, error, true)
}

function deleteLocalFiles(params, success, error) {
    return request("lumetcfg delete_file --params ", params, success, error, true)
}

function checkForUpdate(url, language, success, error) {
    return asynRequest("lumetupdate --url \"" + url + "\" --language \"" + language + "\"", null, success, error, false)
}
