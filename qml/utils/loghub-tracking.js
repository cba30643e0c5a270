// One usage event: a GET to the cloud log service's web-tracking address,
// the fields percent-encoded in their order. Its answer is never read.

function Tracker(host, project, store) {
    // A bare host name is reached over https; an address with its own scheme
    // (a test's loopback server) is taken as the service's base address.
    var base = /^https?:\/\//.test(host) ? host.replace(/\/+$/, "") : "https://" + project + "." + host
    this.url = base + "/logstores/" + encodeURIComponent(store) + "/track?APIVersion=0.6.0"
    this.fields = []
}

Tracker.prototype.push = function (key, value) {
    if (key === undefined || key === null || key === "" || value === undefined || value === null || value === "")
        return
    this.fields.push([String(key), String(value)])
}

Tracker.prototype.address = function () {
    var url = this.url
    for (var i = 0; i < this.fields.length; ++i)
        url += "&" + encodeURIComponent(this.fields[i][0]) + "=" + encodeURIComponent(this.fields[i][1])
    return url
}

Tracker.prototype.logger = function () {
    var url = this.address()
    try {
        var request = new XMLHttpRequest()
        request.open("GET", url, true)
        request.send()
        if (formatAble)
            qmlLog("\u001b[32mHTTP[Logger]\u001b[0m", url, JSON.stringify(this.fields, null, 2))
        else
            qmlLog("HTTP[Logger]", url, JSON.stringify(this.fields))
    } catch (e) {
        qmlLog("HTTP[Logger] ERROR", url, e)
    }
}
