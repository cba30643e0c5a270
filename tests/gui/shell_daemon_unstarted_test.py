#!/usr/bin/python3
"""A daemon that cannot start (its program is missing) or that ends before it
announces an address: the restart dialog tells the user instead of a window
that waits for an address that never comes, and its button ends the
application."""
import shell
import studio_gui as gui

for mode, logged in (("missing", "lumetd did not start"),
                     ("quits", "lumetd ended before it announced its address, exit code 1")):
    with gui.Studio(f"shell_daemon_{mode}", daemon=mode) as app:
        app.start()
        app.wait_window()
        restart = shell.dialog("Program Error")
        shell.find("label", "Program error. Please restart this program.", root=restart)
        shell.shot(f"restart_{mode}.png", "Program Error")
        assert logged in app.log(), app.log()
        assert app.log().count("Program Error: Program error") == 1, app.log()
        shell.press("OK", root=restart)
        assert app.wait_exit(60) == 0
        assert "lumetd ready" not in app.log()
        assert app.qml_warnings() == [], app.qml_warnings()
print("PASSED")
