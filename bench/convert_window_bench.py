#!/usr/bin/python3
"""The window's cost while one row converts, beside the same window idle;
run by convert_window_bench.sh inside desktop_session.sh.

    convert_window_bench.py RESULT_FILE CLIP

Each of ROUNDS rounds starts lumetstudio, adds CLIP to the video converter
and lets the window rest; then, for IDLE seconds, counts its frames and the
processor time of lumetstudio (idle); then presses "Convert All" and, up to
the finished report, counts the frames, the progress reports and the
processor time of lumetstudio and of lumetd (converting). The frames between
two progress reports tell how many frames one report draws (the first and
last intervals left out). Frames are the render loop's "Frame rendered"
lines, on the monotonic clock, like the reports' log lines.

Writes one line a round to RESULT_FILE:
"round idle_fps idle_cpu fps cpu lumetd_cpu frames_per_report multi_share reports"
(cpu as a share of one core; multi_share: the share of intervals that drew
more than one frame)."""
import json
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import converter as cv
import shell
import studio_gui as gui
from converter_screens_bench import cpu_seconds

ROUNDS = int(os.environ.get("ROUNDS", "3"))
IDLE = float(os.environ.get("IDLE", "10"))
# The window counts as at rest after this long without a frame.
QUIET = 3
FRAME = re.compile(r"^\s*([\d.]+) qt\.scenegraph\.time\.renderloop: Frame rendered")
EVENT = re.compile(r"^\s*([\d.]+) qml: lumetd event: (\{.*\})\s*$")


def frame_times(log):
    return [float(m.group(1)) for m in map(FRAME.match, log.splitlines()) if m]


def reports(log):
    """(time, status) of the conversion's progress reports."""
    found = []
    for line in log.splitlines():
        match = EVENT.match(line)
        if match and '"convert_process"' in line:
            found.append((float(match.group(1)), json.loads(match.group(2)).get("data", {}).get("status")))
    return found


def wait_rest(app):
    def rested():
        drawn = frame_times(app.log())
        return not drawn or time.monotonic() - drawn[-1] >= QUIET
    gui.wait_until(rested, 120, "the window at rest")


def one_round(clip):
    app = gui.Studio("convert_window_bench")
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true"
    app.env["QT_MESSAGE_PATTERN"] = "%{time boot} %{category}: %{message}"
    if os.environ.get("QUICK_BACKEND"):
        app.env["QT_QUICK_BACKEND"] = os.environ["QUICK_BACKEND"]
    with app:
        shell.point_update_url(app, "http://127.0.0.1:9/update.ini")
        app.start()
        app.wait_window()
        app.wait_daemon_url()
        panel = cv.page("Video Converter")
        cv.choose_files(panel, [clip])
        app.wait_log(r'"convert_add_files"', 120)
        gui.wait_until(lambda: shell.gone("Adding files"), 60, "the progress dialog closed")
        wait_rest(app)

        pid = app.proc.pid
        cpu_before = cpu_seconds(pid)
        started = time.monotonic()
        time.sleep(IDLE)
        idle_seconds = time.monotonic() - started
        idle_cpu = (cpu_seconds(pid) - cpu_before) / idle_seconds
        idle_frames = len([t for t in frame_times(app.log()) if started <= t])

        daemon = app.daemon_pids()[0]
        cpu_before = cpu_seconds(pid)
        daemon_before = cpu_seconds(daemon)
        started = time.monotonic()
        shell.press("Convert All", root=panel)
        done = gui.wait_until(lambda: [t for t, status in reports(app.log()) if status == 4], 3600,
                              "the row finished")
        ended = done[0]
        seconds = time.monotonic() - started
        cpu = (cpu_seconds(pid) - cpu_before) / seconds
        daemon_cpu = (cpu_seconds(daemon) - daemon_before) / seconds
        log = app.log()
        frames = [t for t in frame_times(log) if started <= t <= ended]
        times = [t for t, status in reports(log) if started <= t <= ended]
        per_report = [len([f for f in frames if a <= f < b]) for a, b in zip(times[1:-2], times[2:-1])]
        app.terminate()
        app.wait_exit(60)
    span = ended - started
    return (idle_frames / idle_seconds, idle_cpu, len(frames) / span, cpu, daemon_cpu,
            statistics.mean(per_report), sum(1 for n in per_report if n > 1) / len(per_report), len(times))


def main(result, clip):
    with open(result, "w") as f:
        for number in range(1, ROUNDS + 1):
            figures = one_round(clip)
            idle_fps, idle_cpu, fps, cpu, daemon_cpu, per_report, multi, count = figures
            print(f"round {number}: idle {idle_fps:.2f} frames/s, {idle_cpu * 100:.1f} % of a core; converting "
                  f"{fps:.1f} frames/s, {cpu * 100:.1f} % (lumetd {daemon_cpu * 100:.0f} %); "
                  f"{per_report:.2f} frames a report, {multi * 100:.0f} % of {count} reports drew more than one",
                  flush=True)
            f.write(f"{number} " + " ".join(f"{v:.4f}" for v in figures) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
