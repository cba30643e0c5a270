#!/usr/bin/python3
"""The splash's first frame waits for nothing but the splash: the engine's
libraries are loaded, and main.qml is built, only after it. On the first
start of an account and on a second start of the same one (its settings
file there, the language not chosen). That frame shows the splash's picture,
and the main window then shows as ever."""
import shell
import studio_gui as gui

FRAME = "qt.scenegraph.time.renderloop: Frame rendered"
LIBRARY = "lumet.startup: loading the view library"
MAIN = "lumet.startup: before load main.qml helper"


def order(log):
    """The lines of one run, in order, that tell what came first."""
    marks = []
    for line in log.splitlines():
        for mark in (FRAME, LIBRARY, MAIN):
            if mark in line and mark not in marks:
                marks.append(mark)
    return marks


with gui.Studio("splash_first") as app:
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true;lumet.startup.debug=true"
    for start in ("first start", "second start"):
        before = len(app.log())
        app.start()
        shell.splash_picture(f"splash {start}.png")
        app.wait_window()
        app.wait_daemon_url()
        log = app.log()[before:]
        assert order(log) == [FRAME, LIBRARY, MAIN], (start, order(log), log)
        app.terminate()
        assert app.wait_exit(60) == 0, start
        assert app.daemon_pids() == [], start
print("PASSED")
