#!/usr/bin/python3
"""The main page and the dialogs at the smallest window, on a screen 700
pixels high."""
# screen: 1280x700x24
import os
import re
import signal

import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("shell_min_size") as app:
    # Nothing listens there: the update check fails at once.
    shell.point_update_url(app, "http://127.0.0.1:9/update.ini")
    app.start("-uitest-job-running", "-uitest-delete-dialog")
    app.wait_window()
    app.wait_daemon_url()
    shell.shot("delete.png", "Delete File")
    shell.press("Cancel", root=shell.dialog("Delete File"))
    gui.wait_until(lambda: shell.gone("Delete File"), 10, "the delete dialog closed")
    app.screenshot("main.png")

    app.terminate()
    shell.shot("confirm_exit.png", "Operation is in progress.")
    shell.press("Later", root=shell.dialog("Operation is in progress."))
    gui.wait_until(lambda: shell.gone("Operation is in progress."), 10, "the question closed")

    shell.more_menu("About")
    shell.shot("about.png", "About")
    shell.press("Close", root=shell.dialog("About"))
    gui.wait_until(lambda: shell.gone("About"), 10, "the about dialog closed")

    # Nothing answers: the check says it could not check, and why.
    shell.more_menu("Check for Updates")
    shell.find("label", "Could not check for updates", root=shell.dialog("Check for Updates"), timeout=60)
    shell.find("label", re.compile(r"^Failed to connect to 127\.0\.0\.1 port 9"), root=shell.dialog("Check for Updates"))
    shell.shot("update_failed.png", "Check for Updates")
    shell.press("OK", root=shell.dialog("Check for Updates"))
    gui.wait_until(lambda: shell.gone("Check for Updates"), 10, "the update dialog closed")

    os.kill(app.daemon_pids()[0], signal.SIGKILL)
    shell.shot("restart.png", "Program Error")
    shell.press("OK", root=shell.dialog("Program Error"))
    assert app.wait_exit(60) == 0
print("PASSED")
