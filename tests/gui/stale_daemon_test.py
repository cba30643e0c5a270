#!/usr/bin/python3
"""A daemon of this user left from an earlier run is ended before the new one
starts, and the application gets a working daemon of its own."""
import os

import studio_gui as gui

with gui.Studio("stale_daemon") as app:
    stale_folder = os.path.join(app.run, "stale")
    os.makedirs(stale_folder)
    record = os.path.join(app.run, "stale-ended")
    os.environ["LUMET_STANDIN_RECORD"] = record
    stale = gui.start_named(app.daemon_name, stale_folder)
    app.start()
    url = app.wait_daemon_url()
    assert stale.wait(30) == 0          # it ended on SIGTERM
    with open(record) as f:
        stale_end = float(f.read())
    mine = app.daemon_pids()
    assert len(mine) == 1, mine
    tick = os.sysconf("SC_CLK_TCK")
    with open(f"/proc/{mine[0]}/stat") as f:
        started = int(f.read().rsplit(")", 1)[1].split()[19]) / tick
    # both count from boot; the start time has the resolution of a tick
    assert started >= stale_end - 1.0 / tick, (started, stale_end)
    assert app.signed_request(url + "/") == "lumetd"
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
