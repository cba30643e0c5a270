#!/usr/bin/python3
"""The daemon killed under the application while it converts: the restart
dialog asks the user to restart, and its button ends the application. The
next start says which files were not converted and puts them back in the
list, ready to start again; no partial file is left."""
import os
import signal

import compress
import converter as cv
import shell
import studio_gui as gui

ui = shell.ui
TOOL = "Video Converter"

with cv.studio("shell_daemon_killed") as app:
    clips = os.path.join(app.run, "clips")
    names = ["one.mp4", "two.mp4"]
    for name in names:
        cv.make_clip(os.path.join(clips, name), 60)
    out = cv.default_folder(app)

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.open_tool(TOOL)
    cv.choose_files(panel, [os.path.join(clips, name) for name in names])
    working = cv.working_list(panel)
    cv.wait_rows(working, names, 90)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    shell.press("Convert All", root=panel)
    # One file converts, the other waits its turn.
    gui.wait_until(lambda: sorted(cv.state(panel, name) for name in names) == ["", "Waiting"], cv.CONVERT_TIMEOUT,
                   "one row converting, one waiting")

    daemons = app.daemon_pids()
    assert len(daemons) == 1, daemons
    os.kill(daemons[0], signal.SIGKILL)
    restart = shell.dialog("Program Error")
    shell.find("label", "Program error. Please restart this program.", root=restart)
    shell.shot("restart.png", "Program Error")
    shell.press("OK", root=restart)
    assert app.wait_exit(60) == 0

    # The next start: the files not converted are named, and back in the list.
    app.start()
    compress.wait_window_of(app)
    gui.wait_until(lambda: app.log().count("lumetd ready at") == 2, 90, "lumetd started again")
    lost = shell.dialog("Files Not Converted")
    said = shell.find("label", lambda text: text.startswith("These files were not converted"), root=lost)
    lines = said.name.splitlines()
    assert sorted(lines[1:-1]) == names and lines[-1] == "They are back in their lists to start again.", said.name
    shell.shot("not_converted.png", "Files Not Converted")
    shell.press("OK", root=lost)
    gui.wait_until(lambda: shell.gone("Files Not Converted"), 10, "the dialog closed")
    assert shell.gone("Error Tips"), "a general error was shown too"

    panel = cv.open_tool(TOOL)
    working = cv.working_list(panel)
    cv.wait_rows(working, names, 90)
    for name in names:
        assert cv.state(panel, name) == "", (name, cv.state(panel, name))
        shell.find("push button", "Convert", root=cv.row(working, name))
    cv.shot(app, "rows_back.png")
    # lumetd removed what the killed run had begun to write.
    assert os.listdir(out) == [], os.listdir(out)
    shell.press("Convert", root=cv.row(working, "two.mp4"))
    cv.wait_state(panel, "two.mp4", "Finished")
    gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked")
    assert cv.duration(os.path.join(out, "two.mp4")) > 59, cv.duration(os.path.join(out, "two.mp4"))

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
