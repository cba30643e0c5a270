#!/usr/bin/python3
"""A process of another user named like the daemon is left alone, and this
user still gets a daemon of their own (root only: the other user is
"nobody")."""
import os
import signal
import sys

import studio_gui as gui

if os.getuid() != 0:
    sys.exit("cannot run: only root starts a process as another user")

with gui.Studio("other_user_daemon", seed_home=True) as app:
    folder = os.path.join(app.run, "other")
    os.makedirs(folder)
    os.chmod(folder, 0o755)
    other = gui.start_named(app.daemon_name, folder, user=(65534, 65534))
    try:
        app.start()
        url = app.wait_daemon_url()
        assert app.signed_request(url + "/") == "lumetd"
        assert other.poll() is None, "another user's process was ended"
        app.terminate()
        assert app.wait_exit(60) == 0
        assert other.poll() is None
    finally:
        if other.poll() is None:
            other.send_signal(signal.SIGKILL)
            other.wait(10)
print("PASSED")
