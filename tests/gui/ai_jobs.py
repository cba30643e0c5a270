"""The AI tools' jobs as a user runs them on a fresh install: a first start
with nothing in the home (the models are the ones the program ships, and
the settings' model server does not exist), a file chosen in the real file
dialog, lumetd's own speech-to-text and separation tools at work, and the
results exported and read back from disk."""
import array
import json
import math
import os
import re
import shutil
import subprocess
import time

import a11y as ui
import pyatspi
from gi.repository import GLib
import layout
import shell
import studio_gui as gui
from tool_page import click

FIXTURES = os.path.join(gui.BIN, "..", "fixtures")
JOB_TIMEOUT = 180


def prepare(app):
    """The media under <run>/media; nothing else: the first start puts the
    models in place."""
    media = os.path.join(app.run, "media")
    os.makedirs(media, exist_ok=True)
    return media


def media_file(media, fixture, name):
    path = os.path.join(media, name)
    shutil.copy(os.path.join(FIXTURES, fixture), path)
    return path


def open_tool(tool, add_text):
    """The tool chosen in the side menu, showing its add page."""
    press(tool, root=ui.find("page tab list", None))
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


def press(name, root=None):
    """Presses a control the flow uses, which must show whole inside the
    window: at the smallest window nothing the user needs may be cut off."""
    shell.press(name, root=root, check=gui.in_window)


def window(title, timeout=60):
    """A window of the application that shows, whole on the screen."""
    found = shell.window(title, timeout)
    gui.on_screen(found)
    return found


def choose_file(app, panel, path, shot):
    """"Choose File" on the add page and the file named in the real dialog,
    with a screenshot of it. (No wait for the dialog to close: that can
    outlast a short analysis.)"""
    press("Choose File", root=panel)
    dialog = window("Choose File")
    ui.set_text("File name:", path, root=dialog)
    app.screenshot(shot, None)
    shell.press("Open", root=dialog)


def newest_window(title, timeout=60):
    """The window the application opened last, by its title, whole on the
    screen. A window is added as the application's last child on the bus:
    looking there alone keeps each try short while a job keeps the
    application busy (each call then takes up to half a second), so the
    window of a job of a few seconds is not missed."""
    def look():
        child = ui.app.getChildAtIndex(ui.app.childCount - 1)
        return child if child is not None and child.name == title and shell.showing(child) else None
    found = gui.wait_until(look, timeout, f"the window {title!r}")
    gui.on_screen(found)
    return found


def analyze(app, panel, path, route, shots, start=0):
    """The file chosen and the analysing window's bar read as a screen
    reader hears it until lumetd reports the route finished, with a
    screenshot at the first reading. Every percent the bar showed is one
    lumetd reported (or the start the page gives it, or the 100 of the
    end), in their order: the tools
    report in bursts, so which of them the bar shows while it is read is
    the machine's timing. shots names the screenshots of the file dialog
    and of the analysing window. Returns the finished event."""
    choose_file(app, panel, path, shots[0])
    analysing = newest_window("AI analyzing...")
    bar = shell.find("progress bar", "AI analyzing...", root=analysing)
    shown = []

    def look():
        try:
            percent = int(bar.description.rstrip("%"))
        except (GLib.GError, ValueError):
            percent = None        # the window went with the job
        if percent is not None and (not shown or shown[-1] != percent):
            if not shown:
                app.screenshot(shots[1], None)
            shown.append(percent)
        return finished_event(app, route)
    done = gui.wait_until(look, JOB_TIMEOUT, f"{route} finished")
    reported = progress_seen(app, route)
    assert any(0 < p < 100 for p in reported) and all(0 <= p <= 100 for p in reported), reported
    told = [start] + [math.floor(p + 0.5) for p in reported] + [100]
    assert shown and shown == sorted(shown) and set(shown) <= set(told), (shown, told)
    return done


def export(app, press_name, shot, route=None):
    """An export pressed, the screen while it runs, and the route's finished
    event where lumetd reports one. (Its window shows for the moment the
    export takes, well under a second for these inputs: too short to be
    sure to meet it on the bus, and placed as the analysing window is.)"""
    press(press_name)
    if route:
        gui.wait_until(lambda: events(app, route), 60, f"{route} started")
    app.screenshot(shot, None)
    return finished(app, route) if route else None


def translate_as(language):
    """Picks a language in the edit page's "Translate as" box, as a user
    does: the box opened and the entry clicked. (No wait for the box to
    show it: a failing translation may already have put the old one back.)"""
    box = shell.find("combo box", "Translate as")
    # Its list opens in the box's own window: one walk of every window
    # takes seconds.
    window = box
    while window.parent is not None and window.parent.getRoleName() != "application":
        window = window.parent
    click(box)
    items = gui.wait_until(lambda: [n for n in shell.walk(window) if n.getRoleName() == "list item"
                                    and n.name == language and shell.showing(n)], 30, f"{language!r} offered")
    click(items[0])


def undimmed():
    """No dialog's mask is left over the main window: a spot of the plain
    background at its right edge is bright."""
    frame = shell.find("frame", gui.WINDOW_TITLE)
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return min(gui.grab(f"1x1+{x + w - 20}+{y + h // 2}")[0]) > 225


def clock():
    """The seconds the subtitle page's clock shows beside its slider."""
    label = shell.find("label", re.compile(r"^\d\d:\d\d:\d\d / \d\d:\d\d:\d\d$"))
    hours, minutes, seconds = map(int, label.name.split(" / ")[0].split(":"))
    return hours * 3600 + minutes * 60 + seconds


def preview_rows():
    """The subtitle page's preview as rows of RGB bytes."""
    x, y, w, h = gui.extents(shell.find("image", "Preview"))
    return gui.grab(f"{w}x{h}+{x}+{y}")


def changed(rows, others, limit=40):
    """Whether two grabs of one place differ in more than a few pixels."""
    count = 0
    for row, other in zip(rows, others):
        count += sum(1 for a, b in zip(row, other) if abs(a - b) > 48)
    return count > limit


def picture_stands():
    """The preview shows the same picture a few frames' time apart."""
    first = preview_rows()
    time.sleep(0.3)
    return not changed(first, preview_rows(), 0)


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


def start(app):
    app.start()
    app.wait_window()
    app.wait_daemon_url()


def nothing_fetched(app):
    """No model was asked of a model server: every tool found its model."""
    assert "AIModelManager: downloading" not in app.log(), app.log()


def finish(app):
    nothing_fetched(app)
    app.terminate()
    assert app.wait_exit(60) == 0
    assert app.qml_warnings() == [], app.qml_warnings()


def subtitle_job(test):
    """The subtitle generator's job: a video with speech chosen in the file
    dialog is analysed by lumetd's speech-to-text tool with its progress
    shown, the edit page lists what lumetd wrote, and the export with
    "Export Subtitle" on writes the video with the text burnt in and an SRT
    beside it, both read back with ffprobe."""
    with gui.Studio(test, seed_home=False) as app:
        media = prepare(app)
        video = media_file(media, "speech_sentence_160x120_3s.mp4", "talk.mp4")
        start(app)
        panel = open_tool("Subtitle Generator", "Add or drag the file here to start generating")
        app.screenshot("01_add.png")

        done = analyze(app, panel, video, "voice2text_process", ("02_choose_file.png", "02_analyzing.png"),
                       start=3)
        srt_rows = open(done["data"]["target_file"]["dst"], encoding="utf-8").read()
        first_text = srt_rows.split("\n\n")[0].split("\n", 2)[2].strip()
        assert first_text, srt_rows

        # The edit page lists lumetd's rows.
        gui.in_window(shell.find(None, first_text))
        gui.wait_until(undimmed, 120, "the analysing window's mask gone")
        app.screenshot("03_edit.png")
        at_1280x700(app, lambda: [gui.in_window(shell.find(role, name)) for role, name in (
            (None, "Export Subtitle"), ("combo box", "Format"), ("combo box", "Save to"), ("push button", "…"),
            ("push button", "Export"))], "03_edit_1280x700.png")

        # The recogniser knows English only: a translation into German
        # fails, and the box shows the rows' language again over the rows.
        translate_as("German")
        failed = newest_window("Translate failed", JOB_TIMEOUT)
        app.screenshot("03_translate_failed.png", None)
        shell.press("OK", root=failed)
        gui.wait_until(lambda: shell.gone("Translate failed"), 30, "the error closed")
        assert shell.find("combo box", "Translate as").description == "None"
        gui.in_window(shell.find(None, first_text))
        gui.wait_until(undimmed, 120, "the error window's mask gone")
        app.screenshot("03_translate_back.png")

        # Playing, then the first row's pencil: the clock goes where the
        # picture goes, to the row's start, and stays there.
        first_row = shell.find("list item", re.compile(r"^1 "))
        row_start = first_row.name.split(" ")[1]
        press("Play")
        gui.wait_until(lambda: clock() >= 1, 30, "the video playing past a second")
        press("✎", root=first_row)
        shell.find("push button", "Play")
        gui.wait_until(picture_stands, 30, "the sought picture standing")
        assert clock() == int(row_start[6:8]), (clock(), row_start)
        app.screenshot("03_row_editor.png")
        press("✓", root=first_row)

        # The row's text is drawn over the picture where the style puts it.
        before = preview_rows()
        press("Style")
        app.screenshot("03_style.png")
        press("Top")
        third = len(before) // 3
        try:
            gui.wait_until(lambda: changed(before[:third], preview_rows()[:third]), 30, "the text drawn at the top")
        finally:
            app.screenshot("03_text_at_top.png")
        assert changed(before[-third:], preview_rows()[-third:]), "the text left the bottom"
        press("Bottom")
        gui.wait_until(lambda: not changed(before[-third:], preview_rows()[-third:]), 30, "the text back at the bottom")
        press("Text")

        press("Export Subtitle")
        done = export(app, "Export", "04_exporting.png", "voice2text_export_process")
        gui.wait_until(undimmed, 120, "the export window's mask gone")
        app.screenshot("05_exported.png")
        folder = os.path.join(app.home, "Videos", "Tarvio", "Subtitle")
        output = done["data"]["target_file"]["dst_file"]
        srt = done["data"]["target_file"]["srt_file"]
        assert output == os.path.join(folder, "talk.mp4"), output
        assert sorted(os.listdir(folder)) == ["talk.mp4", "talk.srt"], os.listdir(folder)
        assert probe(srt)["streams"][0]["codec_name"] == "subrip"
        with open(srt, encoding="utf-8") as f:
            assert first_text in f.read()
        streams = probe(output)["streams"]
        assert any(s["codec_type"] == "video" for s in streams), streams
        # The folder of the result is opened for the user.
        gui.wait_until(lambda: any(folder in p for p in app.opened_paths()), 30, "the result's folder opened")
        finish(app)
    print("PASSED")


def at_1280x700(app, check, shot):
    """check() and a screenshot with the window at 1280x700: below the
    window's minimum size on the default screen (where a window manager may
    hold it), the whole screen on one 700 pixels high. The window is put
    back afterwards."""
    before = gui.set_window_geometry(0, 0, 1280, 700)
    try:
        check()
        # The bus places a control by its item, which may run past what
        # the window shows of it: the application's own account tells.
        shown = layout.settled(app)
        faults = [fault for window in layout.window_titled(shown, gui.WINDOW_TITLE)
                  for fault in layout.window_faults(window, shown["screen"])]
        assert not faults, "\n".join(faults)
        app.screenshot(shot)
    finally:
        gui.set_window_geometry(*before)


def detail_page(app, source_name, tracks, buttons, shot):
    """The separation's result page: the source under its own name, each
    track's name, and every control of the page whole in the window, with
    the number of each kind of button, at the window's size and at
    1280x700."""
    page = shell.find("label", source_name, timeout=60)
    labels = [shell.find("label", re.compile(f"^{name}: ")) for name in tracks]
    frame = shell.find("frame", gui.WINDOW_TITLE)

    def whole():
        found = {}
        for node in gui.walk_showing(frame):
            # A hidden button (the source track's "Export") is on the bus, as
            # showing, without a place.
            if (node.getRoleName() == "push button" and node.name in buttons
                    and "Component" in pyatspi.listInterfaces(node)):
                found[node.name] = found.get(node.name, 0) + 1
                gui.in_window(node)
        assert found == buttons, found
        for node in [page, shell.find("combo box", "Save to")] + labels:
            gui.in_window(node)
    whole()
    gui.wait_until(undimmed, 120, "the analysing window's mask gone")
    app.screenshot(shot)
    at_1280x700(app, whole, shot.replace(".png", "_1280x700.png"))


def leave_detail_page():
    press("Back")
    confirm = window("Do you want to leave this page?")
    shell.press("Yes", root=confirm)


def separation_jobs(test, noise=True):
    """The vocal remover and (with noise) the noise remover: a file chosen
    in the file dialog is separated by lumetd's separation tool with its
    progress shown, the result page shows the tracks, and the exports are
    written where the page says: the vocals far louder than the
    accompaniment on the voice's channel (the margin lumetd's own tests
    use), the cleaned speech a sound file."""
    with gui.Studio(test, seed_home=False) as app:
        media = prepare(app)
        song = media_file(media, "centre_voice_left_tone_4s.flac", "song.flac")
        talk = media_file(media, "speech_in_noise_4s.wav", "talk.wav")
        start(app)

        # The vocal remover: "Export All" writes both tracks.
        panel = open_tool("Vocal Remover", "Add or drag a file here to start removing")
        analyze(app, panel, song, "spleeter_process", ("01_vocal_choose_file.png", "01_vocal_analyzing.png"))
        detail_page(app, "song.flac", ["Music", "Vocal"],
                    {"Back": 1, "…": 1, "Play": 3, "Export": 2, "Export All": 1}, "02_vocal_detail.png")
        export(app, "Export All", "03_vocal_exporting.png")
        folder = os.path.join(app.home, "Videos", "Tarvio", "Vocal Remover")
        gui.wait_until(lambda: sorted(os.listdir(folder)) == ["song_music.wav", "song_vocal.wav"], 30,
                       "both tracks written")
        music = channel_rms(os.path.join(folder, "song_music.wav"))
        voice = channel_rms(os.path.join(folder, "song_vocal.wav"))
        # The fixture's voice is alone on the right channel.
        margin = decibels(voice[1] / music[1])
        assert margin > 15, margin
        gui.wait_until(undimmed, 120, "the export window's mask gone")
        app.screenshot("04_vocal_exported.png")
        leave_detail_page()

        if noise:
            panel = open_tool("Noise Remover", "Add or drag a file here to start removing")
            analyze(app, panel, talk, "voice_denoise_process",
                    ("05_noise_choose_file.png", "05_noise_analyzing.png"))
            detail_page(app, "talk.wav", ["Denoise"], {"Back": 1, "…": 1, "Play": 2, "Export": 1},
                        "06_noise_detail.png")
            export(app, "Export", "07_noise_exporting.png")
            folder = os.path.join(app.home, "Videos", "Tarvio", "Noise Remover")
            gui.wait_until(lambda: os.listdir(folder) == ["talk.wav"], 30, "the cleaned voice written")
            streams = probe(os.path.join(folder, "talk.wav"))["streams"]
            assert streams[0]["codec_type"] == "audio", streams
        finish(app)
    print("PASSED")
