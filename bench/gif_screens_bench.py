#!/usr/bin/python3
"""A clip made into a GIF from the GIF maker's clip page against the same
request sent to lumetd alone, ROUNDS rounds each: the wall time from the
request to the finished event, as the screens see it (their log) and as a
client of lumetd alone sees it; prints the medians and their ratio. Run by
gif_screens_bench.sh inside desktop_session.sh."""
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

import gif
import shell
import studio_gui as gui

ROUNDS = int(os.environ.get("ROUNDS", "3"))
CLIP = os.environ["BENCH_CLIP"]
REQUEST = re.compile(r"^\s*([\d.]+) .*HTTP\[POST\] \S*/gif/video params:: (\{.*?\}) response:", re.M)
FINISHED = re.compile(r'^\s*([\d.]+) .*lumetd event: .*"routeName":"gif_video".*"status":4', re.M)


def screens_round(number):
    """One GIF from the clip page; returns (seconds, the request it sent)."""
    with gui.Studio(f"gif_bench_{number}") as app:
        os.makedirs(os.path.join(app.home, "clips"))
        source = os.path.join(app.home, "clips", os.path.basename(CLIP))
        os.symlink(CLIP, source)
        app.start()
        app.wait_window()
        app.wait_daemon_url()
        panel = gif.open_tool()
        gif.choose_video(panel, source)
        panel = shell.find("panel", "Video to GIF", root=panel)
        gui.wait_until(lambda: gif.box_text(panel, "Width") == "1280", 60, "the clip's size")
        gif.set_box(panel, "Width", "480")
        gui.wait_until(lambda: gif.box_text(panel, "Height") == "270", 10, "the height kept in ratio")
        gif.pick(panel, "Frame Rate", "20fps")
        gif.press("Create GIF", root=panel)
        finished = gui.wait_until(lambda: FINISHED.search(app.log()), 1800, "the GIF made")
        request = REQUEST.search(app.log())
        seconds = float(finished.group(1)) - float(request.group(1))
        params = json.loads(request.group(2))
        return seconds, params


def daemon_round(params, bin_dir):
    """The same request through lumetd alone, as a signed client; returns
    seconds."""
    key, secret = "bk", "benchsecret0123456789"
    md5 = lambda text: hashlib.md5(text.encode()).hexdigest()
    home = tempfile.mkdtemp()
    try:
        support = os.path.join(home, ".local/share/Tarvio_Nuvex")
        os.makedirs(support + "/data")
        os.makedirs(support + "/config")
        os.makedirs(home + "/out")
        with open(support + "/config/secrets.json", "w") as f:
            json.dump({"app_key": key, "app_secret": secret, "sign_text": "benchsigntext"}, f)
        shutil.copy(os.path.join(bin_dir, "nuvex.db"), support + "/data/nuvex.db")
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
        pairs = []
        for name, value in params.items():
            if name == "save_path":
                value = home + "/out"
            for one in value if isinstance(value, list) else [value]:
                pairs.append((name, str(one)))
        stamp = str(int(time.time()))
        names = sorted({k for k, _ in pairs})
        text = "&".join(f"{k}={v}" for k in names for v in sorted(v for n, v in pairs if n == k))
        sign = md5(secret + text + "&appKey=" + key + "&timestamp=" + stamp + secret)
        start = time.monotonic()
        request = urllib.request.Request(url + "/gif/video", urllib.parse.urlencode(pairs).encode(),
                                         {"sign": sign, "timestamp": stamp})
        urllib.request.urlopen(request).read()
        wait(lambda e: e.get("routeName") == "gif_video" and e.get("data", {}).get("status") == 4)
        elapsed = time.monotonic() - start
        daemon.terminate()
        daemon.wait(60)
        return elapsed
    finally:
        shutil.rmtree(home, ignore_errors=True)


screens, alone = [], []
for number in range(ROUNDS):
    seconds, params = screens_round(number)
    screens.append(seconds)
    alone.append(daemon_round(params, gui.BIN))
    print(f"round {number + 1}: screens {screens[-1]:.2f} s, lumetd alone {alone[-1]:.2f} s", flush=True)
print(f"GIF of a 10-s 720p clip at 480x270, 20 fps: screens median {statistics.median(screens):.2f} s, "
      f"lumetd alone median {statistics.median(alone):.2f} s, "
      f"ratio {statistics.median(screens) / statistics.median(alone):.3f}")
