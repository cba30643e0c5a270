#!/usr/bin/python3
"""A converter's rows say what happened (on the Audio Extractor): a row whose
output name is taken names the file the job writes, "name(1)"; the tool bar's
Cancel stops the running row and leaves a finished one finished; a second
press of a row's Delete or of "Delete All", made before lumetd answered the
first, asks nothing more and shows no error."""
import os
import signal
import subprocess

import converter as cv
import shell
import studio_gui as gui

TOOL = "Audio Extractor"


def make_long_sound(path):
    """Half an hour of sound under a tiny picture: its extraction runs long
    enough to be stopped."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=gray:size=32x32:rate=1",
                    "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "1800",
                    "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest", path], check=True)
    return path


def output_name(working, name):
    """The output name a row shows."""
    return shell.find("push button", "Output settings", root=cv.row(working, name, timeout=5)).description


def error_shown():
    return gui.is_showing(shell.WINDOW_ROLES, "Error Tips", timeout=0.5)


def press_twice_while_stopped(app, press):
    """Two presses before lumetd can answer the first: lumetd stopped."""
    [daemon] = app.daemon_pids()
    os.kill(daemon, signal.SIGSTOP)
    try:
        press()
        press()
    finally:
        os.kill(daemon, signal.SIGCONT)


with cv.studio("converter_rows_truth") as app:
    clips = os.path.join(app.run, "in")
    short = cv.copy_fixture("h264_aac_2s.mp4", clips, "short.mp4")
    long_clip = make_long_sound(os.path.join(clips, "long.mp4"))
    out = cv.default_folder(app)
    # A file of the short clip's output name is there already.
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "short.mp3"), "wb") as f:
        f.write(b"kept")

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.open_tool(TOOL)
    # The short clip on top: it is extracted first.
    cv.choose_files(panel, [long_clip])
    working = cv.working_list(panel)
    cv.wait_rows(working, ["long.mp4"], 60)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    cv.choose_files(panel, [short])
    cv.wait_rows(working, ["short.mp4", "long.mp4"], 60)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    assert output_name(working, "short.mp4") == "short.mp3", output_name(working, "short.mp4")

    shell.press("Extract All", root=panel)
    cv.wait_state(panel, "short.mp4", "Finished")
    # The row names the file the job wrote, as the finished list does.
    assert cv.files_in(out) == ["short(1).mp3", "short.mp3"], cv.files_in(out)
    assert output_name(working, "short.mp4") == "short(1).mp3", output_name(working, "short.mp4")
    with open(os.path.join(out, "short.mp3"), "rb") as f:
        assert f.read() == b"kept"
    gui.wait_until(lambda: cv.converting(panel) and cv.state(panel, "long.mp4") == "", 60, "the long one running")
    cv.shot(app, "01_named_and_running.png")

    # The tool bar's Cancel stops the run: the finished row stays finished.
    shell.press("Cancel", root=panel)
    ask = shell.dialog("Stop Extracting")
    shell.press("Yes", root=ask)
    gui.wait_until(lambda: cv.idle(panel), 60, "the page unlocked after the stop")
    assert cv.state(panel, "short.mp4") == "Finished", cv.state(panel, "short.mp4")
    shell.find("push button", "Extract", root=cv.row(working, "long.mp4"))
    assert output_name(working, "short.mp4") == "short(1).mp3", output_name(working, "short.mp4")
    gui.wait_until(lambda: cv.files_in(out) == ["short(1).mp3", "short.mp3"], 30, "no partial file after the stop")
    cv.shot(app, "02_stopped.png")
    shell.press("Finished", root=panel)
    cv.wait_rows(cv.finished_list(panel), ["short(1).mp3"], 30)
    shell.press("Extracting", root=panel)

    # A row's Delete pressed twice, then "Delete All" pressed twice.
    press_twice_while_stopped(app, lambda: shell.press("Delete", root=cv.row(working, "long.mp4", timeout=5)))
    cv.wait_rows(working, ["short.mp4"], 30)
    cv.shot(app, "03_row_deleted.png")
    press_twice_while_stopped(app, lambda: shell.press("Delete All", root=panel))
    shell.find("label", "Add or drag video files here to start extraction", root=panel)
    # Each press before the answer asked once; lumetd answered both.
    deletes = cv.requests(app, "/convert/listing/delete")
    assert len(deletes) == 2, deletes
    assert not error_shown(), "a second press showed an error"
    cv.shot(app, "04_all_deleted.png")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
