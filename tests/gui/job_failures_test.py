#!/usr/bin/python3
"""A conversion, extraction, merge or compression that fails says why on its
row: a source deleted or damaged after it was added, an output folder that
is read-only or full. The two folders
are disks of their own, in a mount namespace of the application's own (a
read-only mount holds for root too)."""
import os
import subprocess
import sys

import compress
import converter as cv
import shell
import studio_gui as gui

# Makes $1 a read-only disk and $2 a small one filled to its last byte, then
# runs the rest of the arguments.
DISKS = ('mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" "$1" && '
         'mount -t tmpfs -o size=2m tmpfs "$2" && { head -c 4m /dev/zero > "$2/filler"; true; } && '
         'shift 2 && exec "$@"')

READ_ONLY = "The output folder is read-only."
FULL = "There is not enough free space in the output folder."
MISSING = "The source file is missing."
DAMAGED = "The source file cannot be read."

probe = subprocess.run(["unshare", "--mount", "--propagation", "private", "true"], capture_output=True)
if probe.returncode != 0:
    sys.exit("this test needs a mount namespace of its own: " + probe.stderr.decode().strip())


def start_on_disks(app, read_only, full):
    log = open(app.log_path, "ab")
    app.proc = subprocess.Popen(
        ["unshare", "--mount", "--propagation", "private", "sh", "-c", DISKS, "sh", read_only, full,
         os.path.join(app.app_dir, "lumetstudio")],
        env=app.env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    log.close()
    app.others.append(app.proc)


def why_failed(working, name):
    """What a failed row says of why."""
    label = cv.state_label(cv.row(working, name))
    assert label is not None and label.name == "Failed", (name, label and label.name)
    return label.description


def run_rows(panel, names, button):
    """Starts the tool's rows and waits until each has failed."""
    shell.press(button, root=panel)
    for name in names:
        cv.wait_state(panel, name, "Failed")


with cv.studio("job_failures") as app:
    sources = os.path.join(app.run, "sources")
    read_only = os.path.join(app.run, "read-only")
    full = os.path.join(app.run, "full")
    for folder in (read_only, full):
        os.makedirs(folder)
    # The tools' output folders, as a previous run stored them.
    config = os.path.join(app.support, "config")
    os.makedirs(config)
    with open(os.path.join(config, "config.ini"), "w") as f:
        f.write(f"[video_converter]\nlocation={read_only}\n[audio_converter]\nlocation={full}\n"
                f"[video_compress]\nlocation={read_only}\n")
    paths = {name: cv.copy_fixture(fixture, sources, name) for name, fixture in (
        ("locked.mp4", "h264_aac_2s.mp4"), ("song.flac", "flac_2s.flac"), ("gone.mp4", "h264_aac_2s.mp4"),
        ("damaged.mp4", "h264_aac_2s.mp4"), ("first.mp4", "h264_aac_2s.mp4"),
        ("lost.mp4", "h264_aac_2s.mp4"), ("squeeze.mp4", compress.NOISE))}

    start_on_disks(app, read_only, full)
    app.wait_window()
    app.wait_daemon_url()

    # Each tool's rows, added while their sources are whole.
    panel = cv.open_tool("Video Converter")
    cv.choose_files(panel, [paths["locked.mp4"]])
    cv.wait_rows(cv.working_list(panel), ["locked.mp4"])
    panel = cv.open_tool("Audio Converter")
    cv.choose_files(panel, [paths["song.flac"]])
    cv.wait_rows(cv.working_list(panel), ["song.flac"])
    panel = cv.open_tool("Audio Extractor")
    extracted = ["gone.mp4", "damaged.mp4"]
    cv.choose_files(panel, [paths[name] for name in extracted])
    cv.wait_rows(cv.working_list(panel), extracted, 90)
    panel = cv.open_tool("Merge")
    cv.choose_files(panel, [paths["first.mp4"], paths["lost.mp4"]])
    cv.wait_rows(cv.working_list(panel), ["first.mp4", "lost.mp4"], 90)
    panel = compress.open_tool()
    compress.choose_files(panel, [paths["squeeze.mp4"]])
    gui.wait_until(lambda: compress.rows(compress.working_list(panel)) == ["squeeze.mp4"], 120, "the row")
    shell.press("Close", root=panel)
    gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
    os.remove(paths["gone.mp4"])
    os.remove(paths["lost.mp4"])
    with open(paths["damaged.mp4"], "wb") as f:
        f.write(b"\0" * 4096)

    # Every row's failure, in a table: the tool, its start button, and what
    # each of its rows says.
    cases = [
        ("Video Converter", "Convert All", {"locked.mp4": READ_ONLY}),
        ("Audio Converter", "Convert All", {"song.flac": FULL}),
        ("Audio Extractor", "Extract All", {"gone.mp4": MISSING, "damaged.mp4": DAMAGED}),
        ("Merge", "Start Merging", {"first.mp4": "lost.mp4: " + MISSING, "lost.mp4": "lost.mp4: " + MISSING}),
    ]
    for tool, button, expected in cases:
        panel = cv.open_tool(tool)
        working = cv.working_list(panel)
        run_rows(panel, expected, button)
        gui.wait_until(lambda: not cv.converting(panel), 60, f"{tool} ended")
        said = {name: why_failed(working, name) for name in expected}
        assert said == expected, (tool, said)
        shell.hover(shell.find("label", "Failed", root=cv.row(working, list(expected)[0])))
        shell.find("tool tip", list(expected.values())[0])
        cv.shot(app, f"{tool.lower().replace(' ', '_')}_failed.png")

    panel = compress.open_tool()
    working = compress.working_list(panel)
    compress.press_in_row(working, "squeeze.mp4", "Compress")
    compress.wait_state(panel, "squeeze.mp4", "Failed")
    gui.wait_until(lambda: compress.idle(panel), 60, "the compressor idle")
    assert why_failed(working, "squeeze.mp4") == READ_ONLY, why_failed(working, "squeeze.mp4")
    shell.hover(shell.find("label", "Failed", root=compress.row(working, "squeeze.mp4")))
    shell.find("tool tip", READ_ONLY)
    app.screenshot("compressor_failed.png")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
