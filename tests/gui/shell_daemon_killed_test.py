#!/usr/bin/python3
"""The daemon killed under the application: the restart dialog asks the user
to restart, and its button ends the application."""
import os
import signal

import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("shell_daemon_killed") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    daemons = app.daemon_pids()
    assert len(daemons) == 1, daemons
    os.kill(daemons[0], signal.SIGKILL)
    restart = shell.dialog("Program Error")
    shell.find("label", "Program error, Please Restart this program.", root=restart)
    shell.shot("restart.png", "Program Error")
    shell.press("OK", root=restart)
    assert app.wait_exit(60) == 0
print("PASSED")
