#!/usr/bin/python3
"""A lumetd that stops answering in the middle of a conversion (SIGSTOP): the
stop the user asks for is not waited for, the user is told lumetd does not
answer, and once lumetd runs again the application still quits cleanly."""
import os
import re
import signal

import converter as cv
import shell
import studio_gui as gui

TOOL = "Video Converter"
PERCENT = re.compile(r"^\d+\.\d\d%$")


def converting(working, name):
    return any(node.getRoleName() == "label" and PERCENT.match(node.name) and shell.showing(node)
               for node in shell.walk(cv.row(working, name, timeout=5)))


with cv.studio("hung_daemon") as app:
    big = cv.make_clip(os.path.join(app.run, "in", "long.mp4"), 60, size="1280x720")
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.page(TOOL)
    cv.choose_files(panel, [big])
    working = cv.working_list(panel)
    cv.wait_rows(working, ["long.mp4"], 60)
    cv.press_in_row(working, "long.mp4", "Convert")
    gui.wait_until(lambda: converting(working, "long.mp4"), 120, "the row converting")

    [daemon] = app.daemon_pids()
    os.kill(daemon, signal.SIGSTOP)
    try:
        shell.press("Cancel", root=cv.row(working, "long.mp4"))
        shell.press("Yes", root=shell.dialog("Stop Converting"))
        notice = shell.dialog("No Answer", timeout=90)
        shell.find("label", "The background service lumetd does not answer. Wait a moment and try again; "
                            "if it still does not answer, restart Tarvio Veloment.", root=notice)
        assert re.search(r"HTTP\[POST\] ERROR \S+/convert/cancel_signal .* no answer within 10 s", app.log()), \
            app.log()
        # Told once: the failed stop adds no second error over it.
        assert not gui.is_showing(shell.WINDOW_ROLES, "Error Tips")
        cv.shot(app, "01_no_answer.png")
        shell.shot("02_notice.png", "No Answer")
        shell.press("OK", root=notice)
        gui.wait_until(lambda: shell.gone("No Answer"), 10, "the notice closed")
    finally:
        os.kill(daemon, signal.SIGCONT)

    app.terminate()
    if gui.is_showing(shell.WINDOW_ROLES, "Operation is in progress.", timeout=10):
        shell.press("Exit", root=shell.dialog("Operation is in progress."))
    assert app.wait_exit(60) == 0
    gui.wait_until(lambda: app.daemon_pids() == [], 30, "no lumetd left")
print("PASSED")
