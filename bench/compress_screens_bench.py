#!/usr/bin/python3
"""Three videos compressed at "File Size" 50 % from the compressor's screens
against the same job sent to lumetd alone, ROUNDS rounds each: the wall time
from the compression request to the last finished event, as the screens see
it (their log) and as a client of lumetd alone sees it; prints the medians
and their ratio. Run by compress_screens_bench.sh inside desktop_session.sh."""
import json
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import compress
import studio_gui as gui
from benchdaemon import BenchDaemon

ROUNDS = int(os.environ.get("ROUNDS", "3"))
CLIPS = os.environ["BENCH_CLIPS"].split(":")


def log_seconds(line):
    return float(line.split()[0])


def screens_round(number):
    """One job from the screens; returns (seconds, the setting it sent)."""
    with gui.Studio(f"compress_bench_{number}") as app:
        sources = os.path.join(app.home, "clips")
        paths = []
        for clip in CLIPS:
            os.makedirs(sources, exist_ok=True)
            paths.append(os.path.join(sources, os.path.basename(clip)))
            os.symlink(clip, paths[-1])
        app.start()
        compress.wait_window_of(app)
        app.wait_daemon_url()
        panel = compress.open_tool()
        compress.choose_files(panel, paths)
        working = compress.working_list(panel)
        gui.wait_until(lambda: len(compress.rows(working)) == len(paths), 300, "the rows")
        compress.pick(panel, "File Size", "50%")
        gui.wait_until(lambda: compress.requests(app, "/compression/compression_files"), 60, "the setting applied")
        compress.press("Compress All", root=panel)
        last = re.compile(r'lumetd event: .*"routeName":"compression".*"compressionStatus":4.*'
                          + rf'"current_index":{len(paths)},.*"total":{len(paths)}')
        gui.wait_until(lambda: last.search(app.log()), 1800, "the last file finished")
        lines = app.log().splitlines()
        start = next(log_seconds(l) for l in lines if re.search(r"HTTP\[\w+\] \S*/compression/compression params", l))
        end = next(log_seconds(l) for l in lines if last.search(l))
        setting = json.loads(compress.requests(app, "/compression/add_files")[0]["global_setting"])
        setting["quality_percentage"] = 50
        app.terminate()
        app.wait_exit(120)
        return end - start, setting


def daemon_round(setting, bin_dir):
    """The same job through lumetd alone, as a signed client; returns seconds."""
    daemon = BenchDaemon(bin_dir)
    try:
        sources = []
        for clip in CLIPS:
            sources.append(os.path.join(daemon.home, os.path.basename(clip)))
            os.symlink(clip, sources[-1])
        daemon.post("/compression/add_files", [("files", s) for s in sources]
                    + [("global_setting", json.dumps(setting))])
        daemon.wait(lambda e: e.get("routeName") == "add_files"
                    and e["data"]["progress"]["currentIndex"] == len(sources)
                    and e["data"]["progress"]["currentPercent"] == "100.00")
        ids = [e["data"]["compressionId"] for e in daemon.events if e.get("routeName") == "add_files"
               and e["data"]["progress"]["currentPercent"] == "100.00"]
        # As the tool bar does: the global setting applied to the listed items.
        daemon.post("/compression/change_global_setting", [(k, str(v)) for k, v in setting.items()])
        daemon.wait(lambda e: e.get("routeName") == "change_global_setting")
        os.makedirs(daemon.home + "/out")
        start = time.monotonic()
        daemon.post("/compression/compression", [("compression_id", i) for i in ids]
                    + [("save_path", daemon.home + "/out")])
        daemon.wait(lambda e: e.get("routeName") == "compression" and e["data"].get("compressionStatus") == 4
                    and e["data"].get("current_index") == len(ids))
        return time.monotonic() - start
    finally:
        daemon.close()


screens, alone = [], []
for number in range(ROUNDS):
    seconds, setting = screens_round(number)
    screens.append(seconds)
    alone.append(daemon_round(setting, gui.BIN))
    print(f"round {number + 1}: screens {screens[-1]:.2f} s, lumetd alone {alone[-1]:.2f} s", flush=True)
print(f"compression of {len(CLIPS)} clips at 50 %: screens median {statistics.median(screens):.2f} s, "
      f"lumetd alone median {statistics.median(alone):.2f} s, ratio {statistics.median(screens) / statistics.median(alone):.3f}")
