"""The merge tool with the real lumetd and engine: three clips added in one
request, put in another order with the rows' arrows, are joined in the order
shown into one file named after the first row that lasts as long as the
three together and plays; a merge cancelled while it runs leaves no file."""
import os
import re

import pyatspi

import converter as cv
import shell
import studio_gui as gui

TOOL = "Merge"


def merged_folder(app):
    return os.path.join(app.home, "Videos", "Tarvio", "Merged")


def idle(panel):
    try:
        return shell.find("push button", "Start Merging", root=panel,
                          timeout=0.5).getState().contains(pyatspi.STATE_ENABLED)
    except LookupError:
        return False


def shown_order(working):
    """The rows' names from the top of the list down, as the user sees them."""
    nodes = [node for node in shell.walk(working)
             if node.getRoleName() == "list item" and shell.showing(node)]
    tops = {node.name: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[1] for node in nodes}
    return sorted(tops, key=tops.get)


def move(panel, name, direction):
    """The row's arrow, as a screen reader presses it."""
    before = shown_order(cv.working_list(panel))
    shell.press(f"Move {direction} {name}", root=cv.working_list(panel))
    gui.wait_until(lambda: shown_order(cv.working_list(panel)) != before, 10, f"{name} moved {direction}")


def run(test):
    with cv.studio(test) as app:
        clips = os.path.join(app.run, "clips")
        cv.copy_fixture("h264_aac_2s.mp4", clips, "dawn.mp4")
        cv.copy_fixture("h264_aac_keyframe_every_1s_4s.mp4", clips, "noon.mp4")
        cv.copy_fixture("h264_aac_2s.mp4", clips, "dusk.mp4")
        out = merged_folder(app)

        app.start()
        app.wait_window()
        app.wait_daemon_url()
        panel = cv.open_tool(TOOL)
        shell.find("label", "Add or drag files here to start merging", root=panel)
        cv.shot(app, "01_empty.png")

        names = ["dawn.mp4", "noon.mp4", "dusk.mp4"]
        cv.choose_files(panel, [os.path.join(clips, name) for name in names])
        working = cv.working_list(panel)
        cv.wait_rows(working, names, 90)
        adds = cv.requests(app, "/convert/add_files")
        assert len(adds) == 1 and adds[0]["task_type"] == 4, adds
        gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
        assert cv.save_to(panel) == out, cv.save_to(panel)
        # The merge tool's rows have no target, settings box or row button.
        for button in ("Convert", "Output settings", "Rename"):
            assert not shell.is_shown("push button", button, root=working), button
        cv.shot(app, "02_added.png")

        # Whatever order the adds arrived in, the arrows make it noon, dusk, dawn.
        wanted = ["noon.mp4", "dusk.mp4", "dawn.mp4"]
        for position, name in enumerate(wanted):
            while shown_order(working).index(name) > position:
                move(panel, name, "Up")
        assert shown_order(working) == wanted, shown_order(working)
        # The ends stay put.
        shell.press("Move Up noon.mp4", root=working)
        shell.press("Move Down dawn.mp4", root=working)
        assert shown_order(working) == wanted, shown_order(working)
        move(panel, "dawn.mp4", "Up")
        move(panel, "dawn.mp4", "Down")
        assert shown_order(working) == wanted, shown_order(working)
        shell.hover(cv.row(working, "dusk.mp4"))
        cv.shot(app, "03_reordered.png")

        shell.press("Start Merging", root=panel)
        gui.wait_until(lambda: cv.converting(panel) or idle(panel), 30, "the merge started")
        cv.shot(app, "04_merging.png")
        gui.wait_until(lambda: idle(panel), cv.CONVERT_TIMEOUT, "the merge ended")
        for name in wanted:
            cv.wait_state(panel, name, "Finished", 30)
        merges = cv.requests(app, "/convert/merge")
        assert len(merges) == 1, merges
        cv.shot(app, "05_merged.png")

        assert cv.files_in(out) == ["noon_Merged.mp4"], cv.files_in(out)
        merged = os.path.join(out, "noon_Merged.mp4")
        assert abs(cv.duration(merged) - 8) < 0.5, cv.duration(merged)
        assert cv.plays(merged)
        shell.press("Finished", root=panel)
        finished = cv.finished_list(panel)
        cv.wait_rows(finished, ["noon_Merged.mp4"], 30)
        cv.shot(app, "06_finished_list.png")
        shell.press("Merging", root=panel)

        # Cancelled while it runs: no partial file.
        shell.press("Delete All", root=panel)
        shell.find("label", "Add or drag files here to start merging", root=panel)
        long_clips = [cv.make_clip(os.path.join(clips, f"long{i}.mp4"), 120, "320x180") for i in (1, 2)]
        cv.choose_files(panel, long_clips)
        working = cv.working_list(panel)
        cv.wait_rows(working, ["long1.mp4", "long2.mp4"], 90)
        gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
        shell.press("Start Merging", root=panel)
        gui.wait_until(lambda: cv.converting(panel), 30, "the merge runs")
        # The total counts the run's files from its start, never "0/0".
        shell.find("progress bar", re.compile(r"^\d+\.\d\d% [0-2]/2$"), root=panel)
        shell.press("Cancel", root=panel)
        ask = shell.dialog(re.compile("^ ?Stop Merging$"))
        shell.find("label", "Are you sure you want to stop merging this file?", root=ask)
        cv.shot(app, "07_stop_dialog.png")
        shell.press("Yes", root=ask)
        gui.wait_until(lambda: idle(panel), 120, "the page unlocked after the stop")
        gui.wait_until(lambda: cv.files_in(out) == ["noon_Merged.mp4"], 30, "no partial file after the stop")
        assert all(cv.state(panel, name) == "" for name in ("long1.mp4", "long2.mp4"))
        cv.shot(app, "08_stopped.png")

        app.terminate()
        assert app.wait_exit(60) == 0
