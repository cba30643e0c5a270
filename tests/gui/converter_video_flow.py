"""The video converter with the real lumetd and engine: a folder of two videos
and a text file is one add request and two rows; "Convert All" writes files
that play into the default folder and lists them as finished, where a rename
and a delete change the files; a source gone before its conversion fails
its row, which says so, and unlocks the page; "Same as source" puts each
output beside its own source, also for rows from two folders."""
import os

import converter as cv
import shell
import studio_gui as gui

TOOL = "Video Converter"


def run(test):
    """The whole flow, in a run folder named for the test."""
    with cv.studio(test) as app:
        first = os.path.join(app.run, "first")
        second = os.path.join(app.run, "second")
        cv.copy_fixture("h264_aac_2s.mp4", first, "beach.mp4")
        cv.copy_fixture("h264_aac_320x180_8s.mp4", first, "forest.mov")
        with open(os.path.join(first, "notes.txt"), "w") as f:
            f.write("not a video\n")
        cv.copy_fixture("h264_aac_600hz_160x120_5s.mp4", second, "hill.mp4")
        out = cv.default_folder(app)

        app.start()
        app.wait_window()
        app.wait_daemon_url()
        panel = cv.page(TOOL)
        shell.find("label", "Add or drag video/audio files to start conversion", root=panel)
        cv.shot(app, "01_empty.png")

        # A folder: its videos in one request, the text file left out.
        cv.choose_folder(panel, first)
        working = cv.working_list(panel)
        cv.wait_rows(working, ["beach.mp4", "forest.mov"], 60)
        adds = cv.requests(app, "/convert/add_files")
        assert len(adds) == 1, adds
        assert sorted(adds[0]["files"]) == [os.path.join(first, "beach.mp4"), os.path.join(first, "forest.mov")], adds
        assert adds[0]["task_type"] == 1, adds
        gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
        assert cv.save_to(panel) == out, cv.save_to(panel)
        cv.shot(app, "02_added.png")

        shell.press("Convert All", root=panel)
        gui.wait_until(lambda: cv.converting(panel) or cv.idle(panel), 30, "the conversion started")
        cv.shot(app, "03_converting.png")
        for name in ("beach.mp4", "forest.mov"):
            cv.wait_state(panel, name, "Finished")
        gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked")
        cv.shot(app, "04_finished_rows.png")
        assert cv.files_in(out) == ["beach.mp4", "forest.mp4"], cv.files_in(out)
        for name, seconds in (("beach.mp4", 2), ("forest.mp4", 8)):
            path = os.path.join(out, name)
            assert cv.codecs(path) == {"video": "h264", "audio": "aac"}, (name, cv.codecs(path))
            assert abs(cv.duration(path) - seconds) < 0.5, (name, cv.duration(path))
            assert cv.plays(path), name

        # The finished tab lists them; a rename and a delete change the files.
        shell.press("Finished", root=panel)
        finished = cv.finished_list(panel)
        cv.wait_rows(finished, ["beach.mp4", "forest.mp4"], 30)
        cv.shot(app, "05_finished_tab.png")
        cv.press_in_row(finished, "beach.mp4", "Rename")
        editor = shell.find("text", "Enter media name", root=finished)
        assert cv.ui.text(editor) == "beach", cv.ui.text(editor)
        # The characters a file name may not hold never reach the editor.
        cv.type_into(editor, "sea:side")
        gui.wait_until(lambda: cv.ui.text(editor) == "seaside", 10, "the colon dropped")
        cv.shot(app, "06_renaming.png")
        shell.press("OK", root=cv.row(finished, "beach.mp4"))
        gui.wait_until(lambda: cv.files_in(out) == ["forest.mp4", "seaside.mp4"], 30, "the file renamed")
        cv.wait_rows(finished, ["forest.mp4", "seaside.mp4"], 30)
        assert cv.plays(os.path.join(out, "seaside.mp4"))

        cv.press_in_row(finished, "forest.mp4", "Delete")
        confirm = shell.dialog("Delete File")
        shell.press("Delete the local file as well", root=confirm)
        cv.shot(app, "07_delete_dialog.png")
        shell.press("Delete", root=confirm)
        gui.wait_until(lambda: cv.files_in(out) == ["seaside.mp4"], 30, "the file deleted")
        cv.wait_rows(finished, ["seaside.mp4"], 30)
        cv.shot(app, "08_after_delete.png")

        # A source deleted after adding: its row fails and the page unlocks.
        shell.press("Converting", root=panel)
        doomed = cv.copy_fixture("h264_aac_2s.mp4", second, "doomed.mp4")
        cv.choose_files(panel, [doomed])
        gui.wait_until(lambda: "doomed.mp4" in cv.rows(working), 60, "the row of doomed.mp4")
        os.remove(doomed)
        cv.press_in_row(working, "doomed.mp4", "Convert")
        cv.wait_state(panel, "doomed.mp4", "Failed")
        gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked after the failure")
        failed = shell.find("label", "Failed", root=cv.row(working, "doomed.mp4"))
        assert failed.description == "The source file is missing.", failed.description
        cv.shot(app, "09_failed.png")
        assert cv.state(panel, "beach.mp4") == "Finished"

        # "Same as source" with rows from two folders: each beside its own.
        shell.press("Delete All", root=panel)
        cv.wait_rows(working, [], 30)
        cv.choose_files(panel, [os.path.join(first, "beach.mp4")])
        cv.choose_files(panel, [os.path.join(second, "hill.mp4")])
        cv.wait_rows(working, ["beach.mp4", "hill.mp4"], 60)
        before = {first: cv.files_in(first), second: cv.files_in(second)}
        cv.choose_save_to(panel, "Same as source")
        cv.shot(app, "10_same_as_source.png")
        shell.press("Convert All", root=panel)
        for name in ("beach.mp4", "hill.mp4"):
            cv.wait_state(panel, name, "Finished")
        gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked")
        cv.shot(app, "11_same_as_source_done.png")
        for folder, seconds in ((first, 2), (second, 5)):
            made = sorted(set(cv.files_in(folder)) - set(before[folder]))
            assert len(made) == 1 and made[0].endswith(".mp4"), (folder, cv.files_in(folder))
            path = os.path.join(folder, made[0])
            assert abs(cv.duration(path) - seconds) < 0.5 and cv.plays(path), path
        assert cv.files_in(out) == ["seaside.mp4"], cv.files_in(out)

        app.terminate()
        assert app.wait_exit(60) == 0
