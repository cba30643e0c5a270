#!/usr/bin/python3
"""What the start and a silent lumetd tell, at the smallest window on a
screen 700 pixels high: the reset database, a folder that cannot be written,
lumetd that does not answer, and the message of a start that goes no
further."""
# screen: 1280x700x24
import fcntl
import os
import subprocess

import shell
import studio_gui as gui

ui = gui.ui


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def whole(title):
    """The dialog lies whole on the screen, its text inside it."""
    window = shell.dialog(title)
    gui.on_screen(window)
    return window


with gui.Studio("start_notices_min_size_reset", seed_home=False) as app:
    # A damaged database, which lumetd refuses.
    write(os.path.join(app.support, "data", "nuvex.db"), b"SQLite format 3\0" + bytes(100))
    app.start()
    app.wait_window()
    whole("Presets and Lists Reset")
    shell.shot("database_reset.png", "Presets and Lists Reset")
    shell.press("OK", root=shell.dialog("Presets and Lists Reset"))
    app.terminate()
    assert app.wait_exit(60) == 0

with gui.Studio("start_notices_min_size_silent", daemon="mute") as app:
    app.start()
    app.wait_window()
    # The converter page asks for its lists as soon as lumetd is announced.
    whole("No Answer")
    shell.shot("no_answer.png", "No Answer")
    app.screenshot("no_answer_window.png", None)
    shell.press("OK", root=shell.dialog("No Answer"))
    app.terminate()
    assert app.wait_exit(60) == 0

with gui.Studio("start_notices_min_size_readonly") as app:
    data = os.path.join(app.support, "data")
    script = 'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" "$1" && shift && exec "$@"'
    log = open(app.log_path, "ab")
    app.proc = subprocess.Popen(["unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh", data,
                                 os.path.join(app.app_dir, "lumetstudio")],
                                env=app.env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    log.close()
    app.others.append(app.proc)
    ui.attach(gui.APP_NAME, 90)
    whole("Cannot Write")
    shell.shot("cannot_write.png", "Cannot Write")
    shell.press("OK", root=shell.dialog("Cannot Write"))
    assert app.wait_exit(60) == 0

with gui.Studio("start_notices_min_size_running") as app:
    with open(os.path.join(os.environ["XDG_RUNTIME_DIR"], "tarvio_nuvex_lockfile"), "w") as holder:
        fcntl.lockf(holder, fcntl.LOCK_EX | fcntl.LOCK_NB)
        app.start()
        ui.attach(gui.APP_NAME, 90)
        gui.find_showing("label", "Tarvio Veloment is already running.", 90)
        ui.screenshot("already_running.png")
        ui.press("OK")
        assert app.wait_exit(60) == 0
print("PASSED")
