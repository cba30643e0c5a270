#!/usr/bin/python3
"""The system's quit request while the splash still shows (the main window
not yet on the screen) ends the application all the same, through lumetd's
own quit, and the main window never shows."""
import shell
import studio_gui as gui

with gui.Studio("shell_quit_early") as app:
    app.start()
    gui.wait_until(lambda: shell.x_window("Video/Audio Processing Master"), 90, "the splash")
    app.terminate()
    assert app.wait_exit(60) == 0
    log = app.log()
    assert "exit: asking lumetd to quit" in log, log
    assert app.daemon_pids() == []
    assert "window: shown" not in log, log
print("PASSED")
