#!/usr/bin/python3
"""A start that cannot have the single-instance lock never ends in silence:
when another instance holds it and does not raise its window, the user is
told the program already runs (in the language chosen last in the language
menu); when the lock file cannot be used (another user's), the user is told
which file. Either way the program ends with 0, starts no lumetd and leaves
the lock file as it was."""
import fcntl
import os

import studio_gui as gui

ui = gui.ui


def told(app, text, shot):
    """The message of a start that goes no further, read and answered."""
    ui.attach(gui.APP_NAME, 90)
    gui.find_showing("label", text, 90)
    ui.screenshot(shot)
    gui.find_showing("push button", "OK", 30)
    ui.press("OK")
    assert app.wait_exit(60) == 0
    assert app.daemon_pids() == []
    assert "lumetd command id" not in app.log()


# Another instance holds the lock but answers no one (here: a process that
# only holds it).
with gui.Studio("lock_held") as app:
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "tarvio_nuvex_lockfile")
    with open(path, "w") as holder:
        fcntl.lockf(holder, fcntl.LOCK_EX | fcntl.LOCK_NB)
        app.start()
        told(app, "Tarvio Veloment is already running.", "already_running.png")

# The same in the language the user chose last time.
with gui.Studio("lock_held_german") as app:
    os.makedirs(os.path.join(app.support, "config"), exist_ok=True)
    with open(os.path.join(app.support, "config", "tempconfig.ini"), "w") as f:
        f.write("[common]\nlanguage=German\n")
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "tarvio_nuvex_lockfile")
    with open(path, "w") as holder:
        fcntl.lockf(holder, fcntl.LOCK_EX | fcntl.LOCK_NB)
        app.start()
        told(app, "Tarvio Veloment läuft bereits.", "already_running_german.png")

# A lock file of another user in the runtime folder of this one.
with gui.Studio("lock_foreign") as app:
    runtime = os.path.join(app.run, "runtime")
    os.makedirs(runtime, mode=0o700)
    path = os.path.join(runtime, "tarvio_nuvex_lockfile")
    with open(path, "w"):
        pass
    if os.getuid() == 0:
        os.chown(path, 65534, 65534)
    else:
        os.chmod(path, 0o444)
    before = os.stat(path)
    app.env["XDG_RUNTIME_DIR"] = runtime
    app.start()
    told(app, lambda text: text.startswith("Tarvio Veloment cannot take its lock file " + path + " ("),
         "lock_foreign.png")
    after = os.stat(path)
    assert (after.st_uid, after.st_mode, after.st_size) == (before.st_uid, before.st_mode, before.st_size)
print("PASSED")
