"""The dialogs the tool pages share, opened as a user opens them: the
video converter's add-files progress (cancelled) and refusal of a file that
is no media, the media information of a row next to what ffprobe says of
the file, the player playing the row with sound until it is closed, the
row of a file deleted meanwhile, and the subtitle generator's analysing
dialog with its cancel."""
import hashlib
import json
import math
import os
import re
import shutil
import struct
import subprocess

import pyatspi

import compress
import converter as cv
import shell
import studio_gui as gui

ui = shell.ui
TOOL = "Video Converter"
AI_TOOL = "Subtitle Generator"
# Links in one folder: the daemon adds them one by one (about 50 ms each),
# long enough for the progress dialog to be there when "Cancel" is pressed.
# A hundred were all added once, on a loaded machine, before the test could
# press it.
MANY = 300


def make_clip(path):
    """A 20 s clip: 320x180 at 25 fps with a 440 Hz tone in stereo; it
    plays on after the checks that close its player."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=20",
                    "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=20", "-ac", "2",
                    "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k",
                    "-shortest", path], check=True)
    return path


def ffprobe(path):
    probe = cv.probe(path)
    streams = {s["codec_type"]: s for s in probe["streams"]}
    return probe["format"], streams["video"], streams["audio"]


def size_text(size):
    """The interface's size format: kilobytes, megabytes or gigabytes."""
    kb = size / 1024
    if kb < 1024:
        return f"{kb:.2f} KB"
    if kb < 1024 * 1024:
        return f"{kb / 1024:.2f} MB"
    return f"{kb / 1024 / 1024:.2f} GB"


def duration_text(seconds):
    total = int(seconds)
    return f"{total // 3600:02d}:{total % 3600 // 60:02d}:{total % 60:02d}"


def read_capture(path):
    """The null sink's capture: (sample rate, samples of the first channel
    as floats in -1..1)."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return 0, []
    if len(data) < 44:
        return 0, []
    tag, channels, rate = struct.unpack_from("<HHI", data, 20)
    bits = struct.unpack_from("<H", data, 34)[0]
    body = data[44:]
    frames = len(body) // (bits // 8 * channels)
    if tag == 3:
        values = struct.unpack_from(f"<{frames * channels}f", body)
    else:
        values = [v / 32768 for v in struct.unpack_from(f"<{frames * channels}h", body)]
    return rate, list(values[0::channels])


def tone(samples, rate):
    """(RMS level, frequency from the rising zero crossings) of the samples."""
    if not samples or not rate:
        return 0, 0
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)
    return rms, crossings * rate / len(samples)


def shown_value(root, name):
    """The value of a name-value row of the media information."""
    label = shell.find("label", lambda text: text.startswith(name + ": "), root=root)
    return label.name[len(name) + 2:]


on_screen = gui.on_screen


def row_menu(list_node, name):
    """Right-clicks a row on its file name, as a user opens its menu."""
    x, y, w, h = cv.row(list_node, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + 200, y + h // 2, "b3c")
    return cv.menu()


def play_row(list_node, name):
    """The row's thumbnail, which plays the file."""
    shell.press("Play", root=cv.row(list_node, name))


def converter_dialogs(app, capture):
    panel = cv.page(TOOL)
    folder = os.path.join(app.run, "media")
    clip = make_clip(os.path.join(folder, "clip.mp4"))

    # The progress of a folder of many files, and its "Cancel".
    many = os.path.join(app.run, "many")
    os.makedirs(many)
    for i in range(MANY):
        os.link(clip, os.path.join(many, f"holiday_{i:03d}.mp4"))
    # Straight from the folder dialog to the progress: a walk through the
    # growing list to see the folder dialog gone can outlast the adding.
    shell.press("Add Folder", root=panel)
    ui.set_text("Directory:", many, root=shell.dialog("Add Folder"))
    shell.press("Choose", root=shell.dialog("Add Folder"))
    progress = shell.window("Adding files", 60)
    shell.find("label", re.compile(r"^Adding files: holiday_\d{3}\.mp4$"), root=progress)
    bar = shell.find("progress bar", "Adding files", root=progress)
    assert re.match(r"^\d+%$", bar.description), bar.description
    shell.x_shot("add_files_progress.png", "Adding files")
    shell.press("Cancel", root=progress)
    gui.wait_until(lambda: shell.shown_window("Adding files") is None, 30, "the progress dialog closed")
    gui.wait_until(lambda: cv.requests(app, "/convert/cancel_add_files") != [], 10, "the cancel sent")
    # the daemon stops after the file it is adding, short of the folder
    app.wait_log(r"callback==> cancel add file")
    added = len(re.findall(r'lumetd event: \{"code":0,[^\n]*"route_?[nN]ame":"convert_add_files"', app.log()))
    assert 0 < added < MANY, added
    working = cv.working_list(panel)
    gui.wait_until(lambda: all(n.startswith("holiday_") for n in cv.rows(working)) and cv.rows(working), 30,
                   "the added rows")
    shell.press("Delete All", root=panel)
    gui.wait_until(lambda: not shell.is_shown("list", "Files", root=panel), 30, "the rows deleted")

    # A file that is no media: refused by name.
    notes = os.path.join(folder, "notes.mp4")
    with open(notes, "w") as f:
        f.write("not a video\n")
    cv.choose_files(panel, [notes])
    refused = shell.dialog("Unable to import the file:", 60)
    shell.find("list item", notes, root=refused)
    shell.find("label", "Please check your file and try again later.", root=refused)
    on_screen(refused)
    shell.shot("add_files_refused.png", "Unable to import the file:")
    shell.press("OK", root=refused)
    gui.wait_until(lambda: shell.gone("Unable to import the file:"), 10, "the refusal closed")
    assert not shell.is_shown("list", "Files", root=panel)

    # The media information of a row: what ffprobe says of the file.
    cv.choose_files(panel, [clip])
    working = cv.working_list(panel)
    cv.wait_rows(working, ["clip.mp4"], 60)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    cv.choose_in_menu(row_menu(working, "clip.mp4"), "Media Info")
    info = shell.dialog("Media Info", 30)
    # the last rows are there: the window has its full height
    shell.find("label", re.compile(r"^Audio Bitrate: "), root=info)
    gui.wait_until(lambda: on_screen(info) is None, 10, "the media information on the screen")
    container, video, audio = ffprobe(clip)
    assert shown_value(info, "File Name") == "clip"
    assert shown_value(info, "Format").lower() in container["format_name"].split(","), container["format_name"]
    assert shown_value(info, "File Size") == size_text(int(container["size"]))
    assert shown_value(info, "Duration") == duration_text(float(container["duration"]))
    assert shown_value(info, "Resolution").replace("*", "x") == f"{video['width']}x{video['height']}"
    assert shown_value(info, "Aspect Ratio").replace(" ", "") == "16:9"
    num, den = map(int, video["r_frame_rate"].split("/"))
    assert shown_value(info, "Frame Rate") == f"{num / den:g} fps"
    assert "264" in shown_value(info, "Video Encoder")
    assert shown_value(info, "Video Bitrate") == f"{int(video['bit_rate']) // 1024} kbps"
    assert "aac" in shown_value(info, "Audio Encoder").lower()
    assert shown_value(info, "Sample Rate") == f"{audio['sample_rate']} Hz"
    assert shown_value(info, "Audio Channel") == str(audio["channels"])
    assert shown_value(info, "Audio Bitrate") == f"{int(audio['bit_rate']) // 1024} kbps"
    shell.shot("media_info.png", "Media Info")
    shell.press("Close", root=info)
    gui.wait_until(lambda: shell.gone("Media Info"), 10, "the media information closed")

    # The player: the clip's tone, until it is closed.
    play_row(working, "clip.mp4")
    player = shell.dialog("clip.mp4", 60)
    gui.wait_until(lambda: len(read_capture(capture)[1]) > 48000, 60, "a second of sound")
    rate, samples = read_capture(capture)
    level, frequency = tone(samples[-24000:], rate)
    assert level > 0.05, level
    assert abs(frequency - 440) < 20, frequency
    # Its bars fade 300 ms after the pointer last moved unless it rests on
    # them: a loaded machine may look later than that.
    x, y, w, h = player.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def bars_held():
        # A move shows them, whatever the last try left: the window's middle,
        # then the control bar at its foot, where the pointer keeps them.
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "abs")
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + h - 32, "abs")
        pause = gui.lookup("push button", "Pause", player)
        if pause is None:
            return False
        shell.hover(pause)
        return gui.lookup("label", "00:00:20", player) is not None
    gui.wait_until(bars_held, 60, "the player's bars, with the clip's length")
    on_screen(player)
    shell.shot("player.png", "clip.mp4")
    compress.close_player(player)
    gui.wait_until(lambda: shell.gone("clip.mp4"), 30, "the player closed")
    heard = len(read_capture(capture)[1])

    # A row whose file went meanwhile: the error, no player.
    doomed = shutil.copy(clip, os.path.join(folder, "doomed.mp4"))
    cv.choose_files(panel, [doomed])
    cv.wait_rows(working, ["clip.mp4", "doomed.mp4"], 60)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    os.remove(doomed)
    play_row(working, "doomed.mp4")
    error = shell.dialog("Error")
    shell.find("label", "The file does not exist.", root=error)
    on_screen(error)
    shell.shot("missing_file.png", "Error")
    assert shell.gone("doomed.mp4")
    shell.press("OK", root=error)
    gui.wait_until(lambda: shell.gone("Error"), 10, "the error closed")
    # nothing was played since the player closed
    assert len(read_capture(capture)[1]) == heard, (heard, len(read_capture(capture)[1]))
    app.screenshot("converter_rows.png")


def place_speech_tool(app, behaviour):
    """The daemon as a program of the application's folder (not a link), so
    that it starts the speech tool of that folder: the stand-in AI tool,
    which reports a set progress and waits for its stop, in place of a real
    analysis that ends before a user can press anything."""
    daemon = os.path.join(app.app_dir, app.daemon_name)
    os.unlink(daemon)
    os.link(os.path.join(gui.BIN, "lumetd"), daemon)
    for name in ("voxtext_x86.exe", "voxtext_arm.exe"):
        os.unlink(os.path.join(app.app_dir, name))
        os.symlink(os.path.join(gui.BIN, "fake_ai_tool"), os.path.join(app.app_dir, name))
    with open(os.path.join(app.app_dir, "behaviour"), "w") as f:
        f.write(behaviour + "\n")


def place_speech_model(app):
    """A speech model the application takes as present: its digest is the
    one the settings name."""
    model = b"speech model of the test\n"
    config = os.path.join(app.support, "config")
    os.makedirs(config)
    with open(os.path.join(config, "config.ini"), "w") as f:
        f.write(f"[ai_model]\nserver=http://127.0.0.1:9\ntext_md5={hashlib.md5(model).hexdigest()}\n")
    models = os.path.join(app.support, "model")
    os.makedirs(models)
    with open(os.path.join(models, "ggml-base.bin"), "wb") as f:
        f.write(model)


def analysing_dialog(app):
    clip = os.path.join(app.run, "media", "clip.mp4")
    shell.choose(AI_TOOL)
    shell.wait_page(AI_TOOL)
    panel = shell.find("panel", AI_TOOL)
    shell.press("Choose File", root=panel)
    chooser = shell.dialog("Choose File")
    ui.set_text("File name:", clip, root=chooser)
    shell.press("Open", root=chooser)
    analysing = shell.dialog("AI analyzing...", 60)
    # the tool's 37.5 % reaches the bar
    bar = shell.find("progress bar", "AI analyzing...", root=analysing)
    gui.wait_until(lambda: bar.description == "38%", 60, "the tool's progress")
    on_screen(analysing)
    shell.shot("ai_analyzing.png", "AI analyzing...")
    shell.press("Cancel", root=analysing)
    gui.wait_until(lambda: shell.gone("AI analyzing..."), 30, "the analysing dialog closed")
    gui.wait_until(lambda: cv.requests(app, "/voicetotext/cancel_add_file") != [], 10, "the cancel sent")
    # the stopped analysis is no failure to report
    assert shell.gone("Error") and shell.gone("Analysis failed")


def run(test):
    with cv.studio(test) as app:
        capture = os.path.join(app.run, "sound.wav")
        app.env["LUMET_AUDIO_SINK"] = "null"
        app.env["LUMET_AUDIO_SINK_CAPTURE"] = capture
        place_speech_tool(app, "wait-for-stop")
        place_speech_model(app)
        app.start()
        app.wait_window()
        app.wait_daemon_url()
        converter_dialogs(app, capture)
        analysing_dialog(app)
        # The system's quit request while a dialog shows ends the program.
        shell.more_menu("About")
        shell.dialog("About")
        app.terminate()
        assert app.wait_exit(60) == 0
        app.wait_log(r"exit: quitting")
        assert app.qml_warnings() == [], app.qml_warnings()
