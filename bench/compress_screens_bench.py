#!/usr/bin/python3
"""Three videos compressed at "File Size" 50 % from the compressor's screens
against the same job sent to lumetd alone, ROUNDS rounds each: the wall time
from the compression request to the last finished event, as the screens see
it (their log) and as a client of lumetd alone sees it; prints the medians
and their ratio. Run by compress_screens_bench.sh inside gui-session.sh."""
import hashlib
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import compress
import shell
import studio_gui as gui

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
        app.wait_window()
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
    key, secret = "bk", "benchsecret0123456789"
    md5 = lambda text: hashlib.md5(text.encode()).hexdigest()
    home = tempfile.mkdtemp()
    try:
        support = os.path.join(home, ".local/share/Tarvio_Nuvex")
        os.makedirs(support + "/data")
        os.makedirs(support + "/config")
        with open(support + "/config/secrets.json", "w") as f:
            json.dump({"app_key": key, "app_secret": secret, "sign_text": "benchsigntext"}, f)
        shutil.copy(os.path.join(bin_dir, "nuvex.db"), support + "/data/nuvex.db")
        sources = []
        for clip in CLIPS:
            sources.append(os.path.join(home, os.path.basename(clip)))
            os.symlink(clip, sources[-1])
        now = str(int(time.time()))
        daemon = subprocess.Popen([os.path.join(bin_dir, "lumetd"), "-daemonsecret", md5(now + secret + now[::-1]),
                                   "-daemontimestamp", now], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True, env={"HOME": home, "XDG_DATA_HOME": home + "/.local/share",
                                                  "PATH": "/usr/bin:/bin"})
        events, arrived = [], threading.Condition()

        def read():
            for line in daemon.stdout:
                try:
                    event = json.loads(line)
                except ValueError:
                    continue
                if isinstance(event, dict):
                    with arrived:
                        events.append(event)
                        arrived.notify_all()
        threading.Thread(target=read, daemon=True).start()

        def wait(test, timeout=1800):
            with arrived:
                found = arrived.wait_for(lambda: [e for e in events if test(e)], timeout)
            if not found:
                daemon.kill()
                sys.exit("lumetd: no such event")
            return found
        url = wait(lambda e: e.get("route_name") == "service")[0]["data"]["url"]

        def post(path, params):
            stamp = str(int(time.time()))
            names = sorted({k for k, _ in params})
            text = "&".join(f"{k}={v}" for k in names for v in sorted(v for n, v in params if n == k))
            sign = md5(secret + text + "&appKey=" + key + "&timestamp=" + stamp + secret)
            request = urllib.request.Request(url + path, urllib.parse.urlencode(params).encode(),
                                             {"sign": sign, "timestamp": stamp})
            urllib.request.urlopen(request).read()
        post("/compression/add_files", [("files", s) for s in sources]
             + [("global_setting", json.dumps(setting))])
        added = wait(lambda e: e.get("routeName") == "add_files"
                     and e["data"].get("progress", {}).get("currentPercent") == "100.00")
        wait(lambda e: e.get("routeName") == "add_files" and e["data"]["progress"]["currentIndex"] == len(sources)
             and e["data"]["progress"]["currentPercent"] == "100.00")
        ids = [e["data"]["compressionId"] for e in events if e.get("routeName") == "add_files"
               and e["data"].get("progress", {}).get("currentPercent") == "100.00"]
        del added
        start = time.monotonic()
        post("/compression/compression", [("compression_id", i) for i in ids] + [("save_path", home + "/out")])
        wait(lambda e: e.get("routeName") == "compression" and e["data"].get("compressionStatus") == 4
             and e["data"].get("current_index") == len(ids))
        elapsed = time.monotonic() - start
        daemon.terminate()
        daemon.wait(60)
        return elapsed
    finally:
        shutil.rmtree(home, ignore_errors=True)


screens, alone = [], []
for number in range(ROUNDS):
    seconds, setting = screens_round(number)
    screens.append(seconds)
    alone.append(daemon_round(setting, gui.BIN))
    print(f"round {number + 1}: screens {screens[-1]:.2f} s, lumetd alone {alone[-1]:.2f} s", flush=True)
print(f"compression of {len(CLIPS)} clips at 50 %: screens median {statistics.median(screens):.2f} s, "
      f"lumetd alone median {statistics.median(alone):.2f} s, ratio {statistics.median(screens) / statistics.median(alone):.3f}")
