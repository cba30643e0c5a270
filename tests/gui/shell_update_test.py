#!/usr/bin/python3
"""The update check against a loopback update description, answered by the
real lumetupdate: an automatic check without a newer version shows nothing;
a manual one shows "checking", then the new version with its notes intact,
and "Update Now" opens the download page, but never an address that is no
web page; an up-to-date answer congratulates; a failed check says it could
not check and why; a check that hangs closes on "Cancel" or Escape, and its
late end shows nothing."""
import http.server
import re
import threading

import pyatspi

import shell
import studio_gui as gui

ui = shell.ui
NOTES = "Faster conversions \U0001F680 and über-quick previews 新版"


class Description:
    def __init__(self):
        self.text = ""
        # The server hangs up without an answer, as a dead network ends.
        self.drop = False
        self.release = threading.Event()
        self.release.set()

    def serve(self, version, url):
        self.text = f"[VERSION]\nProduct Version={version}\nDescription={NOTES}\nURL={url}\n"


description = Description()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        description.release.wait(120)
        if description.drop:
            self.close_connection = True
            return
        body = description.text.encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
base = f"http://127.0.0.1:{server.server_address[1]}"
download = base + "/download?v=9.9.9"

with gui.Studio("shell_update") as app:
    shell.point_update_url(app, base + "/update.ini")
    description.serve("0.0.1", download)
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    # The automatic check after the splash: up to date, nothing shows.
    app.wait_log(r'callback==> \{"code":0,"data":\{"newVersion":false')
    assert shell.gone("Check for Updates")

    # A manual check: "checking" until the description arrives.
    description.serve("9.9.9", download)
    description.release.clear()
    shell.more_menu("Check for Updates")
    checking = shell.dialog("Check for Updates")
    shell.find("label", "Checking for a new version, please wait...", root=checking)
    shell.shot("update_checking.png", "Check for Updates")
    description.release.set()
    shell.find("label", "Version: 9.9.9", root=checking, timeout=60)
    assert shell.find("label", NOTES, root=checking).name == NOTES
    shell.shot("update_new_version.png", "Check for Updates")
    shell.press("Update Now", root=checking)
    gui.wait_until(lambda: app.opened_paths() == [download], 30, "the download page opened")
    gui.wait_until(lambda: shell.gone("Check for Updates"), 10, "the dialog closed")

    # An address that is no web page is not handed on.
    description.serve("9.9.9", "javascript:alert(1)")
    shell.more_menu("Check for Updates")
    shell.find("label", "Version: 9.9.9", root=shell.dialog("Check for Updates"), timeout=60)
    shell.press("Update Now", root=shell.dialog("Check for Updates"))
    app.wait_log(r"update: not a web address: javascript:alert\(1\)")
    assert app.opened_paths() == [download], app.opened_paths()

    # Up to date when asked: the congratulation.
    description.serve("0.0.1", download)
    shell.more_menu("Check for Updates")
    shell.find("label", "You are using the latest version.", root=shell.dialog("Check for Updates"), timeout=60)
    shell.find("label", "Congratulations!", root=shell.dialog("Check for Updates"))
    shell.shot("update_latest.png", "Check for Updates")
    shell.press("OK", root=shell.dialog("Check for Updates"))
    gui.wait_until(lambda: shell.gone("Check for Updates"), 10, "the dialog closed")

    # A check that fails says so, and why in lumetupdate's words without the
    # address; never that the version is the latest.
    description.drop = True
    shell.more_menu("Check for Updates")
    failed = shell.dialog("Check for Updates")
    shell.find("label", "Could not check for updates", root=failed, timeout=60)
    shell.find("label", "Empty reply from server", root=failed)
    assert not shell.is_shown("label", "You are using the latest version.", root=failed)
    shell.shot("update_failed.png", "Check for Updates")
    shell.press("OK", root=failed)
    gui.wait_until(lambda: shell.gone("Check for Updates"), 10, "the dialog closed")

    # A check that hangs: "Cancel" and Escape each close it at once, and the
    # checks they left show nothing when they end.
    description.drop = False
    description.serve("9.9.9", download)
    description.release.clear()
    def stopped_checks():
        return len(re.findall(r'callback==> \{"code":"999","message":"process crashed"', app.log()))
    ended = stopped_checks()
    shell.more_menu("Check for Updates")
    shell.find("label", "Checking for a new version, please wait...", root=shell.dialog("Check for Updates"))
    shell.press("Cancel", root=shell.dialog("Check for Updates"))
    gui.wait_until(lambda: shell.gone("Check for Updates"), 10, "the dialog cancelled")
    shell.more_menu("Check for Updates")
    shell.find("label", "Checking for a new version, please wait...", root=shell.dialog("Check for Updates"))
    pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)
    gui.wait_until(lambda: shell.gone("Check for Updates"), 10, "the dialog closed by Escape")
    description.release.set()
    gui.wait_until(lambda: stopped_checks() == ended + 2, 60, "both checks ended")
    assert shell.gone("Check for Updates")
    # The window answers: the menu opens again at once.
    shell.press("More")
    shell.dialog("More", timeout=10)

    app.terminate()
    assert app.wait_exit(60) == 0
server.shutdown()
print("PASSED")
