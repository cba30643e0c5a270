import QtQuick 2.12
import QtTest 1.2
import "../../qml/utils/QmlAjaqRequest.js" as Commands

TestCase {
    name: "ToolCommands"

    property var logged: []
    function qmlLog() { logged.push(Array.prototype.slice.call(arguments).join(" ")) }

    RootStandIn { id: _root_window_ }

    function init() {
        _root_window_.shown = []
        logged = []
    }

    // The arguments lumetcfg receives for a command text.
    function argumentsOf(command) {
        return commandHelper.split(command)
    }

    function test_theParameterObjectArrivesAsOneArgument_data() {
        return [
            { tag: "blanks and quotes", params: { name: "a \"b c\" d", cfg_id: "0x00100001" } },
            { tag: "backslashes", params: { name: "x\\\"y\\", path: "C:\\dir\\" } },
            { tag: "numbers", params: { cfg_id: "0x00200003", audio_used: 1, list: ["a b", "c"] } },
            { tag: "non-ASCII", params: { name: "Vid\u00e9o \u4e2d\u6587 \uD83D\uDE00" } }
        ]
    }
    function test_theParameterObjectArrivesAsOneArgument(data) {
        Commands.saveVideoOptionsConfig(data.params, null, null)
        var args = argumentsOf(commandHelper.lastCommand())
        compare(args.length, 4, JSON.stringify(args))
        compare(args[0], "lumetcfg")
        compare(args[1], "save_video_setting")
        compare(args[2], "--params")
        var received = JSON.parse(args[3])
        for (var key in data.params) {
            var sent = data.params[key]
            // Every member reaches the tool as text.
            compare(received[key], Array.isArray(sent) ? sent : String(sent), key)
        }
        verify(commandHelper.lastSync())
    }

    function test_commandsAndModes() {
        Commands.getVideoCategoryList({ cfg_id: "0x00100001" }, null, null)
        compare(argumentsOf(commandHelper.lastCommand()).slice(0, 3), ["lumetcfg", "list", "--params"])
        verify(!commandHelper.lastSync())
        Commands.saveRecentSetting({ cfg_id: "0x00100001" }, null, null)
        verify(!commandHelper.lastSync())
        Commands.deleteFormatType({ cfg_id: "x", global_cfg_id: ["a", "b"] }, null, null)
        compare(JSON.parse(argumentsOf(commandHelper.lastCommand())[3]).global_cfg_id, ["a", "b"])
        verify(commandHelper.lastSync())
    }

    // No parameter object: the command text is left as it is, quotes and all.
    function test_updateCheckCommand() {
        Commands.checkForUpdate("http://127.0.0.1:1/a b.ini", "English", null, null)
        compare(commandHelper.lastCommand(), "lumetupdate --url \"http://127.0.0.1:1/a b.ini\" --language \"English\"")
        compare(argumentsOf(commandHelper.lastCommand()), ["lumetupdate", "--url", "http://127.0.0.1:1/a b.ini",
                                                           "--language", "English"])
    }

    function test_theStartTokenIsNotLogged() {
        Commands.asynRequest("lumetd -daemonsecret 0123456789abcdef0123456789abcdef -daemontimestamp 17", null, null, null, false)
        compare(commandHelper.lastCommand(), "lumetd -daemonsecret 0123456789abcdef0123456789abcdef -daemontimestamp 17")
        verify(logged.join("\n").indexOf("0123456789abcdef") < 0, logged.join("\n"))
    }

    function test_resultLines_data() {
        return [
            { tag: "success", line: "{\"code\":0,\"message\":\"ok\",\"data\":{\"x\":1}}", success: 1, failure: 0, shown: [] },
            { tag: "crash text counts as success", line: "{\"code\":\"999\", \"message\":\"process crashed\", \"data\":{}}",
              success: 1, failure: 0, shown: [] },
            { tag: "tool failure", line: "{\"code\":-1,\"message\":\"bad\",\"data\":{}}", success: 0, failure: 1,
              shown: ["Error Tips|An error occurred. Please try again later."] },
            { tag: "daemon not started", line: "{\"code\":0,\"message\":\"\",\"data\":{\"status\":-2000}}",
              success: 1, failure: 0, shown: ["restart"] },
            { tag: "preset in use", line: "{\"code\":0,\"message\":\"\",\"data\":{\"status\":-5000}}",
              success: 1, failure: 0, shown: ["delete setting"] },
            { tag: "files refused", line: "{\"code\":0,\"message\":\"\",\"data\":{\"status\":-1000,\"files\":[\"/a\"]}}",
              success: 1, failure: 0, shown: ["add files failed:[\"/a\"]"] },
            { tag: "conversion error is quiet", line: "{\"code\":0,\"message\":\"\",\"data\":{\"status\":-3004}}",
              success: 1, failure: 0, shown: [] },
            { tag: "plain text", line: "[trace] checked", success: 0, failure: 0, shown: [] },
            { tag: "not an object", line: "[1,2]", success: 0, failure: 0, shown: [] },
            { tag: "partial line", line: "{\"code\":0", success: 0, failure: 0, shown: [] }
        ]
    }
    function test_resultLines(data) {
        var calls = { success: 0, failure: 0 }
        Commands.deleteLocalFiles({ file_path: "/x" }, function (result, d, code) {
            calls.success++
            compare(d, result.data)
            compare(code, result.code)
        }, function () { calls.failure++ })
        commandHelper.reply(data.line + "\n")
        compare(calls.success, data.success)
        compare(calls.failure, data.failure)
        compare(_root_window_.shown, data.shown)
    }
}
