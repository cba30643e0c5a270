#!/usr/bin/python3
"""Nothing reaches the daemon before it has announced its address: the pages
are all shown meanwhile, and every request comes after the announcement."""
import os

import shell
import studio_gui as gui

with gui.Studio("shell_announce", daemon="late") as app:
    app.start()
    app.wait_window()
    app.wait_log(r"lumetd command id: [1-9]")
    for name, _ in shell.ENTRIES[1:] + shell.ENTRIES[:1]:
        shell.choose(name)
        shell.wait_page(name)
    assert app.standin_requests() == [], app.standin_requests()
    assert "lumetd ready" not in app.log()

    with open(os.path.join(app.run, "announce"), "w"):
        pass
    app.wait_daemon_url()
    for name, _ in shell.ENTRIES[1:] + shell.ENTRIES[:1]:
        shell.choose(name)
        shell.wait_page(name)

    app.terminate()
    assert app.wait_exit(60) == 0
    requests = app.standin_requests()
    assert requests[0]["method"] == "ANNOUNCE", requests
    announced = requests[0]["t"]
    assert all(r["t"] >= announced for r in requests), requests
    assert {"method": "DELETE", "path": "/shutdown"} in [
        {"method": r["method"], "path": r["path"]} for r in requests], requests
    assert "exit: lumetd quit" in app.log()
print("PASSED")
