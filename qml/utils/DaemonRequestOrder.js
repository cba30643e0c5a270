.pragma library
// The order in which lumetd sees the application's requests, shared by every
// script that sends them. lumetd serves several connections at once: a
// request made after a POST goes out once that POST has settled, as when a
// POST held the window until its answer, and one made after a GET at once.

var postInFlight = false
var waiting = []

// start(release) sends one request and calls release() once it has settled.
function take(isPost, start) {
    waiting.push({ isPost: isPost, start: start })
    pump()
}

function begin(entry) {
    if (entry.isPost)
        postInFlight = true
    var released = false
    entry.start(function () {
        if (released)
            return
        released = true
        if (entry.isPost) {
            postInFlight = false
            pump()
        }
    })
}

function pump() {
    while (!postInFlight && waiting.length > 0)
        begin(waiting.shift())
}
