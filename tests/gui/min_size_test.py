#!/usr/bin/python3
"""On a screen 700 pixels high the main window shrinks to its minimum size,
keeping the design's proportions."""
# screen: 1280x700x24
import subprocess

import studio_gui as gui

with gui.Studio("min_size") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    shot = app.screenshot("main_700.png")
    size = subprocess.check_output(["identify", "-format", "%wx%h", shot], text=True)
    assert size == "1000x650", size
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
