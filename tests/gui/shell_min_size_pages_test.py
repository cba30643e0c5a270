#!/usr/bin/python3
"""Every tool page at the smallest window, on a screen 700 pixels high."""
# screen: 1280x700x24
import shell
import studio_gui as gui

with gui.Studio("shell_min_size_pages") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    for number, (name, _) in enumerate(shell.ENTRIES[1:] + shell.ENTRIES[:1], start=1):
        shell.choose(name)
        shell.wait_page(name)
        app.screenshot(f"page_{number:02d}.png")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
