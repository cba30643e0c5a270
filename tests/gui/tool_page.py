"""What the list tools (the converters, the compressor) share as a user meets
them: the file dialog of their pages, the rows of their lists with the
buttons and right-click menus of a row, the requests they sent to lumetd;
and what lands on disk, read with ffprobe."""
import glob
import json
import os
import re
import shutil
import subprocess

import pyatspi

import shell
import studio_gui as gui

ui = shell.ui

FIXTURES = os.path.normpath(os.path.join(gui.BIN, "..", "fixtures"))
STATES = ("Waiting", "Paused", "Failed", "Finished")


def fixture(name):
    return os.path.join(FIXTURES, name)


def copy_fixture(name, folder, as_name=None):
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, as_name or name)
    shutil.copy(fixture(name), target)
    return target


# --- what is on disk ----------------------------------------------------------
def probe(path):
    """ffprobe's format and streams of a file."""
    out = subprocess.run(["ffprobe", "-v", "error", "-print_format", "json", "-show_format", "-show_streams",
                          path], capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def plays(path):
    """Every packet decodes without a complaint."""
    run = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "null", "-"], capture_output=True, text=True)
    return run.returncode == 0 and run.stderr.strip() == ""


def files_in(folder, pattern="*"):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(folder, pattern)))


# --- the page ------------------------------------------------------------------
def choose_files(panel, paths, button="Add Files"):
    """The files chosen in the real file dialog, named by their full paths."""
    shell.press(button, root=panel)
    dialog = shell.dialog("Add Files")
    names = paths[0] if len(paths) == 1 else " ".join(f'"{p}"' for p in paths)
    ui.set_text("File name:", names, root=dialog)
    shell.press("Open", root=dialog)
    gui.wait_until(lambda: shell.gone("Add Files"), 30, "the file dialog closed")


def rows(list_node):
    """The names of the rows a list shows, top first."""
    return [node.name for node in shell.walk(list_node)
            if node.getRoleName() == "list item" and shell.showing(node)]


def row(list_node, name, timeout=30):
    return shell.find("list item", name, root=list_node, timeout=timeout)


def row_state(row_node):
    """The state word a working row shows ("" when none)."""
    label = state_label(row_node)
    return label.name if label is not None else ""


def state_label(row_node):
    """The label of the state word a working row shows, or None."""
    for child in shell.walk(row_node):
        if child.getRoleName() == "label" and child.name in STATES and shell.showing(child):
            return child
    return None


def marked(label, colour, width=16):
    """Whether the mark at the front of a state label (its first `width`
    pixels, before the word) shows a pixel of this colour ("#RRGGBB")."""
    x, y, w, h = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    wanted = bytes.fromhex(colour[1:])
    for line in gui.grab(f"{width}x{h}+{x}+{y}"):
        for i in range(0, len(line), 3):
            if all(abs(line[i + k] - wanted[k]) < 24 for k in range(3)):
                return True
    return False


# The colour of the finished mark (the converters' and the compressor's).
FINISHED_MARK = "#00B051"


def overlap(a, b):
    """Whether two boxes (x, y, w, h) share any pixel."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def press_in_row(list_node, name, button):
    shell.press(button, root=row(list_node, name))


def click(node, button="b1c"):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, button)


def requests(app, route):
    """The requests the application sent to a route of lumetd, with their
    parameters, from its log."""
    found = []
    for line in app.log().splitlines():
        match = re.search(r"HTTP\[\w+\] \S*" + re.escape(route) + r" params:+ (\{.*?\}) response: ", line)
        if match:
            found.append(json.loads(match.group(1)))
    return found


# --- a row's right-click menu ----------------------------------------------------
def open_row_menu(list_node, name):
    """Right-clicks a row, as a user opens its menu."""
    click(row(list_node, name), "b3c")


def menu():
    """The context menu that shows: what holds the menu items on the screen."""
    def shown():
        items = [n for n in gui.walk_showing(ui.app) if n.getRoleName() == "menu item" and shell.showing(n)]
        return items[0].parent if items else None
    # A hang bound: the menu was seen drawn after 10 s in a loaded run.
    try:
        return gui.wait_until(shown, 30, "a menu")
    except AssertionError as e:
        raise AssertionError(f"{e}; the menus: {popups()}; tree:\n{ui.dump()}") from None


def popups():
    """Each popup menu's showing state and its showing items, as the
    accessibility bus tells them now."""
    found = []
    for node in shell.walk(ui.app):
        if node.getRoleName() == "popup menu":
            items = [n.name for n in shell.walk(node) if n.getRoleName() == "menu item" and shell.showing(n)]
            found.append(("showing" if shell.showing(node) else "hidden", items))
    return found


def menu_entries(menu_node):
    return [n.name for n in shell.walk(menu_node) if n.getRoleName() == "menu item" and shell.showing(n)]


def choose_in_menu(menu_node, entry):
    """Clicks an entry of a context menu, as a user does."""
    click(shell.find("menu item", entry, root=menu_node, timeout=5))


def row_menu(list_node, name, entry):
    """Chooses an entry of a row's right-click menu."""
    open_row_menu(list_node, name)
    choose_in_menu(menu(), entry)
