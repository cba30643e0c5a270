#!/usr/bin/python3
"""A folder the application must write that it cannot: a read-only data
folder, a read-only home without the application's folder yet, a full disk
under the data folder. The start names that folder and says what to do, in
place of the general error, and "OK" quits without leaving lumetd behind.
Read-only and full folders are mounts in a private namespace (root only),
which hold for root too."""
import os
import re
import subprocess

import shell
import studio_gui as gui

READ_ONLY = 'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" "$1" && shift && exec "$@"'
# A small file system with the database in it and no room left.
FULL = ('mount -t tmpfs -o size="$2" tmpfs "$1" && cp "$3" "$1/nuvex.db" '
        '&& { dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null; true; } && shift 3 && exec "$@"')

probe = subprocess.run(["unshare", "--mount", "--propagation", "private", "true"], capture_output=True)
assert probe.returncode == 0, f"these starts need a private mount namespace: {probe.stderr.decode().strip()}"

shipped = os.path.join(gui.BIN, "nuvex.db")
room = (os.path.getsize(shipped) // 4096 + 16) * 4096


def start_in_namespace(app, script, *args):
    """lumetstudio started with `script` run first in a mount namespace of its
    own; the script ends by running the program."""
    log = open(app.log_path, "ab")
    app.proc = subprocess.Popen(
        ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh", *args,
         os.path.join(app.app_dir, "lumetstudio")],
        env=app.env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    log.close()
    app.others.append(app.proc)


CASES = [
    # run, what is mounted, the title, the folder named
    ("readonly_data", lambda app: (READ_ONLY, os.path.join(app.support, "data")), "Cannot Write",
     lambda app: os.path.join(app.support, "data")),
    ("readonly_home", lambda app: (READ_ONLY, app.home), "Cannot Write", lambda app: app.home),
    ("full_disk", lambda app: (FULL, os.path.join(app.support, "data"), str(room), shipped), "Disk Full",
     lambda app: os.path.join(app.support, "data")),
]

for run, mount, title, folder in CASES:
    with gui.Studio(run, seed_home=(run != "readonly_home")) as app:
        start_in_namespace(app, *mount(app))
        gui.ui.attach(gui.APP_NAME, 90)
        notice = shell.dialog(title, timeout=90)
        named = re.compile(re.escape(folder(app)) + r"[ .]")
        shell.find("label", named, root=notice)
        assert "Program error. Please restart" not in app.log()
        shell.shot(run + ".png", title)
        shell.press("OK", root=notice)
        assert app.wait_exit(60) == 0
        gui.wait_until(lambda: app.daemon_pids() == [], 30, "no lumetd left")
print("PASSED")
