#!/usr/bin/python3
"""Switching between the ten tool pages and opening the dialogs of the
running lumetstudio, timed from the click to the next painted frame.

Run inside tests/gui/desktop_session.sh (shell_switch_bench.sh does). The
click is the moment the application handles it (its log line); the frame is
the next frame the scene graph's render loop reports as rendered after it,
both in the application's own clock. Prints the median and the worst of
ROUNDS rounds (default 5). A loopback update server answers the update
checks with an older version, so that each check ends up to date."""
import http.server
import os
import re
import statistics
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "tests", "gui")]

import shell  # noqa: E402
import studio_gui as gui  # noqa: E402

ROUNDS = int(os.environ.get("ROUNDS", "5"))
FRAME = re.compile(r"^\s*(\d+\.\d+) qt\.scenegraph\.time\.renderloop: Frame rendered")


def stamp(line):
    return float(line.split()[0])


class Timeline:
    """The application's log, read from where the last reading stopped."""

    def __init__(self, app):
        self.app = app
        self.seen = 0

    def latency(self, marker):
        """Seconds from the first line holding `marker` after the last
        reading to the first frame rendered after it."""
        def find():
            lines = self.app.log().splitlines()[self.seen:]
            for i, line in enumerate(lines):
                if marker in line:
                    start = stamp(line)
                    for later in lines[i + 1:]:
                        match = FRAME.match(later)
                        if match:
                            self.seen += i + 1
                            return float(match.group(1)) - start
                    return None
        return gui.wait_until(find, 30, f"a frame after {marker!r}")


class UpToDate(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = b"[VERSION]\nProduct Version=0.0.1\nDescription=Up to date\nURL=http://127.0.0.1/download\n"
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def report(name, values):
    ms = [v * 1000 for v in values]
    print(f"{name:28s} median {statistics.median(ms):6.1f} ms   worst {max(ms):6.1f} ms   ({len(ms)} clicks)")
    return ms


update_server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), UpToDate)
threading.Thread(target=update_server.serve_forever, daemon=True).start()

with gui.Studio("shell_switch_bench") as app:
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true"
    shell.point_update_url(app, f"http://127.0.0.1:{update_server.server_address[1]}/update.ini")
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    timeline = Timeline(app)
    timeline.seen = len(app.log().splitlines())

    switches = []
    by_page = {}
    order = [name for name, _ in shell.ENTRIES]
    for _ in range(ROUNDS):
        for index, name in enumerate(order[1:] + order[:1], start=1):
            shell.choose(name)
            switches.append(timeline.latency(f"side menu: showing {index % len(order)}"))
            by_page.setdefault(name, []).append(switches[-1])
            shell.wait_page(name)

    dialogs = {"about": [], "update": []}
    for _ in range(ROUNDS):
        shell.more_menu("About")
        dialogs["about"].append(timeline.latency("showMainPageDialog aboutDialog"))
        shell.press("Close", root=shell.dialog("About"))
        gui.wait_until(lambda: shell.gone("About"), 10, "the about dialog closed")

        shell.more_menu("Check for Updates")
        dialogs["update"].append(timeline.latency("showDialog updateDialog"))
        shell.find("label", "You are using the latest version.", root=shell.dialog("Check for Updates"), timeout=60)
        shell.press("OK", root=shell.dialog("Check for Updates"))
        gui.wait_until(lambda: shell.gone("Check for Updates"), 10, "the update dialog closed")
    app.terminate()
    app.wait_exit(60)

print(f"lumetstudio, {ROUNDS} rounds, click to next painted frame")
every = report("page switch", switches)
for name, values in dialogs.items():
    if values:
        every += report(name + " dialog", values)
print(f"{'all':28s} median {statistics.median(every):6.1f} ms   worst {max(every):6.1f} ms")
print(f"switches over 100 ms: {sum(1 for v in switches if v > 0.1)} of {len(switches)}")
# The first visit of a page draws it for the first time; the later ones
# show what every switch costs.
for name, values in by_page.items():
    later = values[1:] or values
    print(f"  {name:24s} first {values[0] * 1000:6.1f} ms   later median {statistics.median(later) * 1000:6.1f} ms"
          f"   later worst {max(later) * 1000:6.1f} ms")
