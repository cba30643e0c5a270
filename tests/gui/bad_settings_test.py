#!/usr/bin/python3
"""The application starts on bad ground: damaged settings files, an empty or a
damaged database, a damaged secrets file, and a program folder it cannot
write (a read-only mount, which holds for root too)."""
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

import shell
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


def shipped_rows(path):
    """Every row of every table the shipped database has, read from path."""
    shipped = sqlite3.connect("file:" + os.path.join(gui.BIN, "nuvex.db") + "?mode=ro", uri=True)
    tables = [t for (t,) in shipped.execute("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name")]
    shipped.close()
    connection = sqlite3.connect("file:" + path + "?mode=ro", uri=True)
    try:
        return {t: sorted(connection.execute('SELECT * FROM "%s"' % t).fetchall(), key=repr) for t in tables}
    finally:
        connection.close()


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
    # (lumetd may add its own tables; the shipped ones must all be there, whole.)
    assert shipped_rows(os.path.join(app.support, "data", "nuvex.db")) == shipped_rows(os.path.join(gui.BIN, "nuvex.db"))
    # A damaged compressor file is the user's: it stays as it was.
    assert read(os.path.join(app.support, "config", "compressorconfig.json")) == b'{"compression_quality":3,"conf'
    assert app.signed_request(url + "/") == "lumetd"
    app.screenshot("bad_settings.png")
    app.terminate()
    assert app.wait_exit(60) == 0

# A damaged database or secrets file of the user's is kept aside under a dated
# name and a fresh one takes its place: lumetd starts, and a reset database is
# told once, with where the old file is.
def empty_database():
    """A database SQLite takes, 4 KB, without a table."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "empty.db")
        connection = sqlite3.connect(path)
        connection.execute("PRAGMA user_version = 1")
        connection.close()
        return read(path)


SHIPPED = read(os.path.join(gui.BIN, "nuvex.db"))
SECRETS = json.dumps({"app_key": "ab", "app_secret": "s" * 21, "sign_text": "t" * 13}).encode()
DATED = r"\.damaged-\d{4}-\d\d-\d\d-\d{6}"
CASES = [
    # run, secrets.json, nuvex.db
    ("damaged_database", SECRETS[:len(SECRETS) // 2], SHIPPED[:100] + GARBAGE * (len(SHIPPED) // len(GARBAGE))),
    ("empty_secrets_no_tables", b"", empty_database()),
]


def kept(folder, name):
    """The copies of `name` set aside in `folder`."""
    return [os.path.join(folder, entry) for entry in sorted(os.listdir(folder))
            if re.fullmatch(re.escape(name) + DATED, entry)]


for run, secrets, database in CASES:
    with gui.Studio(run, seed_home=False) as app:
        config, data = os.path.join(app.support, "config"), os.path.join(app.support, "data")
        write(os.path.join(config, "secrets.json"), secrets)
        write(os.path.join(data, "nuvex.db"), database)
        app.start()
        app.wait_window()
        url = app.wait_daemon_url()
        # New secrets, which lumetd and the application share.
        assert app.signed_request(url + "/") == "lumetd"
        assert len(app.secrets()["app_secret"]) == 21
        [old_secrets] = kept(config, "secrets.json")
        assert read(old_secrets) == secrets
        [old_database] = kept(data, "nuvex.db")
        assert read(old_database) == database

        notice = shell.dialog("Presets and Lists Reset")
        shell.find("label", lambda text: text.endswith(old_database), root=notice)
        shell.shot(run + "_notice.png", "Presets and Lists Reset")
        shell.press("OK", root=notice)
        gui.wait_until(lambda: shell.gone("Presets and Lists Reset"), 10, "the notice closed")
        app.terminate()
        assert app.wait_exit(60) == 0

        # Told once: the next start finds nothing to mend.
        if run == CASES[0][0]:
            app.start()
            app.wait_window()
            app.wait_daemon_url()
            assert shell.gone("Presets and Lists Reset")
            assert app.log().count("start: the database was reset") == 1, app.log()
            assert len(kept(data, "nuvex.db")) == 1 and len(kept(config, "secrets.json")) == 1
            app.terminate()
            assert app.wait_exit(60) == 0
print("PASSED")
