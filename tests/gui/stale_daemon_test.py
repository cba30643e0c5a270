#!/usr/bin/python3
"""A daemon of this user left from an earlier run is ended before the new one
starts; another user's process of the same name is left alone, and this
user still gets a daemon of their own."""
import os
import signal

import studio_gui as gui

with gui.Studio("stale_daemon") as app:
    stale_folder = os.path.join(app.run, "stale")
    os.makedirs(stale_folder)
    os.chmod(stale_folder, 0o755)
    record = os.path.join(app.run, "stale-ended")
    os.environ["LUMET_STANDIN_RECORD"] = record
    stale = gui.start_named(app.daemon_name, stale_folder)
    other = None
    if os.getuid() == 0:
        other = gui.start_named(app.daemon_name, stale_folder, user=(65534, 65534))
    else:
        print("not root: the other user's process is left out")
    try:
        app.start()
        url = app.wait_daemon_url()
        assert stale.wait(30) == 0          # ended by SIGTERM
        with open(record) as f:
            stale_end = float(f.read())
        mine = app.daemon_pids()
        assert len(mine) == 1, mine
        with open(f"/proc/{mine[0]}/stat") as f:
            started = int(f.read().rsplit(")", 1)[1].split()[19]) / os.sysconf("SC_CLK_TCK")
        # start times count in clock ticks: allow one
        assert started >= stale_end - 1.0 / os.sysconf("SC_CLK_TCK"), (started, stale_end)
        assert app.signed_request(url + "/") == "lumetd"
        if other is not None:
            assert other.poll() is None, "another user's process was ended"
        app.terminate()
        assert app.wait_exit(60) == 0
        if other is not None:
            assert other.poll() is None
    finally:
        if other is not None and other.poll() is None:
            other.send_signal(signal.SIGKILL)
            other.wait(10)
print("PASSED")
