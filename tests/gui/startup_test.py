#!/usr/bin/python3
"""The application starts with its real daemon, shows the splash with its
picture and then its main window, lets no second instance run but raises
its own window for it, and quits through SIGTERM by the daemon's own exit."""
import subprocess
import time

import shell
import studio_gui as gui

with gui.Studio("startup") as app:
    app.start()
    shell.splash_picture("splash.png")
    frame = app.wait_window()
    url = app.wait_daemon_url()
    print("window up after", round(time.monotonic() - app.started_at, 2), "s; lumetd at", url)

    # The announced daemon accepted the start token and serves signed requests.
    assert app.signed_request(url + "/") == "lumetd", app.signed_request(url + "/")
    daemons = app.daemon_pids()
    assert len(daemons) == 1, daemons

    # The window: the design size on a 1080-pixel screen, the theme's white
    # panel beside the tool page, its title.
    shot = app.screenshot("main.png")
    size = subprocess.check_output(["identify", "-format", "%wx%h", shot], text=True)
    assert size == "1180x767", size
    corner = subprocess.check_output(
        ["convert", shot, "-format", "%[pixel:p{1155,400}]", "info:"], text=True)
    assert corner in ("srgb(255,255,255)", "white"), corner

    # A second instance brings this one's window to the front and exits with
    # 0; it starts no daemon and ends none.
    second = app.launch()
    assert second.wait(60) == 0
    log = app.log()
    assert "window: raised for a second start" in log and "already running: its window was raised" in log, log
    assert app.log().count("lumetd command id") == 1, app.log()
    assert app.daemon_pids() == daemons
    assert app.proc.poll() is None

    # SIGTERM: the window closes, the signed DELETE /shutdown makes lumetd
    # quit, and its "service_quit" ends the application, not the 3-s timer.
    app.terminate()
    assert app.wait_exit(60) == 0
    took = time.monotonic() - app.signalled_at
    log = app.log()
    assert "exit: lumetd quit" in log and "did not quit in time" not in log, log
    assert "HTTP[DELETE] " + url + "/shutdown params: {} response: {" in log, log
    assert app.daemon_pids() == []
    assert "-daemonsecret" not in log or "-daemonsecret <redacted>" in log
    print(f"SIGTERM to exit: {took:.2f} s")
print("PASSED")
