"""lumetd for a benchmark, as a signed client of its own: started on a fresh
home with the shipped preset database and keys of the benchmark's own; its
event lines are gathered as they come, requests are signed as the
application signs them."""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

KEY, SECRET = "bk", "benchsecret0123456789"


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


class BenchDaemon:
    def __init__(self, bin_dir):
        self.home = tempfile.mkdtemp()
        support = os.path.join(self.home, ".local/share/Tarvio_Nuvex")
        os.makedirs(support + "/data")
        os.makedirs(support + "/config")
        with open(support + "/config/secrets.json", "w") as f:
            json.dump({"app_key": KEY, "app_secret": SECRET, "sign_text": "benchsigntext"}, f)
        shutil.copy(os.path.join(bin_dir, "nuvex.db"), support + "/data/nuvex.db")
        now = str(int(time.time()))
        self.process = subprocess.Popen(
            [os.path.join(bin_dir, "lumetd"), "-daemonsecret", md5(now + SECRET + now[::-1]), "-daemontimestamp", now],
            stdout=subprocess.PIPE, stderr=open(self.home + "/stderr.txt", "w"), stdin=subprocess.DEVNULL, text=True,
            env={"HOME": self.home, "XDG_DATA_HOME": self.home + "/.local/share", "PATH": "/usr/bin:/bin"})
        self.events = []
        self.times = []  # when each event was read, on the monotonic clock
        self.ended = False  # its output closed: no event comes any more
        self._arrived = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.url = self.wait(lambda e: e.get("route_name") == "service")[0]["data"]["url"]

    def _read(self):
        for line in self.process.stdout:
            try:
                event = json.loads(line)
            except ValueError:
                continue
            if isinstance(event, dict):
                with self._arrived:
                    self.events.append(event)
                    self.times.append(time.monotonic())
                    self._arrived.notify_all()
        with self._arrived:
            self.ended = True
            self._arrived.notify_all()

    def wait(self, test, timeout=1800):
        """The events so far that pass the test, once there is one."""
        with self._arrived:
            found = self._arrived.wait_for(lambda: [e for e in self.events if test(e)] or self.ended, timeout)
        if not found or found is True:
            with open(self.home + "/stderr.txt", errors="replace") as f:
                said = f.read()[-2000:]
            self.close()
            sys.exit(f"lumetd: no such event ({'it ended' if self.ended else 'timed out'}); it said:\n{said}")
        return found

    def arrival(self, event):
        """When the event was read (time.monotonic())."""
        with self._arrived:
            return next(t for e, t in zip(self.events, self.times) if e is event)

    def post(self, path, pairs):
        """POSTs the (name, value) pairs, a name repeated for a list."""
        stamp = str(int(time.time()))
        names = sorted({k for k, _ in pairs})
        text = "&".join(f"{k}={v}" for k in names for v in sorted(v for n, v in pairs if n == k))
        sign = md5(SECRET + text + "&appKey=" + KEY + "&timestamp=" + stamp + SECRET)
        request = urllib.request.Request(self.url + path, urllib.parse.urlencode(pairs).encode(),
                                         {"sign": sign, "timestamp": stamp})
        urllib.request.urlopen(request).read()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(60)
        shutil.rmtree(self.home, ignore_errors=True)
