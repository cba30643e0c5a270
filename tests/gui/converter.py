"""The converter tools (video converter, audio converter, audio extractor) as
a user meets them: the tool's page in the side menu, the file dialogs, the
rows of the working and finished lists and the tool bar, found on the
accessibility bus; and what the user gets on disk, read with ffprobe."""
import os
import re
import subprocess

import pyatspi

import shell
import studio_gui as gui

from tool_page import (choose_files, choose_in_menu, click, copy_fixture, files_in, menu,  # noqa: F401
                       menu_entries, open_row_menu, plays, press_in_row, probe, requests, row, row_state, rows,
                       state_label)

ui = shell.ui

# A conversion under the sanitizers on a loaded machine: a hang bound. A
# 60-s clip took more than 240 s at four and a half times the cores' load,
# with a second suite converting beside it.
CONVERT_TIMEOUT = 420


def make_clip(path, seconds, size="640x360", rate=25):
    """A video with sound, made from lavfi sources: long enough to pause."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"testsrc2=size={size}:rate={rate}",
                    "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", str(seconds),
                    "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                    "-shortest", path], check=True)
    return path


def studio(test):
    """The application for a converter test, drawn by Qt Quick's software
    renderer: under Xvfb the OpenGL window grabs as black, and the
    screenshots are there to be looked at."""
    app = gui.Studio(test)
    app.env["QT_QUICK_BACKEND"] = "software"
    return app


# --- what is on disk ----------------------------------------------------------
def codecs(path):
    """The codec of each stream, by kind: {"video": "h264", "audio": "aac"}."""
    return {s["codec_type"]: s["codec_name"] for s in probe(path)["streams"]}


def duration(path):
    return float(probe(path)["format"]["duration"])


def default_folder(app):
    """The default output folder of the converters: the movies folder's."""
    return os.path.join(app.home, "Videos", "Tarvio", "Converter")


# --- the page ------------------------------------------------------------------
def open_tool(tool):
    """Shows a tool of the side menu; returns its panel."""
    shell.choose(tool)
    shell.wait_page(tool)
    return page(tool)


def page(tool):
    return shell.find("panel", tool)


def choose_folder(panel, folder):
    """"Add Folder" and the folder chosen in the real folder dialog."""
    shell.press("Add Folder", root=panel)
    dialog = shell.dialog("Add Folder")
    ui.set_text("Directory:", folder, root=dialog)
    shell.press("Choose", root=dialog)
    gui.wait_until(lambda: shell.gone("Add Folder"), 30, "the folder dialog closed")


def working_list(panel):
    return shell.find("list", "Files", root=panel)


def finished_list(panel):
    return shell.find("list", "Finished files", root=panel)


def state(panel, name):
    """The state word a working row shows ("" when none)."""
    return row_state(row(working_list(panel), name, timeout=5))


def wait_state(panel, name, wanted, timeout=CONVERT_TIMEOUT):
    return gui.wait_until(lambda: state(panel, name) == wanted, timeout, f"{name!r} {wanted}")


def idle(panel):
    """The tool bar shows its main button again: nothing converts."""
    try:
        return shell.find("push button", re.compile("^(Convert All|Extract All|Merge Files)$"),
                          root=panel, timeout=0.5).getState().contains(pyatspi.STATE_ENABLED)
    except LookupError:
        return False


def converting(panel):
    """The tool bar shows the total progress and "Cancel"."""
    try:
        shell.find("push button", "Cancel", root=panel, timeout=0.5)
        return True
    except LookupError:
        return False


def choose_save_to(panel, text):
    """Picks an entry of the "Save to" box by its text, with the mouse."""
    click(shell.find("combo box", "Save to", root=panel))
    choice = gui.wait_until(lambda: [n for n in gui.walk_showing(ui.app) if n.getRoleName() == "list item"
                                     and n.name == text and shell.showing(n)], 10, f"{text!r} offered")
    click(choice[0])
    gui.wait_until(lambda: save_to(panel) == text, 10, f"{text!r} chosen")


def save_to(panel):
    """What the "Save to" box shows."""
    return shell.find("combo box", "Save to", root=panel).description


def shot(app, name):
    """A screenshot of the main window."""
    return app.screenshot(name)


def type_into(field, text):
    """Types into a Qt Quick text field as a user does, key by key."""
    ui.type_text(field, text)


def wait_rows(list_node, names, timeout=60):
    """Waits until a list shows exactly these rows, in any order."""
    try:
        gui.wait_until(lambda: sorted(rows(list_node)) == sorted(names), timeout, f"the rows {names}")
    except AssertionError as e:
        raise AssertionError(f"{e}; the list shows {rows(list_node)}") from None
