#!/usr/bin/python3
"""A daemon that answers that another one already runs (code 999): the
general error shows, and the application sends it no request at all."""
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("shell_daemon_busy", daemon="busy") as app:
    app.start()
    app.wait_window()
    error = shell.dialog("Error Tips")
    shell.find("label", "An error occurred. Please try again later.", root=error)
    shell.shot("general_error.png", "Error Tips")
    shell.press("OK", root=error)
    gui.wait_until(lambda: shell.gone("Error Tips"), 10, "the error closed")
    app.terminate()
    assert app.wait_exit(60) == 0
    log = app.log()
    assert "lumetd ready" not in log, log
    assert "HTTP[DELETE] ERROR /shutdown: no daemon address" in log, log
    sent = [line for line in log.splitlines() if "HTTP[" in line and "no daemon address" not in line]
    assert sent == [], sent
print("PASSED")
