// The working lists of the four converter tools, kept once for the process:
// the preset dialog may not delete a preset that a row of any of them uses.
.pragma library

var models = {}

function register(moduleType, model) {
    models[moduleType] = model
}

function all() {
    var list = []
    for (var key in models)
        list.push(models[key])
    return list
}
