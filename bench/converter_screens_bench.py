#!/usr/bin/python3
"""The screens' half of converter_screens_bench.sh, run inside gui-session.sh:
the clips chosen in the video converter's file dialog, "Convert All", and the
wall time to the last finished event in the application's log; the render
loop's frame times over that span.

    converter_screens_bench.py RESULT_FILE CLIP...

Writes "wall frames median p95 worst" (seconds, count, milliseconds) to
RESULT_FILE."""
import json
import re
import statistics
import sys
import time

import converter as cv
import shell
import studio_gui as gui

FRAME = re.compile(r"^\s*([\d.]+) qt\.scenegraph\.time\.renderloop: Frame rendered with '\w+' renderloop in (\d+)ms")
EVENT = re.compile(r"^\s*([\d.]+) qml: lumetd event: (\{.*\})\s*$")


def finished_events(log):
    """(time, event) of the finished reports of conversions, in the log's
    clock (seconds since the application's start)."""
    found = []
    for line in log.splitlines():
        match = EVENT.match(line)
        if not match or '"convert_process"' not in line:
            continue
        event = json.loads(match.group(2))
        if event.get("data", {}).get("status") == 4:
            found.append((float(match.group(1)), event))
    return found


def main(result, clips):
    app = gui.Studio("converter_screens_bench")
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true"
    with app:
        app.start()
        app.wait_window()
        app.wait_daemon_url()
        panel = cv.page("Video Converter")
        cv.choose_files(panel, clips)
        # Rows below the view are not on the screen: the add events count.
        gui.wait_until(lambda: len([line for line in app.log().splitlines() if EVENT.match(line)
                                    and '"convert_add_files"' in line]) >= len(clips), 300, "every clip added")
        gui.wait_until(lambda: shell.gone("Adding files"), 60, "the progress dialog closed")
        log_zero = app.started_at
        started = time.monotonic() - log_zero
        shell.press("Convert All", root=panel)
        # The log, not the accessibility bus: asking the window about its rows
        # would load the GUI thread being measured.
        done = gui.wait_until(lambda: len(finished_events(app.log())) >= len(clips) and finished_events(app.log()),
                              3600, "every clip finished")
        ended = max(t for t, _ in done)
        frames = [int(m.group(2)) for m in map(FRAME.match, app.log().splitlines())
                  if m and started <= float(m.group(1)) <= ended]
        outputs = cv.files_in(cv.default_folder(app), "*.mp4")
        assert len(outputs) == len(clips), outputs
        app.terminate()
        app.wait_exit(60)
    frames.sort()
    p95 = frames[min(len(frames) - 1, int(len(frames) * 0.95))] if frames else 0
    with open(result, "w") as f:
        f.write(f"{ended - started:.3f} {len(frames)} {statistics.median(frames) if frames else 0} {p95} "
                f"{frames[-1] if frames else 0}\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
