#!/usr/bin/python3
"""The application starts on bad ground: damaged settings files, an empty or a
damaged database, and a program folder it cannot write (a read-only mount,
which holds for root too)."""
import os
import subprocess
import sys

import studio_gui as gui

GARBAGE = bytes((i * 7919) & 0xFF for i in range(4096))
READ_ONLY = 'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" "$1" && shift && exec "$@"'


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


probe = subprocess.run(["unshare", "--mount", "--propagation", "private", "true"], capture_output=True)
if probe.returncode != 0:
    sys.exit("cannot run: a read-only program folder needs a private mount namespace: "
             + probe.stderr.decode().strip())

# Damaged settings, an empty database, a read-only program folder.
with gui.Studio("bad_settings", seed_home=False) as app:
    write(os.path.join(app.support, "config", "config.ini"), GARBAGE)
    write(os.path.join(app.support, "config", "compressorconfig.json"), b'{"compression_quality":3,"conf')
    write(os.path.join(app.support, "data", "nuvex.db"), b"")
    log = open(app.log_path, "ab")
    app.proc = subprocess.Popen(
        ["unshare", "--mount", "--propagation", "private", "sh", "-c", READ_ONLY, "sh", app.app_dir,
         os.path.join(app.app_dir, "lumetstudio")],
        env=app.env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    log.close()
    app.others.append(app.proc)
    app.wait_window()
    # The empty database was replaced by the shipped one: the daemon starts on it.
    url = app.wait_daemon_url()
    assert read(os.path.join(app.support, "data", "nuvex.db")) == read(os.path.join(gui.BIN, "nuvex.db"))
    # A damaged compressor file is the user's: it stays as it was.
    assert read(os.path.join(app.support, "config", "compressorconfig.json")) == b'{"compression_quality":3,"conf'
    assert app.signed_request(url + "/") == "lumetd"
    app.screenshot("bad_settings.png")
    app.terminate()
    assert app.wait_exit(60) == 0

# A database that is damaged: the window still comes up, and the application
# still quits on request.
with gui.Studio("damaged_database", seed_home=False) as app:
    write(os.path.join(app.support, "data", "nuvex.db"), b"SQLite format 3\0" + GARBAGE)
    app.start()
    app.wait_window()
    assert read(os.path.join(app.support, "data", "nuvex.db")) == b"SQLite format 3\0" + GARBAGE
    app.screenshot("damaged_database.png")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
