"""The converter tools (video converter, audio converter, audio extractor) as
a user meets them: the tool's page in the side menu, the file dialogs, the
rows of the working and finished lists and the tool bar, found on the
accessibility bus; and what the user gets on disk, read with ffprobe."""
import glob
import json
import os
import re
import shutil
import subprocess
import sys

import pyatspi

import studio_gui as gui

try:
    import shell
except ImportError:
    # Without the application's shell there is no side menu to reach the
    # tools from: the tests skip (CTest's skip status) until it is there.
    print("SKIPPED: no shell.py beside the tests")
    sys.exit(77)

ui = shell.ui

FIXTURES = os.path.normpath(os.path.join(gui.BIN, "..", "fixtures"))
STATES = ("Waiting", "Paused", "Failed", "Finished")
# A conversion under the sanitizers on a loaded machine.
CONVERT_TIMEOUT = 240


def fixture(name):
    return os.path.join(FIXTURES, name)


def copy_fixture(name, folder, as_name=None):
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, as_name or name)
    shutil.copy(fixture(name), target)
    return target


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
def probe(path):
    """ffprobe's format and streams of a file."""
    out = subprocess.run(["ffprobe", "-v", "error", "-print_format", "json", "-show_format", "-show_streams",
                          path], capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def codecs(path):
    """The codec of each stream, by kind: {"video": "h264", "audio": "aac"}."""
    return {s["codec_type"]: s["codec_name"] for s in probe(path)["streams"]}


def duration(path):
    return float(probe(path)["format"]["duration"])


def plays(path):
    """Every packet decodes without a complaint."""
    run = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "null", "-"], capture_output=True, text=True)
    return run.returncode == 0 and run.stderr.strip() == ""


def files_in(folder, pattern="*"):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(folder, pattern)))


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


def choose_files(panel, paths, button="Add Files"):
    """The files chosen in the real file dialog, named by their full paths."""
    shell.press(button, root=panel)
    dialog = shell.dialog("Add Files")
    names = paths[0] if len(paths) == 1 else " ".join(f'"{p}"' for p in paths)
    ui.set_text("File name:", names, root=dialog)
    shell.press("Open", root=dialog)
    gui.wait_until(lambda: shell.gone("Add Files"), 30, "the file dialog closed")


def working_list(panel):
    return shell.find("list", "Files", root=panel)


def finished_list(panel):
    return shell.find("list", "Finished files", root=panel)


def rows(list_node):
    """The names of the rows a list shows."""
    return [node.name for node in shell.walk(list_node)
            if node.getRoleName() == "list item" and shell.showing(node)]


def row(list_node, name, timeout=30):
    return shell.find("list item", name, root=list_node, timeout=timeout)


def state(panel, name):
    """The state word a working row shows ("" when none)."""
    node = row(working_list(panel), name, timeout=5)
    for child in shell.walk(node):
        if child.getRoleName() == "label" and child.name in STATES and shell.showing(child):
            return child.name
    return ""


def wait_state(panel, name, wanted, timeout=CONVERT_TIMEOUT):
    return gui.wait_until(lambda: state(panel, name) == wanted, timeout, f"{name!r} {wanted}")


def press_in_row(list_node, name, button):
    shell.press(button, root=row(list_node, name))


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


def click(node, button="b1c"):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, button)


def choose_save_to(panel, text):
    """Picks an entry of the "Save to" box by its text, with the mouse."""
    click(shell.find("combo box", "Save to", root=panel))
    choice = gui.wait_until(lambda: [n for n in shell.walk(ui._app) if n.getRoleName() == "list item"
                                     and n.name == text and shell.showing(n)], 10, f"{text!r} offered")
    click(choice[0])
    gui.wait_until(lambda: save_to(panel) == text, 10, f"{text!r} chosen")


def save_to(panel):
    """What the "Save to" box shows."""
    return shell.find("combo box", "Save to", root=panel).description


def requests(app, route):
    """The requests the application sent to a route of lumetd, with their
    parameters, from its log."""
    found = []
    for line in app.log().splitlines():
        match = re.search(r"HTTP\[\w+\] \S*" + re.escape(route) + r" params:+ (\{.*?\}) response: ", line)
        if match:
            found.append(json.loads(match.group(1)))
    return found


def shot(app, name):
    """A screenshot of the main window."""
    return app.screenshot(name)


def type_into(field, text):
    """Types into a Qt Quick text field as a user does, key by key."""
    ui._type_keys(field, text)


def open_row_menu(list_node, name):
    """Right-clicks a row, as a user opens its menu."""
    click(row(list_node, name), "b3c")


def menu():
    """The context menu that shows: what holds the menu items on the screen."""
    def shown():
        items = [n for n in shell.walk(ui._app) if n.getRoleName() == "menu item" and shell.showing(n)]
        return items[0].parent if items else None
    try:
        return gui.wait_until(shown, 10, "a menu")
    except AssertionError as e:
        raise AssertionError(f"{e}; tree:\n{ui.tree_dump()}") from None


def menu_entries(menu_node):
    return [n.name for n in shell.walk(menu_node) if n.getRoleName() == "menu item" and shell.showing(n)]


def wait_rows(list_node, names, timeout=60):
    """Waits until a list shows exactly these rows, in any order."""
    try:
        gui.wait_until(lambda: sorted(rows(list_node)) == sorted(names), timeout, f"the rows {names}")
    except AssertionError as e:
        raise AssertionError(f"{e}; the list shows {rows(list_node)}") from None


def choose_in_menu(menu_node, entry):
    """Clicks an entry of a context menu, as a user does."""
    click(shell.find("menu item", entry, root=menu_node, timeout=5))
