import QtQuick 2.12
import QtTest 1.2
import "../../qml/form/commonConverter/ConvertRows.js" as ConvertRows
import "../../qml/form/videoCompress/CompressRows.js" as CompressRows

// A progress event touches its own row only: with hundreds of rows in a
// list, a lookup that read every row on every event kept the window from
// answering clicks while the batch ran.
TestCase {
    name: "ListEvents"

    // A list model that counts the rows read: the lookups use count, get()
    // and setProperty() only.
    function countingModel(key, rows) {
        var model = {
            rows: [],
            reads: 0,
            get count() { return this.rows.length },
            get: function (i) { this.reads++; return this.rows[i] },
            setProperty: function (i, role, value) { this.rows[i][role] = value },
            insert: function (i, row) { this.rows.splice(i, 0, row) },
            remove: function (i) { this.rows.splice(i, 1) }
        }
        for (var i = 0; i < rows; ++i) {
            var row = { percent: 0, convertStatus: 1, compressionStatus: 1 }
            row[key] = "id-" + i
            model.rows.push(row)
        }
        return model
    }

    function lookups() {
        return [
            { tag: "converter", key: "uuid",
              find: function (model, id) { return ConvertRows.indexOfUuid(model, id) } },
            { tag: "compressor", key: "compressionId",
              find: function (model, id) { return CompressRows.indexOfCompressionId(model, id) } },
        ]
    }

    function test_eventsOfTheRunningRowReadThatRowOnly_data() {
        return lookups()
    }

    function test_eventsOfTheRunningRowReadThatRowOnly(data) {
        var model = countingModel(data.key, 300)
        compare(data.find(model, "id-250"), 250)
        model.reads = 0
        for (var event = 0; event < 100; ++event)
            compare(data.find(model, "id-250"), 250)
        verify(model.reads <= 100, model.reads + " rows read for 100 events")
    }

    // Rows added above the running one, or removed, move it: the lookup
    // still finds it, and no longer finds a removed row.
    function test_theRowIsFoundAfterRowsMove_data() {
        return lookups()
    }

    function test_theRowIsFoundAfterRowsMove(data) {
        var model = countingModel(data.key, 10)
        compare(data.find(model, "id-5"), 5)
        var added = {}
        added[data.key] = "id-new"
        model.insert(0, added)
        compare(data.find(model, "id-5"), 6)
        model.remove(6)
        compare(data.find(model, "id-5"), -1)
        compare(data.find(model, "id-4"), 5)
        compare(data.find(model, "id-new"), 0)
    }
}
