#!/usr/bin/python3
"""The video converter's screens against lumetd alone, run by
converter_screens_bench.sh inside desktop_session.sh: PAIRS pairs of runs, each a
run through the screens followed by the same job sent to lumetd alone, so
that a pair shares the machine's load of its moment.

    converter_screens_bench.py RESULT_FILE CLIP...

The screens: the clips chosen in the video converter's file dialog, then the
wall time from pressing "Convert All" to the last finished event in the
application's log, and the render loop's frame times over that span. The
application logs on the monotonic clock ("%{time boot}"), so its lines and
this script's clock are one. lumetd alone: a signed client sends the add and
convert requests the screens sent (read from their log); the wall time runs
from the convert request to the arrival of the last finished event.

Writes one line a pair to RESULT_FILE: "pair screens alone load_1min", then
"frames" and every frame time in milliseconds."""
import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import converter as cv
import shell
import studio_gui as gui
from benchdaemon import BenchDaemon

PAIRS = int(os.environ.get("PAIRS", "3"))
FRAME = re.compile(r"^\s*([\d.]+) qt\.scenegraph\.time\.renderloop: Frame rendered with '\w+' renderloop in (\d+)ms")
EVENT = re.compile(r"^\s*([\d.]+) qml: lumetd event: (\{.*\})\s*$")
REQUEST = re.compile(r"^\s*[\d.]+ qml: HTTP\[POST\] \S+(/convert/(?:add_files|convert)) params:: (\{.*?\}) response:")


def load():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time the process has used so far."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK
    except OSError:
        return 0.0


def session_cpu():
    """{(pid, name): seconds} of every process of this desktop session but
    this script: the application, its daemon, the X server and the
    accessibility buses."""
    token = f"GUI_SESSION_ID={os.environ.get('GUI_SESSION_ID', '')}".encode()
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if token not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/comm") as f:
                name = f.read().strip()
        except OSError:
            continue
        found[(int(entry), name)] = cpu_seconds(entry)
    return found


def cpu_used(before, after):
    """Seconds of processor time between two session_cpu() readings, by
    kind of process."""
    used = {}
    for key, seconds in after.items():
        pid, name = key
        kind = "lumetd" if name.startswith("lumetd") else name if name in ("lumetstudio", "Xvfb") else "other"
        used[kind] = used.get(kind, 0.0) + seconds - before.get(key, 0.0)
    return used


def finished_events(log):
    """The times of the finished reports of conversions in the log."""
    found = []
    for line in log.splitlines():
        match = EVENT.match(line)
        if match and '"convert_process"' in line and json.loads(match.group(2)).get("data", {}).get("status") == 4:
            found.append(float(match.group(1)))
    return found


def screens_run(clips):
    """Seconds, frame times (ms), the add and convert requests sent and the
    processor time the session's processes used meanwhile."""
    app = gui.Studio("converter_screens_bench")
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true"
    app.env["QT_MESSAGE_PATTERN"] = "%{time boot} %{category}: %{message}"
    if os.environ.get("QUICK_BACKEND"):
        app.env["QT_QUICK_BACKEND"] = os.environ["QUICK_BACKEND"]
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
        cpu_before = session_cpu()
        started = time.monotonic()
        shell.press("Convert All", root=panel)
        # The log, not the accessibility bus: asking the window about its rows
        # would load the GUI thread being measured.
        done = gui.wait_until(lambda: len(finished_events(app.log())) >= len(clips) and finished_events(app.log()),
                              3600, "every clip finished")
        ended = max(done)
        cpu = cpu_used(cpu_before, session_cpu())
        log = app.log().splitlines()
        frames = [int(m.group(2)) for m in map(FRAME.match, log) if m and started <= float(m.group(1)) <= ended]
        requests = {m.group(1): json.loads(m.group(2)) for m in map(REQUEST.match, log) if m}
        outputs = cv.files_in(cv.default_folder(app), "*.mp4")
        assert len(outputs) == len(clips), outputs
        app.terminate()
        app.wait_exit(60)
    return ended - started, frames, requests, cpu


def pairs_of(params):
    """A request's JSON parameters as the (name, value) pairs of a form."""
    pairs = []
    for name, value in params.items():
        for one in value if isinstance(value, list) else [value]:
            pairs.append((name, json.dumps(one) if isinstance(one, bool) else str(one)))
    return pairs


def daemon_run(clips, requests):
    """Seconds for the same job through lumetd alone, and lumetd's processor
    time meanwhile."""
    daemon = BenchDaemon(gui.BIN)
    try:
        add = dict(requests["/convert/add_files"], files=clips)
        daemon.post("/convert/add_files", pairs_of(add))
        added = daemon.wait(lambda e: e.get("route_name") == "convert_add_files"
                            and len([a for a in daemon.events if a.get("route_name") == "convert_add_files"])
                            >= len(clips))
        uuids = [e["data"]["uuid"] for e in added]
        out = os.path.join(daemon.home, "converted")
        os.makedirs(out)
        convert = dict(requests["/convert/convert"], uuids=uuids, save_path=out)
        cpu_start = cpu_seconds(daemon.process.pid)
        started = time.monotonic()
        daemon.post("/convert/convert", pairs_of(convert))
        finished = daemon.wait(lambda e: e.get("route_name") == "convert_process"
                               and len([f for f in daemon.events if f.get("route_name") == "convert_process"
                                        and f["data"].get("status") in (4, 5)]) >= len(clips))
        ended = daemon.arrival([e for e in finished if e["data"].get("status") in (4, 5)][-1])
        cpu = cpu_seconds(daemon.process.pid) - cpu_start
        failed = [e for e in daemon.events if e.get("route_name") == "convert_process" and e["data"].get("status") == 5]
        assert not failed, failed
        assert len(os.listdir(out)) == len(clips), os.listdir(out)
        return ended - started, cpu
    finally:
        daemon.close()


def main(result, clips):
    frames = []
    with open(result, "w") as f:
        for number in range(1, PAIRS + 1):
            before = load()
            screens, run_frames, requests, cpu = screens_run(clips)
            alone, alone_cpu = daemon_run(clips, requests)
            frames += run_frames
            average = (before + load()) / 2
            print(f"pair {number}: screens {screens:.2f} s, lumetd alone {alone:.2f} s, "
                  f"ratio {screens / alone:.3f}, load {average:.1f}; processor seconds: screens "
                  + ", ".join(f"{k} {v:.1f}" for k, v in sorted(cpu.items()))
                  + f"; lumetd alone {alone_cpu:.1f}", flush=True)
            f.write(f"{number} {screens:.3f} {alone:.3f} {average:.2f}\n")
        f.write("frames " + " ".join(map(str, frames)) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
