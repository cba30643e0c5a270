#!/usr/bin/python3
"""A daemon that never announces itself nor answers: SIGTERM still ends the
application, through the three-second fallback, and the daemon with it."""
import time

import studio_gui as gui

with gui.Studio("silent_daemon", daemon="silent") as app:
    app.start()
    app.wait_window()
    app.wait_log(r"lumetd command id: [1-9]")
    assert len(app.daemon_pids()) == 1
    app.screenshot("main.png")
    app.terminate()
    assert app.wait_exit(60) == 0
    took = time.monotonic() - app.signalled_at
    log = app.log()
    assert "HTTP[DELETE] ERROR /shutdown: no daemon address" in log, log
    assert "exit: lumetd did not quit in time" in log, log
    assert took >= 3.0, took
    assert app.daemon_pids() == []
    print(f"SIGTERM to exit: {took:.2f} s")
print("PASSED")
