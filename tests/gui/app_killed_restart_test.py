#!/usr/bin/python3
"""The application killed (SIGKILL) while one file converts and three wait:
lumetd ends with it, and the next start names each of the four files once
and puts them back in the list."""
import os
import shutil
import signal

import compress
import converter as cv
import shell
import studio_gui as gui

TOOL = "Video Converter"

with cv.studio("app_killed_restart") as app:
    clips = os.path.join(app.run, "clips")
    names = ["a.mp4", "b.mp4", "c.mp4", "d.mp4"]
    cv.make_clip(os.path.join(clips, names[0]), 60)
    for name in names[1:]:
        shutil.copy(os.path.join(clips, names[0]), os.path.join(clips, name))

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.open_tool(TOOL)
    cv.choose_files(panel, [os.path.join(clips, name) for name in names])
    working = cv.working_list(panel)
    cv.wait_rows(working, names, 90)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    shell.press("Convert All", root=panel)
    gui.wait_until(lambda: sorted(cv.state(panel, name) for name in names) == ["", "Waiting", "Waiting", "Waiting"],
                   cv.CONVERT_TIMEOUT, "one row converting, three waiting")
    cv.shot(app, "01_one_running_three_waiting.png")

    app.terminate(signal.SIGKILL)
    app.wait_exit(60)
    gui.wait_until(lambda: app.daemon_pids() == [], 30, "lumetd ended with the application")

    app.start()
    compress.wait_window_of(app)
    lost = shell.dialog("Files Not Converted", timeout=90)
    said = shell.find("label", lambda text: text.startswith("These files were not converted"), root=lost)
    lines = said.name.splitlines()
    assert sorted(lines[1:-1]) == names and lines[-1] == "They are back in their lists to start again.", said.name
    shell.shot("02_not_converted.png", "Files Not Converted")
    shell.press("OK", root=lost)
    gui.wait_until(lambda: shell.gone("Files Not Converted"), 10, "the dialog closed")
    panel = cv.open_tool(TOOL)
    cv.wait_rows(cv.working_list(panel), names, 90)

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
