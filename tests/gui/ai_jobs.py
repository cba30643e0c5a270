"""The AI tools' jobs as a user runs them: the models already in the support
folder (the stand-in files a model server hands out, with their digests in
the settings, and no server at all, so nothing may be fetched), a file
chosen in the real file dialog, lumetd's own speech-to-text and separation
tools at work, and the results exported and read back from disk."""
import array
import json
import math
import os
import re
import shutil
import subprocess
import zipfile

import converter
import pyatspi
import shell
import studio_gui as gui

FIXTURES = os.path.join(gui.BIN, "..", "fixtures")
JOB_TIMEOUT = 180


def prepare(app):
    """Models present for every AI tool; the media under <run>/media."""
    digests = {}
    with open(os.path.join(FIXTURES, "models", "digests.txt")) as f:
        for line in f:
            if "=" in line:
                key, value = line.strip().split("=", 1)
                digests[key] = value
    config = os.path.join(app.support, "config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "config.ini"), "w") as f:
        # A port where nothing listens: a model thought missing fails loudly.
        f.write("[ai_model]\nserver=http://127.0.0.1:9\n")
        f.writelines(f"{key}={value}\n" for key, value in digests.items())
    models = os.path.join(app.support, "model")
    os.makedirs(models, exist_ok=True)
    source = os.path.join(FIXTURES, "models", "ortam", "model")
    shutil.copy(os.path.join(source, "ggml-base.bin"), models)
    with zipfile.ZipFile(os.path.join(source, "2stems.zip")) as archive:
        archive.extractall(models)
    media = os.path.join(app.run, "media")
    os.makedirs(media, exist_ok=True)
    return media


def media_file(media, fixture, name):
    path = os.path.join(media, name)
    shutil.copy(os.path.join(FIXTURES, fixture), path)
    return path


def open_tool(tool, add_text):
    """The tool chosen in the side menu, showing its add page."""
    shell.choose(tool)
    shell.wait_page(tool)
    panel = shell.find("panel", tool)
    shell.find("label", add_text, root=panel, timeout=60)
    return panel


def choose_file(panel, path):
    """"Choose File" on the add page and the file picked in the real dialog."""
    converter.choose_files(panel, [path], button="Choose File", title="Choose File")


def events(app, route):
    """lumetd's events of one route, as the application logged them."""
    found = []
    for match in re.finditer(r"lumetd event: (\{.*\})$", app.log(), re.M):
        try:
            event = json.loads(match.group(1))
        except ValueError:
            continue
        if event.get("route_name", event.get("routeName")) == route:
            found.append(event)
    return found


def progress_seen(app, route):
    """The percents lumetd reported for the route before it finished."""
    return [float(e["data"]["percent"]) for e in events(app, route)
            if "percent" in e.get("data", {}) and int(e["data"].get("status", 0)) != 4]


def finished(app, route, count=1):
    """The route's finished event (status 4), once `count` of them came."""
    def look():
        done = [e for e in events(app, route) if int(e.get("data", {}).get("status", 0)) == 4]
        return done[count - 1] if len(done) >= count else None
    return gui.wait_until(look, JOB_TIMEOUT, f"{route} finished")


def analyze(app, panel, path, route, shot):
    """The file chosen, lumetd's progress reaching the page while the
    analysing window shows (the screen's picture), and the finished event.
    The window, loaded only while it shows, is not on the accessibility bus:
    the progress is read from the events the application logged."""
    choose_file(panel, path)
    gui.wait_until(lambda: progress_seen(app, route), JOB_TIMEOUT, f"{route} progress")
    app.screenshot(shot, None)
    return finished(app, route)


def export(app, press_name, shot, route=None):
    """An export pressed, the screen while it runs, and the route's finished
    event where lumetd reports one."""
    shell.press(press_name)
    if route:
        gui.wait_until(lambda: events(app, route), 60, f"{route} started")
    app.screenshot(shot, None)
    return finished(app, route) if route else None


def undimmed():
    """No dialog's mask is left over the main window: a spot of the plain
    background at its right edge is bright."""
    frame = shell.find("frame", gui.WINDOW_TITLE)
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return min(gui.grab(f"1x1+{x + w - 20}+{y + h // 2}")[0]) > 225


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_streams", "-show_format", "-of", "json", path],
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def channel_rms(path):
    """The loudness of the left and right channels of a sound file."""
    raw = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "s16le", "-ac", "2",
                          "-acodec", "pcm_s16le", "-"], capture_output=True, check=True).stdout
    samples = array.array("h", raw)
    left, right = samples[0::2], samples[1::2]

    def rms(values):
        return math.sqrt(sum(v * v for v in values) / max(1, len(values))) or 1e-9
    return rms(left), rms(right)


def decibels(ratio):
    return 20 * math.log10(ratio)
