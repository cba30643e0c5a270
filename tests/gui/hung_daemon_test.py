#!/usr/bin/python3
"""A lumetd that stops answering (SIGSTOP): the window is not held, the user
is told lumetd has not answered yet, and what was asked meanwhile is taken
when lumetd runs again. A stop asked mid-job then shows as stopped (the row,
the tool bar and the side menu follow it); files added meanwhile appear, with
no message that says they failed; and once lumetd runs again the application
still quits cleanly."""
import os
import re
import signal

import converter as cv
import shell
import studio_gui as gui

TOOL = "Video Converter"
PERCENT = re.compile(r"^\d+\.\d\d%$")
NOTICE = ("The background service lumetd has not answered yet. Your request is still on its way, and the window "
          "shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.")


def converting(working, name):
    return any(node.getRoleName() == "label" and PERCENT.match(node.name) and shell.showing(node)
               for node in shell.walk(cv.row(working, name, timeout=5)))


def told_no_answer(shot_name):
    """The notice, read and closed."""
    notice = shell.dialog("No Answer", timeout=90)
    shell.find("label", NOTICE, root=notice)
    # Told once: nothing says the request failed.
    assert not gui.is_showing(shell.WINDOW_ROLES, "Error Tips")
    shell.shot(shot_name, "No Answer")
    shell.press("OK", root=notice)
    gui.wait_until(lambda: shell.gone("No Answer"), 10, "the notice closed")


with cv.studio("hung_daemon") as app:
    big = cv.make_clip(os.path.join(app.run, "in", "long.mp4"), 60, size="1280x720")
    late = cv.copy_fixture("h264_aac_2s.mp4", os.path.join(app.run, "in"), "late.mp4")
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.page(TOOL)
    cv.choose_files(panel, [big])
    working = cv.working_list(panel)
    cv.wait_rows(working, ["long.mp4"], 60)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    cv.press_in_row(working, "long.mp4", "Convert")
    gui.wait_until(lambda: converting(working, "long.mp4"), 120, "the row converting")

    # The row's stop, asked while lumetd is stopped, is done when it runs again.
    [daemon] = app.daemon_pids()
    os.kill(daemon, signal.SIGSTOP)
    try:
        shell.press("Cancel", root=cv.row(working, "long.mp4"))
        shell.press("Yes", root=shell.dialog("Stop Converting"))
        cv.shot(app, "01_no_answer.png")
        told_no_answer("02_notice.png")
        assert converting(working, "long.mp4")
    finally:
        os.kill(daemon, signal.SIGCONT)
    gui.wait_until(lambda: cv.idle(panel), 60, "the tool bar back after lumetd ran again")
    gui.wait_until(lambda: shell.gone("Stop Converting"), 10, "the stop dialog closed")
    shell.find("push button", "Convert", root=cv.row(working, "long.mp4"))
    assert cv.state(panel, "long.mp4") == "", cv.state(panel, "long.mp4")
    assert not converting(working, "long.mp4")
    gui.wait_until(lambda: cv.files_in(cv.default_folder(app)) == [], 30, "no partial file after the stop")
    cv.shot(app, "03_stopped_late.png")
    # The side menu is free again.
    shell.choose("Audio Converter")
    shell.wait_page("Audio Converter")
    shell.choose(TOOL)
    shell.wait_page(TOOL)
    assert not gui.is_showing(shell.WINDOW_ROLES, "Error Tips")

    # Files added while lumetd is stopped appear once it runs again.
    os.kill(daemon, signal.SIGSTOP)
    try:
        cv.choose_files(panel, [late])
        told_no_answer("04_add_notice.png")
    finally:
        os.kill(daemon, signal.SIGCONT)
    cv.wait_rows(working, ["long.mp4", "late.mp4"], 60)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    assert not gui.is_showing(shell.WINDOW_ROLES, "Error Tips")
    assert not gui.is_showing(shell.WINDOW_ROLES, "Unable to import the file:")
    cv.shot(app, "05_added_late.png")

    # Each request was told about once its bound had passed, and then taken.
    for route in ("/convert/cancel_signal", "/convert/add_files"):
        assert re.search(r"HTTP\[POST\] ERROR \S+" + re.escape(route) + r" .* no answer within 10 s, still waiting",
                         app.log()), app.log()
        assert re.search(r"HTTP\[POST\] late answer \S+" + re.escape(route), app.log()), app.log()

    app.terminate()
    assert app.wait_exit(60) == 0
    gui.wait_until(lambda: app.daemon_pids() == [], 30, "no lumetd left")
print("PASSED")
