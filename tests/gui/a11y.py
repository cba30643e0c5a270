"""a11y - a running application as a screen reader meets it, over the AT-SPI
bus, and pictures of the screen.

For Debian's /usr/bin/python3 with python3-pyatspi, inside desktop_session.sh
(DISPLAY and the accessibility bus come from there).

Elements are looked up by role name ("push button", "text", "frame", ...)
and accessible name. Either is given as a str (equal), a compiled regex
(searched), a callable(str) -> bool, or None (anything). Every lookup is a
bounded wait that ends as soon as the element is there, so a test waits for
states and never sleeps; a miss raises LookupError with the tree as it
stands. What an action does may show later: check it with wait_for().

    import a11y
    a11y.attach("Tarvio Veloment")
    a11y.set_text("Output name", "clip.mp4")
    a11y.press("Convert")
    a11y.wait_for(lambda: a11y.read(re.compile("^Status:")) == "Status: done", 30, "the end")
    a11y.screenshot("done.png", "Tarvio Veloment")
"""
import contextlib
import ctypes
import functools
import os
import re
import struct
import subprocess
import sys
import time
import zlib

try:
    import pyatspi
    from gi.repository import Atspi
except ImportError as e:
    sys.exit(f"a11y: {e}: the GUI tests run on Debian's /usr/bin/python3 with python3-pyatspi"
             " (scripts/deps.sh installs it)")

# libatspi gives up on a call after 0.8 s, and an action retried after such
# a time-out would act twice: a busy application on a loaded machine
# answers later than that.
Atspi.set_timeout(30000, 60000)

app = None          # the application attach() found last; lookups start there

# Actions by preference: a Qt Quick check box offers "Press" too, but only
# "Toggle" flips it.
ACTIONS = ("toggle", "press")


def matches(wanted, value):
    if wanted is None:
        return True
    if isinstance(wanted, str):
        return value == wanted
    if isinstance(wanted, re.Pattern):
        return wanted.search(value) is not None
    return bool(wanted(value))


def wait_for(predicate, timeout=10, what="condition"):
    """predicate()'s first true value, polled until `timeout` seconds have
    passed. An element that vanishes while the screen changes raises in the
    predicate: that is a try that failed, not an error."""
    deadline = time.monotonic() + timeout
    error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except Exception as e:
            error = e
        if time.monotonic() >= deadline:
            raise AssertionError(f"still no {what} after {timeout} s"
                                 + (f"; the last try raised {error!r}" if error else ""))
        time.sleep(0.1)


def attach(name, timeout=30):
    """The application of this name once it is on the bus; later lookups
    start from it."""
    global app

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(i)
            if candidate is not None and matches(name, candidate.name):
                return candidate
    app = wait_for(look, timeout, f"application {name!r} on the accessibility bus")
    return app


def start(root=None):
    """Where a lookup starts: the given element, else the application."""
    if root is not None:
        return root
    if app is None:
        raise RuntimeError("no application: call a11y.attach() first")
    return app


def descend(node, depth=0):
    """node and everything under it, depth first, with their depths."""
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descend(child, depth + 1)


def offers(interface):
    return lambda node: interface in pyatspi.listInterfaces(node)


def find(role=None, name=None, timeout=10, root=None, where=None):
    """The first element, depth first, of this role and name for which
    where(node) holds, if given."""
    def look():
        for node, _ in descend(start(root)):
            if (matches(role, node.getRoleName()) and matches(name, node.name)
                    and (where is None or where(node))):
                return node
    try:
        return wait_for(look, timeout)
    except AssertionError:
        raise LookupError(f"no element of role {role!r} named {name!r} within {timeout} s; the tree:\n"
                          f"{dump(root)}") from None


def act(node):
    """Does the element's preferred action (see ACTIONS), else its first."""
    action = node.queryAction()
    offered = [action.getName(i).lower() for i in range(action.nActions)]
    chosen = next((offered.index(a) for a in ACTIONS if a in offered), 0)
    return action.doAction(chosen)


def press(name, timeout=10, root=None):
    return act(find(None, name, timeout, root, where=offers("Action")))


def text(node):
    """All of an element's text."""
    content = node.queryText()
    return content.getText(0, content.characterCount)


def read(name, timeout=10, root=None):
    """What the named element says: its text (fields, text areas), else its
    value (bars, sliders), else its name (labels expose only that)."""
    node = find(None, name, timeout, root)
    interfaces = pyatspi.listInterfaces(node)
    if "Text" in interfaces:
        return text(node)
    if "Value" in interfaces:
        return str(node.queryValue().currentValue)
    return node.name


def set_text(name, value, timeout=10, root=None):
    """Puts `value` in the named field and waits until it shows it. Qt
    widgets take the text through the bus; a Qt Quick field offers no
    editable text, so it is typed into."""
    node = find(None, name, timeout, root, where=offers("Text"))
    if "EditableText" in pyatspi.listInterfaces(node):
        # Focused first, as a user's field is: an unfocused file dialog's
        # name field is overwritten by the list's selection once its folder
        # has loaded.
        focus(node, timeout, f"the keyboard focus in {name!r}")
        node.queryEditableText().setTextContents(value)
    else:
        type_text(node, value)
    try:
        wait_for(lambda: text(node) == value, timeout, f"{value!r} in {name!r}")
    except AssertionError as e:
        try:
            shown = repr(text(node))
        except Exception as gone:
            shown = f"nothing readable ({gone!r})"
        raise AssertionError(f"{e}; the field shows {shown}") from None


def window_of(node):
    """The top-level window (frame or dialog) an element lies in."""
    while True:
        parent = node.parent
        if parent is None or parent.getRoleName() == "application":
            return node
        node = parent


def x_window(window):
    """The X window of a top-level window: the one of its title where the
    accessibility bus places it (with no window manager, the window's
    own place and size)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, check=True).stdout
    x, y, w, h = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    ids = [int(m.group(1), 16) for m in re.finditer(
        r'^\s*(0x[0-9a-f]+) "' + re.escape(window.name) + r'":.*\s(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)$',
        tree, re.M) if tuple(map(int, m.group(4, 5, 2, 3))) == (x, y, w, h)]
    if len(ids) != 1:
        raise LookupError(f"{len(ids)} X windows named {window.name!r} at {w}x{h}+{x}+{y}:\n{tree}")
    return ids[0]


@contextlib.contextmanager
def _display():
    xlib = _xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        raise RuntimeError(f"cannot open the display {os.environ.get('DISPLAY')!r}")
    try:
        yield xlib, display
        xlib.XSync(display, 0)
    finally:
        xlib.XCloseDisplay(display)


def activate(window):
    """Gives a top-level window the keyboard, as a window manager does
    with a window the user clicks or a dialog that opens."""
    with _display() as (xlib, display):
        xlib.XSetInputFocus(display, x_window(window), 1, 0)  # RevertToPointerRoot, CurrentTime


def focus_elsewhere():
    """Takes the keyboard from every window, as when the user goes to
    another program."""
    with _display() as (xlib, display):
        xlib.XSetInputFocus(display, 0, 0, 0)  # None, RevertToNone, CurrentTime


def move_resize(window, x, y, width, height):
    """Places and sizes a top-level window from outside, as a window
    manager does."""
    with _display() as (xlib, display):
        xlib.XMoveResizeWindow(display, x_window(window), x, y, width, height)


def focus(node, timeout=10, what="the keyboard focus"):
    """Gives an element the keyboard focus, as a user's click does. A Qt
    element takes it only in the active window, and with no window manager
    a dialog may open inactive, its fields then never taking the focus. So
    the element's window is activated first where it is not the active one."""
    window = window_of(node)
    if not window.getState().contains(pyatspi.STATE_ACTIVE):
        activate(window)
    node.queryComponent().grabFocus()
    try:
        wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), timeout, what)
    except AssertionError as e:
        active = window.getState().contains(pyatspi.STATE_ACTIVE)
        raise AssertionError(f"{e}; its window {window.name!r} is {'' if active else 'not '}the active one") \
            from None


KEY_END, KEY_BACKSPACE = 0xff57, 0xff08


def type_text(node, value):
    """Replaces a field's text by typing, as a user does: clicked (with no
    window manager the keys go to the window under the pointer), focused,
    emptied, typed. Characters the keyboard map lacks go through a key of
    their own, see _FreeKey."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    registry = pyatspi.Registry
    registry.generateMouseEvent(x + w // 2, y + h // 2, "b1c")
    focus(node, 10, "the keyboard focus")
    registry.generateKeyboardEvent(KEY_END, None, pyatspi.KEY_SYM)
    for _ in range(len(text(node))):
        registry.generateKeyboardEvent(KEY_BACKSPACE, None, pyatspi.KEY_SYM)
    wait_for(lambda: text(node) == "", 10, "the field emptied")
    typed = ""
    for part in re.findall(r"[ -~]+|[^ -~]", value):
        typed += part
        if part.isascii():
            registry.generateKeyboardEvent(0, part, pyatspi.KEY_STRING)
        else:
            registry.generateKeyboardEvent(_FreeKey.bound_to(part), None, pyatspi.KEY_PRESSRELEASE)
            # the key is bound again for the next character: only once this
            # one has arrived
            wait_for(lambda: text(node) == typed, 10, f"{typed!r} typed")


class _FreeKey:
    """A key code with no symbol in the X keyboard map, bound to one
    character at a time. (Given a string, the registry instead lends itself
    a used key for half a second, and a lagging application then reads
    the key's own symbol.)"""
    _x = _display = _code = None

    @classmethod
    def bound_to(cls, character):
        if cls._code is None:
            cls._open()
        keysym = (ctypes.c_ulong * 1)(0x1000000 + ord(character))   # X's symbol of a code point
        cls._x.XChangeKeyboardMapping(cls._display, cls._code, 1, keysym, 1)
        cls._x.XSync(cls._display, 0)
        return cls._code

    @classmethod
    def _open(cls):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                          ctypes.POINTER(ctypes.c_int)]
        x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                             ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        display = x.XOpenDisplay(None)
        if not display:
            raise RuntimeError(f"cannot open the display {os.environ.get('DISPLAY')!r}")
        low, high, per_code = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        symbols = x.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per_code))
        unused = [low.value + i for i in range(count)
                  if not any(symbols[i * per_code.value + j] for j in range(per_code.value))]
        if not unused:
            raise RuntimeError("no free key code in the keyboard map")
        cls._x, cls._display, cls._code = x, display, unused[-1]


def dump(root=None):
    """The tree under root (the application by default), a line
    "role 'name'" per element, indented by depth."""
    lines = []
    try:
        for node, depth in descend(start(root)):
            lines.append(f"{'  ' * depth}{node.getRoleName()} {node.name!r}")
    except Exception as e:
        lines.append(f"(the tree changed while it was read: {e!r})")
    return "\n".join(lines)


# --- pictures of the screen ------------------------------------------------------
class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


@functools.lru_cache(maxsize=None)
def _xlib():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    for name in ("XDefaultScreen", "XCloseDisplay"):
        getattr(x, name).argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XGetImage.restype = ctypes.POINTER(_XImage)
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XMoveResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return x


def grab(geometry=None):
    """The pixels of a part of the screen, "WxH+X+Y" (the whole screen by
    default), as rows of RGB bytes, read straight from the X server
    (milliseconds, where a screenshot tool takes most of a second on a
    loaded machine). The part is cut to the screen; one wholly off it is an
    error."""
    with _display() as (xlib, display):
        screen = xlib.XDefaultScreen(display)
        if geometry is None:
            geometry = f"{xlib.XDisplayWidth(display, screen)}x{xlib.XDisplayHeight(display, screen)}+0+0"
        w, h, x, y = map(int, re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", geometry).groups())
        right = min(x + w, xlib.XDisplayWidth(display, screen))
        bottom = min(y + h, xlib.XDisplayHeight(display, screen))
        x, y = max(x, 0), max(y, 0)
        w, h = right - x, bottom - y
        if w <= 0 or h <= 0:
            raise ValueError(f"{geometry} lies off the screen")
        image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), x, y, w, h, 0xFFFFFFFF, 2)
        if not image:
            raise RuntimeError(f"the X server gave no picture of {geometry}")
        depth, stride = image.contents.bits_per_pixel, image.contents.bytes_per_line
        raw = ctypes.string_at(image.contents.data, stride * h)
        xlib.XFree(image.contents.data)
        xlib.XFree(image)
    if depth != 32:
        raise RuntimeError(f"a screen of {depth} bits a pixel, where the tests ask for WxHx24")
    rows = []
    for row in range(h):
        pixels = raw[row * stride:row * stride + 4 * w]     # B, G, R, unused
        rgb = bytearray(3 * w)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        rows.append(bytes(rgb))
    return rows


def write_png(path, rows):
    """Writes rows of RGB bytes as a PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", len(rows[0]) // 3, len(rows), 8, 2, 0, 0, 0)
    body = zlib.compress(b"".join(b"\0" + row for row in rows), 6)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", body) + chunk(b"IEND", b""))


def screenshot(path, name=None, timeout=10, root=None):
    """A PNG of the screen, or of the named element (a window's frame, a
    dialog) as far as it lies on the screen. A relative path is taken in
    $GUI_SCREENSHOT_DIR when that is set. Returns the path."""
    path = os.path.join(os.environ.get("GUI_SCREENSHOT_DIR", "."), path)
    geometry = None
    if name is not None:
        node = find(None, name, timeout, root, where=offers("Component"))
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        geometry = f"{w}x{h}+{x}+{y}"
    write_png(path, grab(geometry))
    return path
