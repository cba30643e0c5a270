#!/usr/bin/python3
"""The application's first start on an account that has no application-support
folder yet: it makes its folders, copies the files shipped beside it, stores
the user id, and the settings tool and the daemon it starts then answer from
the copied database in the same folder."""
import json
import os
import subprocess
import time

import studio_gui as gui


def same_bytes(a, b):
    with open(a, "rb") as first, open(b, "rb") as second:
        return first.read() == second.read()


with gui.Studio("first_start", seed_home=False) as app:
    assert not os.path.exists(app.support)
    app.start()
    app.wait_window()
    url = app.wait_daemon_url()

    videos = os.path.join(app.home, "Videos", "Tarvio")
    for folder in (videos, os.path.join(app.home, "Pictures", "Tarvio"), os.path.join(videos, "Converter"),
                   os.path.join(videos, "Compressor"), *(os.path.join(app.support, name)
                   for name in ("config", "data", "logs", "tmp", "thumb"))):
        assert os.path.isdir(folder), folder
    for shipped, copied in (("compressorconfig.json", "config/compressorconfig.json"),
                            ("nuvex.db", "data/nuvex.db")):
        assert os.path.isfile(os.path.join(app.support, copied)), copied
    assert same_bytes(os.path.join(gui.BIN, "compressorconfig.json"),
                      os.path.join(app.support, "config", "compressorconfig.json"))
    with open(os.path.join(app.support, "config", "config.ini")) as f:
        user_settings = f.read()
    assert "PkgMinor=international" in user_settings and "AliUid=" in user_settings, user_settings
    with open("/etc/machine-id") as f:
        assert f.read().strip() not in user_settings

    # The settings tool, run from the application's folder on the same
    # account, lists the presets of the database the start copied.
    keys = app.secrets()
    args = ["list", "--params", json.dumps({"cfg_id": "0x00100002"})]
    line = [os.path.join(app.app_dir, "lumetcfg"), "-timestamp", str(int(time.time())),
            "-sign", gui.md5("".join(args) + keys["sign_text"]), *args]
    out = subprocess.run(line, env=app.env, capture_output=True, text=True, timeout=120).stdout
    results = [json.loads(text) for text in out.splitlines() if text.startswith("{")]
    assert len(results) == 1 and results[0]["code"] == 0, out
    assert results[0]["data"]["list"][0]["categoryName"] == "Recently", out
    assert len(results[0]["data"]["list"]) > 1, out

    # The daemon started by the application serves from the same folder.
    assert app.signed_request(url + "/") == "lumetd"
    assert os.path.isdir(os.path.join(app.support, "logs")) and os.listdir(os.path.join(app.support, "logs"))

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
