"""The application's shell as a user meets it: the side menu, the page it
shows, the more menu and the dialogs, found on the accessibility bus."""
import os
import re
import subprocess
import time

import a11y as ui
import studio_gui as gui

# The side menu's entries in order, with the title of the page each shows.
ENTRIES = [
    ("Video Converter", "Video Converter"),
    ("Video Compress", "Video Compress"),
    ("Merge", "Merge"),
    ("Audio Converter", "Audio Converter"),
    ("Audio Extractor", "Audio Extractor"),
    ("GIF Maker", "GIF Maker"),
    ("Subtitle Generator", "Auto Subtitle Generator"),
    ("Vocal Remover", "Vocal Remover"),
    ("Noise Remover", "Noise Remover"),
    ("Video Downloader", "Tarvio Quilmar"),
]


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def side_menu_entries():
    """The entries of the side menu, in their order."""
    menu = ui.find("page tab list", None)
    return [node for node in walk(menu) if node.getRoleName() == "page tab"]


def side_menu_names():
    return [entry.name for entry in side_menu_entries()]


def entry(name):
    return ui.find("page tab", name)


def panel():
    """The panel that shows the chosen tool's page; its name is the tool's."""
    return ui.find("panel", lambda name: name in [e[0] for e in ENTRIES])


def shown_page():
    """The chosen tool and whether its page shows its title."""
    current = panel()
    title = dict(ENTRIES)[current.name]
    find("label", title, root=current, timeout=10)
    return current.name


def choose(name):
    press(name, root=ui.find("page tab list", None))


def wait_page(name, timeout=30):
    return gui.wait_until(lambda: shown_page() == name, timeout, f"the page of {name!r}")


WINDOW_ROLES = re.compile("^(dialog|frame|window)$")


showing = gui.showing


def find(role, name, root=None, timeout=30):
    """An element that shows: items of hidden windows and of hidden parts of
    a window stay on the accessibility bus."""
    return gui.find_showing(role, name, timeout, root)


def is_shown(role, name, root=None):
    """Whether an element of this role and name shows, without waiting."""
    return gui.is_showing(role, name, root)


def press(name, root=None, timeout=30, check=None):
    """Presses the element of this name that shows, after check(element)
    where one is given."""
    acc = gui.find_showing(None, name, timeout, root, where=ui.offers("Action"))
    if check:
        check(acc)
    return ui.act(acc)


def hover(node):
    """Moves the pointer to the middle of an element."""
    import pyatspi
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "abs")


def windows():
    """The application's windows: its top-level children on the bus."""
    found = []
    for i in range(ui.app.childCount):
        window = ui.app.getChildAtIndex(i)
        if window is not None and WINDOW_ROLES.search(window.getRoleName()):
            found.append(window)
    return found


def shown_window(title):
    """The window of this title that shows, or None: every window is a
    top-level child of the application."""
    for window in windows():
        if ui.matches(title, window.name) and showing(window):
            return window
    return None


def dialog(title, timeout=30):
    """A window on the screen, by its title. Hidden windows stay on the
    accessibility bus: look inside the one that shows."""
    return gui.find_showing(WINDOW_ROLES, title, timeout)


def gone(title):
    """No window of this title is on the screen."""
    return not gui.is_showing(WINDOW_ROLES, title, timeout=0.5)


def window(title, timeout=30):
    """Like dialog(), for a window that shows only for a while: only the
    application's windows are looked at, which spares a walk through the
    main window's items (seconds on a busy machine)."""
    try:
        return gui.wait_until(lambda: shown_window(title), timeout, f"the window {title!r}")
    except AssertionError as e:
        shown = [(w.getRoleName(), w.name) for w in windows() if showing(w)]
        raise LookupError(f"{e}; the windows that show: {shown}") from None


def more_menu(item):
    """Chooses an item of the more menu under the tool bar."""
    press("More")
    press(item, root=dialog("More"))


def shot(name, title):
    """A screenshot of the window with this title that shows."""
    return ui.screenshot(name, title, root=dialog(title))


def point_update_url(app, url):
    """The URL table of the application's folder names `url` as the update
    description for every language."""
    import os
    path = os.path.join(app.app_dir, "videoconverterurls.ini")
    with open(path) as f:
        lines = f.read().splitlines()
    os.unlink(path)
    section = None
    out = []
    for line in lines:
        if line.startswith("["):
            section = line.strip("[]")
        elif section == "checkNewVersionUrl" and "=" in line:
            line = line.split("=", 1)[0] + '="' + url + '"'
        out.append(line)
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def url_table(app, group, language="English"):
    """The URL-table entry of a group, as the application's folder has it."""
    import os
    section = None
    with open(os.path.join(app.app_dir, "videoconverterurls.ini")) as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                section = line.strip("[]")
            elif section == group and line.split("=", 1)[0].endswith("." + language):
                return line.split("=", 1)[1].strip('"')
    raise LookupError(f"no {group} entry for {language}")


def x_window(title):
    """The geometry "WxH+X+Y" of the X window of this title while it is on
    the screen, else None: a quicker look than the accessibility bus, for
    windows that show briefly."""
    info = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True)
    if info.returncode != 0 or "IsViewable" not in info.stdout:
        return None
    value = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", info.stdout, re.M))
    return (f"{value['Width']}x{value['Height']}"
            f"+{max(0, int(value['Absolute upper-left X']))}+{max(0, int(value['Absolute upper-left Y']))}")


write_png = ui.write_png


def x_shot(name, title):
    """A screenshot of a window that shows only briefly, taken once its first
    frame is there (a window just mapped is still black) and while it is
    still on the screen; returns its path."""
    def painted():
        geometry = x_window(title)
        assert geometry, f"{title!r} went before its picture was taken"
        rows = gui.grab(geometry)
        if sum(rows[len(rows) // 2]) < len(rows[0]) * 50:
            return None
        assert x_window(title) == geometry, f"{title!r} went while its picture was taken"
        return rows
    rows = gui.wait_until(painted, 30, f"{title!r} painted")
    path = os.path.join(os.environ.get("GUI_SCREENSHOT_DIR", "."), name)
    write_png(path, rows)
    return path


SPLASH = "Video/Audio Processing Master"
# The picture the splash shows, as the build made it for the program.
SPLASH_PICTURE = os.path.join(gui.BIN, "..", "qml", "assets", "images", "common", "splash_bg.png")


def _picture_pixels(path):
    """The picture's size and its pixels as rows of RGB bytes."""
    size = subprocess.run(["identify", "-format", "%wx%h", path], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split("x"))
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, [raw[y * width * 3:(y + 1) * width * 3] for y in range(height)]


def _difference(shown, picture):
    """The mean difference of a colour channel between the window's pixels
    and the picture's over the picture's right half, where no text lies
    (the rounded corners left out); the window may be scaled."""
    width, height, rows = picture
    shown_height, shown_width = len(shown), len(shown[0]) // 3
    total = count = 0
    for py in range(16, height - 16, 6):
        sy = py * shown_height // height
        for px in range(width // 2, width - 16, 6):
            sx = px * shown_width // width
            for c in range(3):
                total += abs(shown[sy][sx * 3 + c] - rows[py][px * 3 + c])
            count += 3
    return total / count


def splash_picture(name, timeout=90):
    """Waits for the splash and sees its picture in it while it shows (the
    window is black before its first frame; without the picture it stays
    see-through, black on this screen, behind the texts). Saves a
    screenshot of it and returns the path."""
    picture = _picture_pixels(SPLASH_PICTURE)
    geometry = gui.wait_until(lambda: x_window(SPLASH), timeout, "the splash")
    deadline = time.monotonic() + timeout
    while True:
        rows = gui.grab(geometry)
        difference = _difference(rows, picture)
        if difference < 12:
            break
        now = x_window(SPLASH)
        assert now == geometry, f"the splash went without its picture (it differed by {difference:.0f})"
        assert time.monotonic() < deadline, f"the splash shows no picture (it differs by {difference:.0f})"
        time.sleep(0.05)
    path = os.path.join(os.environ.get("GUI_SCREENSHOT_DIR", "."), name)
    write_png(path, rows)
    return path
