import QtQuick 2.12
import QtTest 1.2
import "../../qml/utils/LoggerUtils.js" as Logger

TestCase {
    name: "UsageEvents"

    function qmlLog() {}

    QtObject {
        id: qmlUtils
        property var values: ({})
        function isInternationalVersion() { return true }
        function isChinaUser() { return false }
        function getLogstoreValue(key) { return values[key] === undefined ? "" : values[key] }
    }
    QtObject {
        id: configParser
        function getAliUid() { return "user-7" }
        function getConfig(key, fallback, group) { return fallback }
        function getVideoConverterConfig(key, fallback, group) { return "3.1.0" }
    }

    function configure(store, test) {
        qmlUtils.values = { LOGENDPOINT: recordingServer.url(), PROJECTNAME: "proj", LOGSTORENAME: store,
                            useTestLogstore: test }
        recordingServer.clear()
    }

    function fieldsOf(target) {
        var query = target.substring(target.indexOf("?") + 1).split("&")
        var fields = []
        for (var i = 0; i < query.length; ++i) {
            var pair = query[i].split("=")
            fields.push([decodeURIComponent(pair[0]), decodeURIComponent(pair[1])])
        }
        return fields
    }

    function waitForOne() {
        tryVerify(function () { return recordingServer.targets().length === 1 }, 10000)
        return recordingServer.targets()[0]
    }

    function test_anEventCarriesItsFieldsInOrderAndIntact() {
        configure("main", "0")
        Logger.click_Convert("VideoConverter", { Data: "a&b=c d", Cfg_id: "0x00100001" })
        var target = waitForOne()
        verify(target.indexOf("/logstores/main/track?") === 0, target)
        var fields = fieldsOf(target)
        compare(fields[0], ["APIVersion", "0.6.0"])
        compare(fields.slice(1, 5).map(function (f) { return f[0] }), ["Window", "Source", "Attribute", "Activity"])
        compare(JSON.parse(fields[3][1]), { Data: "a&b=c d", Cfg_id: "0x00100001" })
        compare(fields[4][1], "Click_Convert")
        compare(fields[5], ["__topic__", "user-7"])
        compare(fields[6][0], "Timestamp")
    }

    function test_laterSendsNoAttribute() {
        configure("main", "0")
        Logger.click_Later()
        compare(fieldsOf(waitForOne()).map(function (f) { return f[0] }),
                ["APIVersion", "Window", "Activity", "__topic__", "Timestamp"])
    }

    function test_theTestStoreIsUsedWhenSet() {
        configure("main", "1")
        Logger.info_Update(true, "")
        var target = waitForOne()
        verify(target.indexOf("/logstores/logstore_test_ip/track?") === 0, target)
        compare(JSON.parse(fieldsOf(target)[3][1]), { Type: "Auto", Version_Num: "3.1.0", Newversion_num: "3.1.0" })
    }

    // A fresh install names no service: nothing leaves the machine.
    function test_nothingIsSentWithoutTheSettings() {
        qmlUtils.values = { PROJECTNAME: "proj", LOGSTORENAME: "main", useTestLogstore: "0" }
        recordingServer.clear()
        Logger.click_Navigation("VideoConverter")
        configure("", "0")
        Logger.click_Navigation("VideoConverter")
        configure("main", "0")
        Logger.click_Cancel("VideoConverter")
        // The two before it made no request at all, so the last one arrives alone.
        compare(fieldsOf(waitForOne())[2], ["Activity", "Click_Cancel"])
    }
}
