"""The video compressor as a user meets it: its page in the side menu, the
file dialog, the rows of its two lists, the tool bar and the settings
dialog, found on the accessibility bus; and what the user gets on disk, read
with ffprobe."""
import json
import os
import re
import subprocess
import time

import pyatspi

import shell
import studio_gui as gui

from tool_page import (FINISHED_MARK, choose_files, click, copy_fixture, files_in, marked, overlap,  # noqa: F401
                       plays, press_in_row, probe, requests, row, row_menu, row_state, rows, state_label)

ui = shell.ui

# Under Xvfb the instrumented application's OpenGL scene graph leaves its
# window black for a screenshot; the software one paints what a user sees.
os.environ.setdefault("QT_QUICK_BACKEND", "software")

TOOL = "Video Compress"
SETTINGS = "File Compression Settings"
# 6 s of noisy 320x240 H.264 at about 3.5 Mbit/s: a compressed copy reaches
# its size target.
NOISE = "noise_h264_aac_320x240_6s.mp4"
# A compression under the sanitizers on a loaded machine.
JOB_TIMEOUT = 240


def is_shown(role, name, root=None):
    """Whether an element of this role and name shows, without waiting."""
    return shell.is_shown(role, name, root)


def dialog(title, timeout=30):
    """A window on the screen, by its title."""
    return shell.dialog(title, timeout)


def make_clip(path, seconds, size="320x240"):
    """A noisy video with sound, long enough to be paused midway."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    f"testsrc2=size={size}:rate=25:duration={seconds},noise=alls=30:allf=t",
                    "-f", "lavfi", "-i", f"sine=frequency=440:sample_rate=44100:duration={seconds}",
                    "-c:v", "libx264", "-preset", "ultrafast", "-b:v", "3M", "-pix_fmt", "yuv420p",
                    "-c:a", "aac", "-shortest", path], check=True)
    return path


# --- what is on disk ----------------------------------------------------------
def video_stream(path):
    return next(s for s in probe(path)["streams"] if s["codec_type"] == "video")


def default_folder(app):
    """The default output folder: the movies folder's."""
    return os.path.join(app.home, "Videos", "Tarvio", "Compressor")


# --- the page ------------------------------------------------------------------
def wait_window_of(app, timeout=90):
    """The main window of this very run: after a restart the bus may still
    list the ended run under the same name."""
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(i)
            if candidate is not None and candidate.name == gui.APP_NAME \
                    and candidate.get_process_id() == app.proc.pid:
                return candidate
    from gi.repository import Atspi
    ui.app = gui.wait_until(look, timeout, "the application on the bus")
    ui.app.set_cache_mask(Atspi.Cache.NONE)
    return shell.find("frame", gui.WINDOW_TITLE, timeout=timeout)


def open_tool():
    """Shows the compressor; returns its panel. The bus's cache of the
    application is turned off first: the dialogs made while it runs (the
    settings, the player) never reach a cached list of its windows."""
    from gi.repository import Atspi
    ui.app.set_cache_mask(Atspi.Cache.NONE)
    shell.choose(TOOL)
    shell.wait_page(TOOL)
    return page()


def page():
    return shell.find("panel", TOOL)


def working_list(panel):
    return shell.find("list", "Compressing", root=panel)


def finished_list(panel):
    return shell.find("list", "Finished", root=panel)


def state(panel, name):
    """The state word a compressing row shows ("" when none)."""
    return row_state(row(working_list(panel), name, timeout=5))


def wait_state(panel, name, wanted, timeout=JOB_TIMEOUT):
    return gui.wait_until(lambda: state(panel, name) == wanted, timeout, f"{name!r} {wanted}")


def percent(panel, name):
    """The percentage a compressing row shows, or None."""
    node = row(working_list(panel), name, timeout=5)
    for child in shell.walk(node):
        if child.getRoleName() == "label" and re.fullmatch(r"\d+\.\d\d%", child.name) and shell.showing(child):
            return float(child.name[:-1])
    return None


def compressing(panel):
    """The tool bar shows the total progress and "Cancel All"."""
    return is_shown("push button", "Cancel All", root=panel)


def idle(panel):
    return is_shown("push button", "Compress All", root=panel)


def combo_text(root, name):
    """What a combo box shows."""
    return shell.find("combo box", name, root=root).description


def press(name, root=None):
    """Presses what shows under this name; an element replaced while it was
    looked up is looked up again."""
    from gi.repository import GLib
    for attempt in range(3):
        try:
            return shell.press(name, root=root)
        except GLib.GError:
            if attempt == 2:
                raise


def window_of(node):
    """The window an element is in."""
    while node.parent is not None and node.parent.getRoleName() != "application":
        node = node.parent
    return node


def pick(root, name, text):
    """Picks an entry of a combo box by its text. Its list opens in the box's
    own window: one walk of every window takes seconds."""
    box = shell.find("combo box", name, root=root)
    window = window_of(box)
    click(box)
    choice = gui.wait_until(lambda: [n for n in shell.walk(window) if n.getRoleName() == "list item"
                                     and n.name == text and shell.showing(n)], 30, f"{text!r} offered")
    scroll_into_view(choice[0])
    click(choice[0])
    gui.wait_until(lambda: combo_text(root, name) == text, 10, f"{text!r} chosen")


def scroll_into_view(item):
    """A list opens at its current entry: one above it, or far below, is
    scrolled to with the wheel as a user would. The bus names the list's
    popup its parent."""
    view = item.parent
    while view is not None and view.getRoleName() not in ("list", "dialog"):
        view = view.parent
    if view is None:
        return
    vx, vy, vw, vh = view.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def top():
        return item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[1]
    for _ in range(40):
        _, y, _, h = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if y >= vy and y + h <= vy + vh:
            return
        pyatspi.Registry.generateMouseEvent(vx + vw // 2, vy + vh // 2, "b4c" if y < vy else "b5c")
        gui.wait_until(lambda: top() != y, 10, f"the list scrolled towards {item.name!r}")
    raise AssertionError(f"{item.name!r} not scrolled into its list")


def rename(list_node, name, typed, shown):
    """The pencil of a row, a name typed (the field shows `shown`) and
    confirmed with Enter."""
    press_in_row(list_node, name, "Rename")
    field = shell.find("text", "Enter media name", root=list_node)
    ui.type_text(field, typed)
    gui.wait_until(lambda: ui.text(field) == shown, 10, f"{shown!r} typed")
    pyatspi.Registry.generateKeyboardEvent(0xff0d, None, pyatspi.KEY_SYM)


def preview_events(app):
    """lumetd's "preview" and "preview_cancel" events as the log shows them."""
    found = []
    for line in app.log().splitlines():
        match = re.search(r"lumetd event: (\{.*\})$", line)
        if match:
            event = json.loads(match.group(1))
            if (event.get("routeName") or event.get("route_name")) in ("preview", "preview_cancel"):
                found.append(event)
    return found


def loading_player():
    """The player window while it shows its loading picture. The player is a
    window of its own: the main window's tree is left out, as one walk of
    it takes seconds with the bus's cache off."""
    def look():
        for i in range(ui.app.childCount):
            window = ui.app.getChildAtIndex(i)
            if window is not None and window.name != gui.WINDOW_TITLE and shell.showing(window) and any(
                    n.getRoleName() == "animation" and n.name == "Loading" and shell.showing(n)
                    for n in shell.walk(window)):
                return window
    return gui.wait_until(look, 30, "the loading player")


def preview_progress(player):
    """The share of the preview made that the loading player shows, or None."""
    for node in shell.walk(player):
        match = re.fullmatch(r"Making the preview\.\.\. (\d+)%", node.name or "")
        if node.getRoleName() == "label" and match and shell.showing(node):
            return int(match.group(1))
    return None


def close_player(player):
    """The player's close button, once the pointer over it shows its bars."""
    x, y, w, h = player.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    def shown():
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + 20 + int(time.monotonic()) % 5, "abs")
        return is_shown("push button", "Close", root=player)
    gui.wait_until(shown, 30, "the player's bars")
    shell.press("Close", root=player)
