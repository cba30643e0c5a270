#!/usr/bin/python3
"""A merge whose second source goes away while the first is being joined
fails as a whole: no row says "Finished", each says which source went, no
merged file is left, the finished list stays empty and the page is free
again."""
import os

import converter as cv
import merge_flow
import shell
import studio_gui as gui

TOOL = "Merge"

with cv.studio("merge_failed_source") as app:
    clips = os.path.join(app.run, "clips")
    # Long enough that the second goes before the merge reaches it, short
    # enough that a sanitized lumetd on a loaded machine joins it in time.
    first = cv.make_clip(os.path.join(clips, "first.mp4"), 30, "640x360")
    second = cv.copy_fixture("h264_aac_2s.mp4", clips, "second.mp4")
    out = merge_flow.merged_folder(app)

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.open_tool(TOOL)
    cv.choose_files(panel, [second])
    working = cv.working_list(panel)
    cv.wait_rows(working, ["second.mp4"], 60)
    cv.choose_files(panel, [first])
    cv.wait_rows(working, ["first.mp4", "second.mp4"], 60)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    assert merge_flow.shown_order(working) == ["first.mp4", "second.mp4"], merge_flow.shown_order(working)

    shell.press("Start Merging", root=panel)
    gui.wait_until(lambda: cv.converting(panel), 60, "the merge runs")
    cv.shot(app, "01_merging.png")
    os.unlink(second)
    # A hang bound: at five times the cores' load a 60-s first clip took
    # more than 240 s.
    gui.wait_until(lambda: merge_flow.idle(panel), 420, "the merge ended")
    cv.shot(app, "02_failed.png")

    states = {name: cv.state(panel, name) for name in ("first.mp4", "second.mp4")}
    assert states == {"first.mp4": "Failed", "second.mp4": "Failed"}, states
    # Both rows say which source ended the merge, and why.
    whys = {name: cv.state_label(cv.row(working, name)).description for name in ("first.mp4", "second.mp4")}
    assert whys == {name: "second.mp4: The source file is missing." for name in whys}, whys
    assert cv.files_in(out) == [], cv.files_in(out)
    shell.press("Finished", root=panel)
    shell.find("label", "You don't have any merged videos yet.", root=panel)
    cv.shot(app, "03_finished_empty.png")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
