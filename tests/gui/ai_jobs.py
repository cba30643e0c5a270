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

import atspi_drive as ui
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


def finished_event(app, route):
    """The route's finished event (status 4), if it came."""
    done = [e for e in events(app, route) if int(e.get("data", {}).get("status", 0)) == 4]
    return done[0] if done else None


def finished(app, route):
    return gui.wait_until(lambda: finished_event(app, route), JOB_TIMEOUT, f"{route} finished")


def bar_fill(frame):
    """The filled width of the analysing window's progress bar, read from
    the screen, or None while no such bar shows: a 400-pixel row of the bar's
    fill and track colours below the middle of the main window, where the
    window stands."""
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    rows = gui.grab(f"440x200+{x + w // 2 - 220}+{y + h // 2}")
    for row in rows:
        fill = track = 0
        for i in range(0, len(row), 3):
            r, g, b = row[i], row[i + 1], row[i + 2]
            if abs(r - 0x79) < 16 and abs(g - 0x65) < 16 and b > 0xF0:
                fill += 1
            elif abs(r - 0xEB) < 6 and abs(g - 0xF1) < 6 and abs(b - 0xF5) < 6:
                track += 1
        if 390 <= fill + track <= 410:
            return fill
    return None


def analyze(app, panel, path, route, shot):
    """The file chosen, the analysing window's bar filling while lumetd
    works, and the finished event. (The window, loaded only while it shows,
    is not found on the accessibility bus: its bar is read from the screen.)
    Returns the finished event and the fills seen."""
    frame = shell.find("frame", gui.WINDOW_TITLE)
    # No wait for the file dialog to close: through the accessibility bus
    # it can outlast a short analysis.
    shell.press("Choose File", root=panel)
    dialog = shell.dialog("Choose File")
    ui.set_text("File name:", path, root=dialog)
    shell.press("Open", root=dialog)
    fills = []

    def look():
        fill = bar_fill(frame)
        if fill is not None and (not fills or fills[-1] != fill):
            fills.append(fill)
        return finished_event(app, route)
    done = gui.wait_until(look, JOB_TIMEOUT, f"{route} finished")
    app.screenshot(shot, None)
    return done, fills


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
