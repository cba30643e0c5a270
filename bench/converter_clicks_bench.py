#!/usr/bin/python3
"""How fast the window answers a click while the video converter converts,
with one row and with many, run by converter_clicks_bench.sh inside a GUI
session.

    converter_clicks_bench.py RESULT_FILE ONE_CLIP_FOLDER MANY_CLIPS_FOLDER

Each case: the folder's clips added through "Add Folder", "Convert All",
and once the first progress report is in, CLICKS mouse clicks (default 20)
that go back and forth between the tool's "Finished" and "Converting" tabs
(the side menu stays put while a job runs). A click is timed from the
moment the mouse button goes down on the X server to the first frame the
window renders after it handled the click (its log line "converter tab:
showing N"), as a user waits for it. The application logs on
the monotonic clock ("%{time boot}"), so its lines and this script's clock
are one.

Writes one line a case to RESULT_FILE: "rows latency_ms...", and prints
the processor time the application took over the clicks."""
import json
import os
import re
import sys
import time

import pyatspi

import converter as cv
import shell
import studio_gui as gui

CLICKS = int(os.environ.get("CLICKS", "20"))
FRAME = re.compile(r"^\s*([\d.]+) qt\.scenegraph\.time\.renderloop: Frame rendered")
EVENT = re.compile(r"^\s*([\d.]+) qml: lumetd event: (\{.*\})\s*$")
SHOWING = re.compile(r"^\s*([\d.]+) qml: converter tab: showing (\d+)")
TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def events(log, route):
    found = []
    for line in log.splitlines():
        match = EVENT.match(line)
        if match and f'"{route}"' in line:
            found.append(json.loads(match.group(2)))
    return found


class Log:
    """The application's log, read on from where the last reading stopped."""

    def __init__(self, app):
        self.app = app
        self.seen = len(app.log().splitlines())

    def latency(self, clicked_at, tab):
        """Seconds from clicked_at to the first frame rendered after the
        line telling that the tab is shown."""
        def find():
            lines = self.app.log().splitlines()
            for i in range(self.seen, len(lines)):
                match = SHOWING.match(lines[i])
                if not match or int(match.group(2)) != tab or float(match.group(1)) < clicked_at:
                    continue
                for later in lines[i + 1:]:
                    frame = FRAME.match(later)
                    if frame:
                        self.seen = i + 1
                        return float(frame.group(1)) - clicked_at
                return None
            return None
        return gui.wait_until(find, 120, f"a frame after showing tab {tab}")


def tab_centre(panel, name):
    x, y, w, h = shell.find("page tab", name, root=panel).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


def run(folder):
    """The click latencies (s) with the folder's clips converting, and the
    application's processor seconds over the clicks."""
    clips = len(os.listdir(folder))
    app = cv.studio("converter_clicks_bench") if os.environ.get("QUICK_BACKEND") == "software" \
        else gui.Studio("converter_clicks_bench")
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true"
    app.env["QT_MESSAGE_PATTERN"] = "%{time boot} %{category}: %{message}"
    with app:
        app.start()
        app.wait_window()
        app.wait_daemon_url()
        panel = cv.open_tool("Video Converter")
        cv.choose_folder(panel, folder)
        gui.wait_until(lambda: len(events(app.log(), "convert_add_files")) >= clips, 900, "every clip added")
        gui.wait_until(lambda: shell.gone("Adding files"), 120, "the progress dialog closed")
        shell.press("Convert All", root=panel)
        gui.wait_until(lambda: any(e.get("data", {}).get("status") == 2 and float(e["data"].get("percent", 0)) > 0
                                   for e in events(app.log(), "convert_process")), 300, "the first progress")
        targets = [(1, tab_centre(panel, "Finished")), (0, tab_centre(panel, "Converting"))]
        log = Log(app)
        moving_before = sum(1 for e in events(app.log(), "convert_process") if e.get("data", {}).get("status") == 2)
        cpu_before = cpu_seconds(app.proc.pid)
        latencies = []
        for click in range(CLICKS):
            tab, (x, y) = targets[click % 2]
            pyatspi.Registry.generateMouseEvent(x, y, "abs")
            time.sleep(0.2)
            clicked_at = time.monotonic()
            pyatspi.Registry.generateMouseEvent(x, y, "b1c")
            latencies.append(log.latency(clicked_at, tab))
            # a user's pace, and time for the window to settle
            time.sleep(0.5)
        cpu = cpu_seconds(app.proc.pid) - cpu_before
        # Converting all along: progress came during the clicks, and the
        # batch had not ended when they were over.
        progress = [e["data"] for e in events(app.log(), "convert_process") if e.get("data")]
        moving = [d for d in progress if d.get("status") == 2]
        assert len(moving) > moving_before, "no progress while the clicks went on"
        assert not any(d.get("status") == 4 and d.get("current_index") == d.get("total") for d in progress), \
            "the batch ended before the clicks did"
    return latencies, cpu


def main(result, one, many):
    with open(result, "w") as f:
        for folder in (one, many):
            latencies, cpu = run(folder)
            rows = len(os.listdir(folder))
            print(f"{rows} rows: {len(latencies)} clicks, lumetstudio used {cpu:.1f} processor seconds meanwhile",
                  flush=True)
            f.write(f"{rows} " + " ".join(f"{v * 1000:.1f}" for v in latencies) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:4])
