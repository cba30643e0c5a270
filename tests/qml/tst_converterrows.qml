import QtQuick 2.12
import QtTest 1.2
import "../../qml/form/commonConverter/ConvertRows.js" as Rows

TestCase {
    name: "ConverterRows"
    when: windowShown
    width: 400
    height: 400

    ListModel { id: model }

    // A list as the screens show one: delegates count their creation.
    property int delegatesMade: 0
    ListView {
        id: view
        width: 400
        height: 400
        model: model
        delegate: Item {
            width: 400
            height: 20
            property string shownPercent: model.percent
            property int shownStatus: model.convertStatus
            Component.onCompleted: delegatesMade++
        }
    }

    function item(uuid, folder, name) {
        return {
            uuid: uuid, cfg_id: "0x00100001", status: 0, file_type: 2, task_type: 1, updated: "2024-01-02 03:04:05",
            source_file: { file_dir: folder || "/in", file_name: name || uuid + ".mov", format: "mov", size: 2048,
                           duration: 3725000, resolution: "320*240", audio_bitrate: 131072, video_bitrate: 1, thumbnail: "" },
            target_file: { file_dir: folder || "/in", file_name: (name ? name.replace(/\.[^.]*$/, "") : uuid) + ".mp4",
                           format: "mp4", size: 1, duration: 3725000, resolution: "320*240", audio_bitrate: 131072,
                           video_bitrate: 1, thumbnail: "" },
            progress: { current_index: 1, total: 1, total_percent: "100.00", current_percent: "100.00" }
        }
    }

    function fill(uuids) {
        model.clear()
        for (var i = 0; i < uuids.length; ++i)
            model.append(Rows.workingRow(item(uuids[i])))
    }

    function order() {
        return Rows.uuids(model)
    }

    function init() {
        model.clear()
    }

    function test_aFreshRowCarriesTheItemAndItsOwnState() {
        var row = Rows.workingRow(item("u1", "/in", "holiday.trip.mov"))
        compare(row.targetInfoName, "holiday.trip.mp4")
        compare(row.suffix, ".mp4")
        compare(row.editName, "holiday.trip")
        compare(row.percent, "0.0")
        compare(row.convertStatus, 0)
        compare(row.renameStatus, false)
        compare(row.convertEnable, true)
        compare(row.errorTips, "")
        compare(row.progress, undefined)
        compare(row.source_file.file_name, "holiday.trip.mov")

        var done = Rows.finishedRow({ id: 7, file_name: "noextension", file_dir: "/out" })
        compare(done.suffix, "")
        compare(done.editName, "noextension")
        compare(done.id, 7)
        compare(done.renameStatus, false)
    }

    function test_renameNames_data() {
        return [
            { tag: "new name", text: "trip", expected: "trip.mp4" },
            { tag: "forbidden characters dropped", text: "a\\b/c:d*e?f\"g<h>i|j", expected: "abcdefghij.mp4" },
            { tag: "unchanged", text: "clip", expected: "" },
            { tag: "only forbidden characters", text: "//**", expected: "" },
            { tag: "empty", text: "", expected: "" },
            { tag: "blanks around", text: "  two words ", expected: "two words.mp4" },
            { tag: "non-ASCII", text: "Vid\u00e9o \u4e2d\u6587", expected: "Vid\u00e9o \u4e2d\u6587.mp4" }
        ]
    }
    function test_renameNames(data) {
        compare(Rows.renamedFileName(data.text, "clip", ".mp4"), data.expected)
    }

    function test_filePaths_data() {
        return [
            { tag: "file URL", url: "file:///tmp/a%20b.mp4", path: "/tmp/a b.mp4" },
            { tag: "a percent sign in the name", url: "file:///tmp/100%25.mp4", path: "/tmp/100%.mp4" },
            { tag: "non-ASCII", url: "file:///tmp/%E4%B8%AD.mp4", path: "/tmp/\u4e2d.mp4" },
            { tag: "a path stays", url: "/tmp/a%20b.mp4", path: "/tmp/a%20b.mp4" }
        ]
    }
    function test_filePaths(data) {
        compare(Rows.localPath(data.url), data.path)
    }

    function test_factsOfVideoAndAudio() {
        var file = item("u").source_file
        compare(Rows.facts(file, true), { format: "MOV", detail: "320*240", size: "2.00 KB", duration: "01:02:05" })
        compare(Rows.facts(file, false).detail, "128kbps")
        verify(Rows.isVideoName("A.MKV"))
        verify(!Rows.isVideoName("a.mp3"))
    }

    // A picture size is shown only for a video name with a picture: the
    // output of a sound file carries its preset's size but has no picture.
    function test_whatShowsAPicture_data() {
        return [
            { tag: "video", name: "a.mp4", resolution: "320*240", shows: true },
            { tag: "sound in a video container", name: "a.mp4", resolution: "0*0", shows: false },
            { tag: "sound", name: "a.wav", resolution: "0*0", shows: false },
            { tag: "sound name with a size", name: "a.wav", resolution: "640*480", shows: false },
            { tag: "no width", name: "a.mkv", resolution: "0*1080", shows: false },
            { tag: "no resolution", name: "a.mkv", resolution: undefined, shows: false }
        ]
    }
    function test_whatShowsAPicture(data) {
        compare(Rows.showsPicture(data.name, { resolution: data.resolution }), data.shows)
    }

    // The video converter's list takes the order of lumetd's reply; rows the
    // reply does not name stay behind, and each row keeps its own progress.
    function test_listingTakesTheReplyOrder() {
        fill(["c", "x", "b", "a"])
        model.setProperty(2, "percent", "42.00")
        model.setProperty(2, "convertStatus", 2)
        var reply = [item("a"), item("b"), item("c")]
        reply[1].target_file.file_name = "renamed.mp4"
        Rows.applyListing(model, reply, true)
        compare(order(), ["a", "b", "c", "x"])
        compare(model.get(1).targetInfoName, "renamed.mp4")
        compare(model.get(1).editName, "renamed")
        compare(model.get(1).percent, "42.00")
        compare(model.get(1).convertStatus, 2)
    }

    function test_listingOfTheOtherToolsReplacesRowsOnly() {
        fill(["c", "b"])
        var reply = [item("b"), item("new"), item("c")]
        reply[0].cfg_id = "0x12200002"
        Rows.applyListing(model, reply, false)
        compare(order(), ["c", "b"])
        compare(model.get(1).cfg_id, "0x12200002")
    }

    function test_aListedItemWithoutARowGetsOne() {
        fill(["a"])
        Rows.applyListing(model, [item("n"), item("a")], true)
        compare(order(), ["n", "a"])
        compare(model.get(0).convertStatus, 0)
    }

    // The remembered row is checked before it is trusted: rows added at the
    // top move every other row down.
    function test_rowsAreFoundAfterTheListChanged() {
        fill(["a", "b", "c"])
        compare(Rows.indexOfUuid(model, "c"), 2)
        model.insert(0, Rows.workingRow(item("d")))
        compare(Rows.indexOfUuid(model, "c"), 3)
        model.remove(3)
        compare(Rows.indexOfUuid(model, "c"), -1)
        compare(Rows.indexOfUuid(model, "a"), 1)
        compare(Rows.indexOf(model, "uuid", "d"), 0)
    }

    // lumetd takes the rows in list order: the events of the running row and
    // of the one after it read a row or two, not the list, and a lookup in
    // the finished list by id does not make the next event walk again.
    function test_theRunningRowIsFoundWithoutAWalk() {
        var counted = function (key, count) {
            return {
                count: count, reads: 0,
                get: function (i) {
                    this.reads++
                    var row = {}
                    row[key] = key + i
                    return row
                }
            }
        }
        var working = counted("uuid", 300)
        var finished = counted("id", 300)
        compare(Rows.indexOfUuid(working, "uuid120"), 120)
        working.reads = 0
        compare(Rows.indexOfUuid(working, "uuid120"), 120)
        compare(Rows.indexOf(finished, "id", "id7"), 7)
        compare(Rows.indexOfUuid(working, "uuid120"), 120)
        compare(Rows.indexOfUuid(working, "uuid121"), 121)
        compare(Rows.indexOfUuid(working, "uuid121"), 121)
        compare(working.reads, 5)
        // Any other row is still found.
        compare(Rows.indexOfUuid(working, "uuid3"), 3)
        compare(Rows.indexOfUuid(working, "gone"), -1)
    }

    // A thousand rows: an event changes the roles of its one row, and no
    // delegate is made again.
    function test_aProgressEventChangesOneRowOnly() {
        var rows = []
        for (var i = 0; i < 1000; ++i)
            rows.push(Rows.workingRow(item("u" + i)))
        model.append(rows)
        view.positionViewAtIndex(500, ListView.Beginning)
        waitForRendering(view)
        var changes = []
        var record = function (topLeft, bottomRight, roles) { changes.push([topLeft.row, bottomRight.row]) }
        model.dataChanged.connect(record)
        var made = delegatesMade
        var index = Rows.indexOfUuid(model, "u500")
        Rows.setRowState(model, index, 2, "12.50")
        Rows.setRowState(model, index, 2, "12.50")
        Rows.setRowState(model, index, 2, "13.00")
        model.dataChanged.disconnect(record)
        compare(changes, [[500, 500], [500, 500], [500, 500]])
        compare(delegatesMade, made)
        var shown = view.itemAtIndex(500)
        compare(shown.shownPercent, "13.00")
        compare(shown.shownStatus, 2)
    }

    // Only the rows of the run end as failed; one never started keeps its
    // state, and so does a finished one.
    function test_theEndOfARunTouchesItsRowsOnly() {
        fill(["idle", "waiting", "running", "paused", "done"])
        var states = [0, 1, 2, 3, 4]
        for (var i = 0; i < states.length; ++i)
            model.setProperty(i, "convertStatus", states[i])
        verify(Rows.anyActive(model))
        Rows.failActiveRows(model)
        var after = []
        for (i = 0; i < model.count; ++i)
            after.push(model.get(i).convertStatus)
        compare(after, [0, 5, 5, 5, 4])
        verify(!Rows.anyActive(model))
    }

    function test_rowsGroupedBySourceFolderInListOrder() {
        model.append(Rows.workingRow(item("a1", "/a")))
        model.append(Rows.workingRow(item("b1", "/b")))
        model.append(Rows.workingRow(item("a2", "/a")))
        model.append(Rows.workingRow(item("c1", "/a b")))
        compare(Rows.uuidsBySourceFolder(model), [{ folder: "/a", uuids: ["a1", "a2"] },
                                                  { folder: "/b", uuids: ["b1"] },
                                                  { folder: "/a b", uuids: ["c1"] }])
    }

    function test_presetsInUseAcrossLists() {
        fill(["a", "b"])
        model.setProperty(1, "cfg_id", "0x00100005")
        compare(Rows.distinctCfgIds([model, null, model]), ["0x00100001", "0x00100005"])
    }

    function test_finishedListFollowsTheListing() {
        Rows.fillFinished(model, [{ id: 2, file_name: "b.mp4" }, { id: 1, file_name: "a.mp4" }])
        compare(model.count, 2)
        compare(model.get(0).editName, "b")
        // A new file on top, one renamed, one gone: the rows end as listed,
        // and a row still listed is not replaced.
        var changes = []
        var onInsert = function (parent, first, last) { changes.push("insert " + first + "-" + last) }
        var onRemove = function (parent, first, last) { changes.push("remove " + first + "-" + last) }
        model.rowsInserted.connect(onInsert)
        model.rowsRemoved.connect(onRemove)
        Rows.fillFinished(model, [{ id: 3, file_name: "c.mp4" }, { id: 2, file_name: "b2.mp4" },
                                  { id: 1, file_name: "a.mp4" }])
        compare(changes, ["insert 0-0"])
        compare(model.get(1).editName, "b2")
        Rows.fillFinished(model, [{ id: 3, file_name: "c.mp4" }, { id: 1, file_name: "a.mp4" }])
        model.rowsInserted.disconnect(onInsert)
        model.rowsRemoved.disconnect(onRemove)
        compare(changes, ["insert 0-0", "remove 1-1"])
        var names = []
        for (var i = 0; i < model.count; ++i)
            names.push(model.get(i).id + ":" + model.get(i).file_name + ":" + model.get(i).editName)
        compare(names, ["3:c.mp4:c", "1:a.mp4:a"])
        Rows.fillFinished(model, [{ id: 3, file_name: "c.mp4" }, { id: 2, file_name: "b2.mp4" }])
        compare(model.get(1).file_name, "b2.mp4")
        compare(model.get(1).editName, "b2")
        Rows.fillFinished(model, [])
        compare(model.count, 0)
    }

    // What a run leaves for the next start: its rows not ended, and the add
    // requests that put them back in the order they stood, each preset apart.
    function test_unfinishedRowsAreRecordedAndPutBackInOrder() {
        fill(["a", "b", "c", "d", "e"])
        var states = [Rows.STATUS.WAITTING, Rows.STATUS.FINISHED, Rows.STATUS.CONVERTING, Rows.STATUS.PAUSE,
                      Rows.STATUS.FAILD]
        for (var i = 0; i < states.length; ++i)
            model.setProperty(i, "convertStatus", states[i])
        model.setProperty(3, "cfg_id", "0x12200002")
        var files = Rows.unfinishedFiles(model)
        compare(files, [{ path: "/in/a.mov", cfg_id: "0x00100001" }, { path: "/in/c.mov", cfg_id: "0x00100001" },
                        { path: "/in/d.mov", cfg_id: "0x12200002" }])
        compare(Rows.restoreRequests(files), [{ cfg_id: "0x00100001", files: ["/in/c.mov", "/in/a.mov"] },
                                              { cfg_id: "0x12200002", files: ["/in/d.mov"] }])
        // A damaged record puts back what it can.
        compare(Rows.restoreRequests([null, { path: 3, cfg_id: "x" }, { path: "/in/f.mov" },
                                      { path: "/in/g.mov", cfg_id: "0x00100001" }]),
                [{ cfg_id: "0x00100001", files: ["/in/g.mov"] }])
        model.setProperty(1, "convertStatus", Rows.STATUS.DEFAULT)
        Rows.setAllRows(model, Rows.STATUS.DEFAULT, "0.0")
        compare(Rows.unfinishedFiles(model), [])
    }

    // A failed row says why; the rows a failure ends with it say the same.
    function test_failedRowsCarryTheirReason() {
        fill(["a", "b", "c"])
        model.setProperty(1, "convertStatus", Rows.STATUS.WAITTING)
        model.setProperty(2, "convertStatus", Rows.STATUS.FINISHED)
        Rows.failRow(model, 0, "The source file is missing.")
        compare([model.get(0).convertStatus, model.get(0).errorTips], [Rows.STATUS.FAILD, "The source file is missing."])
        Rows.failActiveRows(model, "a.mov: The source file is missing.")
        compare(model.get(1).errorTips, "a.mov: The source file is missing.")
        compare([model.get(2).convertStatus, model.get(2).errorTips], [Rows.STATUS.FINISHED, ""])
        compare(model.get(0).errorTips, "The source file is missing.")
    }
}
