#!/usr/bin/python3
"""A daemon that dies of a signal reaches the user interface as the exact
crash line, which asks the user to restart; the application still quits."""
import studio_gui as gui

with gui.Studio("crash_daemon", daemon="crash") as app:
    app.start()
    app.wait_window()
    app.wait_log(r"lumetd ready at http://127\.0\.0\.1:9\b")
    app.wait_log(r'lumetd event: \{"code":"999","message":"process crashed","data":\{\}\}')
    app.wait_log(r"Program Error: Program error. Please restart this program\.")
    assert app.daemon_pids() == []
    app.terminate()
    assert app.wait_exit(60) == 0
    # The exit's requests to the dead daemon time out without a script error.
    assert app.qml_warnings() == [], app.qml_warnings()
print("PASSED")
