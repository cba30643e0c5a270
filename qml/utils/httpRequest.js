// Signed requests to lumetd. Every call returns a promise of the reply
// envelope {code, message, data}; nothing is kept between calls. A script
// that includes this one imports the request order too.
.import "DaemonRequestOrder.js" as RequestOrder
Qt.include("Enum.js")

var DELETE_TIMEOUT_MS = 3000
// A request lumetd leaves unanswered this long after it went out: the window
// says lumetd does not answer, and the requests made after it go out. The
// request itself stays open: lumetd may still do what it asked (a stopped
// lumetd that runs again does), and its answer, however late, settles the
// promise as one in time would, so that the window shows what lumetd did.
// lumetd answers at once but for a pause, a merge and its cancel, which wait
// for the engine a moment.
var REQUEST_TIMEOUT_MS = 10000
// ERROR_CODE.TIMEOUT and ERROR_CODE.INVALID_REPLY of Enum.js, held here: in
// the scripts that include this one (ServiceApi.js and the others) the names
// of Enum.js are out of reach when a request ends, and reading them threw.
var LOCAL_CODE = { TIMEOUT: -886, INVALID_REPLY: -887 }

function isEmptyParam(param) {
    return param === undefined || param === null || param === "" || param === false
}

function isPlainObject(value) {
    return Object.prototype.toString.call(value) === "[object Object]"
}

// Code points, not UTF-16 units: lumetd sorts the UTF-8 bytes, and the two
// orders differ once a character above U+FFFF meets one above U+D7FF.
function compareCodePoints(a, b) {
    a = String(a)
    b = String(b)
    var i = 0
    var j = 0
    while (i < a.length && j < b.length) {
        var ca = a.codePointAt(i)
        var cb = b.codePointAt(j)
        if (ca !== cb)
            return ca < cb ? -1 : 1
        i += ca > 0xFFFF ? 2 : 1
        j += cb > 0xFFFF ? 2 : 1
    }
    if (i < a.length)
        return 1
    if (j < b.length)
        return -1
    return 0
}

function getQuery(param, encode) {
    if (isEmptyParam(param))
        return ""
    var write = encode ? encodeURIComponent : function (text) { return text }
    var text = ""
    for (var key in param) {
        if (!param.hasOwnProperty(key))
            continue
        var value = param[key]
        if (isPlainObject(value)) {
            text += key + "=" + write(JSON.stringify(value)) + "&"
        } else if (Array.isArray(value)) {
            for (var k = 0; k < value.length; ++k)
                text += key + "=" + write(String(value[k])) + "&"
        } else {
            text += key + "=" + write(String(value)) + "&"
        }
    }
    return text.substring(0, text.length - 1)
}

function sortParams(params) {
    var sorted = {}
    var keys = Object.keys(params).sort(compareCodePoints)
    for (var i = 0; i < keys.length; ++i) {
        var value = params[keys[i]]
        if (Array.isArray(value))
            sorted[keys[i]] = value.map(String).sort(compareCodePoints)
        else if (isPlainObject(value))
            sorted[keys[i]] = JSON.stringify(value)
        else
            sorted[keys[i]] = value
    }
    return sorted
}

// The secret never reaches the scripts: daemonKeys wraps a text in it and
// answers the digest.
function getToken(params, timestamp) {
    if (isEmptyParam(params))
        return Qt.md5("")
    if (Object.keys(params).length === 0)
        return daemonKeys.requestSign("&appKey=" + daemonKeys.appKey + "&timestamp=" + timestamp)
    var text = sortParams(params)
    text.appKey = daemonKeys.appKey
    text.timestamp = timestamp
    return daemonKeys.requestSign(getQuery(text, false))
}

function absoluteUrl(route) {
    return String(route).indexOf("http") === 0 ? String(route) : baseUrls.common + route
}

// A component destroyed while its request was out has lost the names of its
// context: its answer still settles, unlogged.
function contextGone() {
    return typeof formatAble === "undefined" || typeof qmlLog === "undefined"
}

// A list reply is logged by its length: the finished list is asked for at
// every finished row, and writing it whole grew with the list.
function loggedAnswer(answer) {
    if (!isPlainObject(answer) || !isPlainObject(answer.data) || !Array.isArray(answer.data.list))
        return answer
    var data = {}
    for (var key in answer.data)
        data[key] = answer.data[key]
    data.list = answer.data.list.length + " rows"
    var shown = {}
    for (var field in answer)
        shown[field] = answer[field]
    shown.data = data
    return shown
}

function logExchange(tag, url, paramsTag, params, reply) {
    if (contextGone())
        return
    var answer = loggedAnswer(reply)
    if (formatAble) {
        qmlLog("\u001b[32m" + tag + "\u001b[0m", url, paramsTag, JSON.stringify(params, null, 2),
               "response:", typeof answer === "string" ? answer : JSON.stringify(answer, null, 2))
    } else {
        qmlLog(tag, url, paramsTag, JSON.stringify(params), "response:",
               typeof answer === "string" ? answer : JSON.stringify(answer))
    }
}

function logFailure(tag, url, params, status) {
    if (contextGone())
        return
    if (formatAble)
        qmlLog("\u001b[31m" + tag + " ERROR\u001b[0m", url, JSON.stringify(params, null, 2), status)
    else
        qmlLog(tag + " ERROR", url, JSON.stringify(params), status)
}

// A refused signature is answered with an empty body, a broken daemon may
// answer anything: both settle the promise, so that no caller waits for ever.
function parseReply(body) {
    if (!body)
        return null
    try {
        var reply = JSON.parse(body)
        return isPlainObject(reply) ? reply : null
    } catch (e) {
        return null
    }
}

function startTimer(interval, onTimeout) {
    var timer = Qt.createQmlObject("import QtQml 2.12; Timer { interval: " + interval + " }",
                                   Qt.application, "requestTimeout")
    timer.triggered.connect(onTimeout)
    timer.start()
    return timer
}

// The window tells the user; the scripts' own tests have no window.
function tellNoAnswer() {
    if (typeof _root_window_ !== "undefined" && typeof _root_window_.showNoAnswerDialog === "function")
        _root_window_.showNoAnswerDialog()
}

// Never waits: the answer or a failure of the connection settles the
// promise; the time bound only tells the user and lets the next requests go.
function send(method, url, param, signedParams, body) {
    return new Promise(function (resolve, reject) {
        if (url.indexOf("unknown") === 0) {
            reject({ code: 404 })
            return
        }
        var tag = "HTTP[" + method + "]"
        var request = null
        var release = null
        var settled = false
        var late = false
        var timer = null
        function letOthersGo() {
            if (timer) {
                timer.stop()
                timer.destroy()
                timer = null
            }
            if (release)
                release()
        }
        function settle() {
            if (settled)
                return false
            settled = true
            letOthersGo()
            return true
        }
        RequestOrder.take(method === "POST", function (done) {
            release = done
            if (settled) {
                done()
                return
            }
            // The bound is lumetd's to answer in: it starts when the request
            // goes out, not while it waits behind an earlier POST.
            timer = startTimer(REQUEST_TIMEOUT_MS, function () {
                if (settled)
                    return
                late = true
                letOthersGo()
                logFailure(tag, url, param, "no answer within " + REQUEST_TIMEOUT_MS / 1000 + " s, still waiting")
                tellNoAnswer()
            })
            try {
                var timestamp = Math.floor(Date.now() / 1000)
                var sign = getToken(signedParams, timestamp)
                request = new XMLHttpRequest()
                request.onreadystatechange = function () {
                    if (request.readyState !== XMLHttpRequest.DONE || !settle())
                        return
                    if (late && !contextGone())
                        qmlLog(tag + " late answer", url)
                    if (request.status !== 200) {
                        logFailure(tag, url, param, request.status)
                        reject(request.status)
                        return
                    }
                    var reply = parseReply(request.responseText)
                    if (reply === null) {
                        logFailure(tag, url, param, "reply: " + JSON.stringify(request.responseText))
                        reject({ code: LOCAL_CODE.INVALID_REPLY })
                        return
                    }
                    logExchange(tag, url, method === "POST" ? "params::" : "params:", param, reply)
                    resolve(reply)
                }
                request.open(method, url, true)
                request.setRequestHeader("sign", sign)
                request.setRequestHeader("timestamp", String(timestamp))
                if (method === "POST")
                    request.setRequestHeader("Content-Type", "application/x-www-form-urlencoded")
                request.send(body)
            } catch (error) {
                if (settle())
                    reject(error)
            }
        })
    })
}

function getRequest(url, param, baseType) {
    var params = isEmptyParam(param) ? {} : param
    var target = absoluteUrl(url)
    // Values are percent-encoded: lumetd checks the signature over the
    // decoded values, so a name holding "&", "#" or "+" still arrives whole.
    if (!isEmptyParam(param) && Object.keys(param).length > 0)
        target += "?" + getQuery(param, true)
    return send("GET", target, params, params, null)
}

function post(url, param, baseType) {
    return send("POST", absoluteUrl(url), param, param, getQuery(param, true))
}

function deleteRequest(url, param) {
    var params = isEmptyParam(param) ? {} : param
    var target = absoluteUrl(url)
    return new Promise(function (resolve, reject) {
        var timestamp = Math.floor(Date.now() / 1000)
        var sign = getToken(params, timestamp)
        if (target.indexOf("unknown") === 0) {
            reject({ code: 404 })
            return
        }
        var settled = false
        var timedOut = { code: LOCAL_CODE.TIMEOUT }
        var request = new XMLHttpRequest()
        var timer = Qt.createQmlObject("import QtQml 2.12; Timer { interval: " + DELETE_TIMEOUT_MS + " }",
                                       Qt.application, "deleteTimeout")
        timer.triggered.connect(function () {
            timer.destroy()
            if (settled)
                return
            settled = true
            request.abort()
            resolve(timedOut)
        })
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE || settled)
                return
            if (request.status === 200)
                logExchange("HTTP[DELETE]", target, "params:", params, request.responseText)
            else
                logFailure("HTTP[DELETE]", target, params, request.status)
        }
        request.open("DELETE", target, true)
        request.setRequestHeader("sign", sign)
        request.setRequestHeader("timestamp", String(timestamp))
        request.send()
        timer.start()
    })
}
