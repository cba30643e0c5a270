"""studio_gui - runs lumetstudio for a GUI test, inside desktop_session.sh.

A test file is one CTest test (label "gui"), run as
    desktop_session.sh --shots <build>/screenshots/<test> -- /usr/bin/python3 <test>.py
with this folder on PYTHONPATH; a11y.py reaches the application's controls.
The screen is 1920x1080x24 unless the test file has a line "# screen: WxHxD".

    import studio_gui as gui
    with gui.Studio("startup") as app:        # fresh home, own daemon name
        app.start()
        app.wait_window()                     # the main window on the AT-SPI bus
        url = app.wait_daemon_url()           # lumetd's announcement
        app.screenshot("main.png")            # <build>/screenshots/<test>/main.png
        app.terminate()                       # SIGTERM, as the system asks
        assert app.wait_exit() == 0
    # leaving the block ends whatever the test left running, and fails the
    # test on any warning QML printed of the application's documents

States only the tool pages make are reached with two switches of the
application: app.start("-uitest-job-running") holds the window as while a
job runs; "-uitest-delete-dialog" opens the delete confirmation after the
splash. The shell's own steps (side menu, more menu, dialogs) are in shell.py.

Environment (set by CTest, see tests/gui/CMakeLists.txt):
    LUMET_BIN_DIR        the build's bin folder (lumetstudio and its children)
    LUMET_GUI_RUNS       where each test's run folder goes (<build>/gui-runs)
    GUI_SCREENSHOT_DIR   set by desktop_session.sh: screenshots go there
Environment the application gets from Studio:
    ASAN_OPTIONS         the caller's, with strict_string_checks=0 (the X
                         keyboard library trips it) and detect_leaks=0
    QT_MESSAGE_PATTERN   every log line starts with the seconds since start
    HOME, XDG_DATA_HOME, XDG_CONFIG_HOME   a fresh home in the run folder
    LUMET_DAEMON_NAME    the daemon's program name: "lumetd-<pid>", a link to
                         the real lumetd (or to a stand-in) in the test's own
                         application folder, so the stale-daemon sweep and
                         the daemon's own one-per-user check never meet
                         another test's daemon or the user's
    PATH                 the run folder's bin first: a recording xdg-open
    LUMET_UITEST_INSPECT the run folder's "inspect": the application's own
                         account of its layout answers there (layout.py)
"""
import json
import os
import re
import shutil
import signal
import subprocess
import threading
import time
import urllib.request
import hashlib

import a11y as ui
import pyatspi

APP_NAME = "Tarvio Veloment"          # the application name on the AT-SPI bus
WINDOW_TITLE = "Tarvio Veloment"
HERE = os.path.dirname(os.path.abspath(__file__))
BIN = os.environ.get("LUMET_BIN_DIR", "")
STANDIN = os.path.join(HERE, "standin_daemon.py")

XDG_OPEN = """#!/bin/sh
# records what the application opens instead of opening it
printf '%s\\n' "$*" >> "{record}"
"""


# A line QML prints about a document of the application: its place in the
# document, or the QML or Qt Quick type that warns; and the animation item's
# own line for an animation it could not load.
QML_WARNING = re.compile(
    r"^\s*[\d.]+ (?:(?:default|qml|js|qt\.qml[\w.]*|qt\.quick[\w.]*): "
    r"(?:(?:qrc|file):\S*:\d+: |<Unknown File>: |QML \w+: |QQml\w*: |Qt Quick Layouts: )"
    r"|lumet\.lottie: LottieAnimation: ).*$", re.M)


def wait_until(predicate, timeout=30, what="condition"):
    """Bounded wait for a state, polling; returns the predicate's value."""
    return ui.wait_for(predicate, timeout, what)


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


grab = ui.grab      # a part of the screen's pixels, where the tests reach for them


def painted(node):
    """Whether a window on the screen shows more than black: a window just
    mapped is black until its first frame."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    middle = grab(f"{w}x1+{max(0, x)}+{max(0, y + h // 2)}")[0]
    return any(middle)


def showing(node):
    """On the screen: hidden windows stay on the accessibility bus."""
    return node.getState().contains(pyatspi.STATE_SHOWING)


def _hidden_subtree(node):
    """Whether nothing under this node shows: Qt reports an item hidden when
    it, a parent item or its window is hidden. (Its extents are not read:
    asking a hidden item for them leaves later items without theirs.)"""
    return not node.getState().contains(pyatspi.STATE_SHOWING)


def walk_showing(node):
    """The nodes under node (itself first, depth first) that may show,
    leaving out the subtrees of hidden items and windows, which stay on the
    accessibility bus with all their items (the tool pages not chosen)."""
    yield node
    if node is not ui.app and _hidden_subtree(node):
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk_showing(child)


DESIGN_WIDTH = 1180
DESIGN_HEIGHT = 767


def content_scale(frame):
    """How the window scales its content: from the design size to the
    window's minimum size, which the screen's height sets (the screen less
    50 pixels when the design does not fit), and further down to the
    window where a window manager holds it below that minimum."""
    screen_height = int(os.environ["GUI_SESSION_SCREEN"].split("x")[1])
    min_height = DESIGN_HEIGHT if screen_height - 50 > DESIGN_HEIGHT else screen_height - 50
    min_width = DESIGN_WIDTH if min_height == DESIGN_HEIGHT else DESIGN_WIDTH * min_height // DESIGN_HEIGHT
    _, _, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return min(1.0, w / min_width, h / min_height) * min_width / DESIGN_WIDTH


def extents(node):
    """An element's place on the screen. The window scales its content;
    the accessibility bus places an element right but gives its unscaled
    size. (Dialogs are windows of their own, unscaled.)"""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    frame = ui.find("frame", WINDOW_TITLE, 5)
    scale = content_scale(frame)
    if node == frame or scale == 1.0:
        return x, y, w, h
    return x, y, round(w * scale), round(h * scale)


def set_window_geometry(x, y, width, height):
    """Places and sizes the main window from outside, as a window manager
    does, also below the minimum size the application asks for; returns
    the window's place and size before."""
    frame = ui.find("frame", WINDOW_TITLE, 5)
    before = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    ui.move_resize(frame, x, y, width, height)
    wait_until(lambda: tuple(frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)) == (x, y, width, height),
               30, f"the window at {width}x{height}+{x}+{y}")
    return tuple(before)


def on_screen(window):
    """The whole window lies on the screen (GUI_SESSION_SCREEN, WxHxD)."""
    width, height = map(int, os.environ["GUI_SESSION_SCREEN"].split("x")[:2])
    x, y, w, h = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    assert x >= 0 and y >= 0 and x + w <= width and y + h <= height, (window.name, (x, y, w, h), (width, height))


def in_window(node):
    """An item of the main window lies whole inside the window, and the
    window on the screen: nothing of it is clipped off where a user looks."""
    frame = ui.find("frame", WINDOW_TITLE, 5)
    on_screen(frame)
    fx, fy, fw, fh = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y, w, h = extents(node)
    assert w > 0 and h > 0 and fx <= x and fy <= y and x + w <= fx + fw and y + h <= fy + fh, \
        (node.getRoleName(), node.name, (x, y, w, h), (fx, fy, fw, fh))
    return node


def lookup(role=None, name=None, root=None, where=None):
    """The first element that shows (depth first) with this role name and
    accessible name (as a11y matches them), now, or None."""
    for node in walk_showing(root if root is not None else ui.start()):
        if (ui.matches(role, node.getRoleName()) and ui.matches(name, node.name)
                and showing(node) and (where is None or where(node))):
            return node
    return None


def find_showing(role=None, name=None, timeout=30, root=None, where=None):
    """a11y.find for an element that shows, without reading the
    hidden parts of the tree on every try."""
    try:
        return ui.wait_for(lambda: lookup(role, name, root, where), timeout)
    except AssertionError:
        raise LookupError(f"no showing element role={role!r} name={name!r} after {timeout}s;"
                          f" tree:\n{ui.dump(root)}") from None


def is_showing(role=None, name=None, root=None, timeout=0.2):
    """Whether such an element shows within a short wait; a miss is an
    answer here, so no tree is dumped for it."""
    def look():
        # Windows are the application's children: one that shows is found
        # without reading any window's items; a miss still reads them all.
        if root is None:
            app = ui.start()
            for i in range(app.childCount):
                child = app.getChildAtIndex(i)
                if (child is not None and ui.matches(role, child.getRoleName())
                        and ui.matches(name, child.name) and showing(child)):
                    return child
        return lookup(role, name, root)
    try:
        ui.wait_for(look, timeout)
        return True
    except AssertionError:
        return False


def alive(pid):
    """Running and not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def processes_named(name, uid=None):
    """Live process ids whose program name is `name` (and of user `uid`)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm") as f:
                comm = f.read().rstrip("\n")
            owner = os.stat(f"/proc/{entry}").st_uid
        except OSError:
            continue
        if comm == name[:15] and (uid is None or owner == uid) and alive(int(entry)):
            found.append(int(entry))
    return found


class Studio:
    """One run of lumetstudio on a fresh home with a daemon name of its own.

    daemon: "lumetd" runs the real daemon; "silent" or "crash" a stand-in
    (standin_daemon.py) in its place; "missing" leaves the daemon's name
    pointing at no program, so that it cannot start.
    seed_home: puts the shipped preset database into the fresh home's data
    folder, as a previous start of the application leaves it."""

    def __init__(self, test, daemon="lumetd", seed_home=True):
        self.test = test
        runs = os.environ.get("LUMET_GUI_RUNS") or os.path.join(BIN, "..", "gui-runs")
        self.run = os.path.abspath(os.path.join(runs, test))
        shutil.rmtree(self.run, ignore_errors=True)
        self.home = os.path.join(self.run, "home")
        self.app_dir = os.path.join(self.run, "app")
        self.tools = os.path.join(self.run, "bin")
        for folder in (self.home, self.app_dir, self.tools):
            os.makedirs(folder)
        os.chmod(self.run, 0o755)
        os.chmod(self.app_dir, 0o755)
        self.daemon_name = f"lumetd-{os.getpid()}"
        self._lay_out_app(daemon)
        self.opened = os.path.join(self.run, "xdg-open.log")
        with open(os.path.join(self.tools, "xdg-open"), "w") as f:
            f.write(XDG_OPEN.format(record=self.opened))
        os.chmod(os.path.join(self.tools, "xdg-open"), 0o755)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": self.home,
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "LUMET_DAEMON_NAME": self.daemon_name,
            "LUMET_STANDIN_DIR": self.run,
            "PATH": self.tools + ":" + os.environ.get("PATH", "/usr/bin:/bin"),
            "LUMET_UITEST_INSPECT": os.path.join(self.run, "inspect"),
        })
        # libxkbcommon-x11 hands strndup a name that is not NUL-terminated,
        # which is legal but fails ASan's strict string checks; the rest of
        # the sanitizer options stay as the test run sets them.
        # Leaks are the C++ tests' to find: the desktop's libraries (X,
        # Mesa, the accessibility bridge) keep blocks until the process ends.
        asan = [o for o in os.environ.get("ASAN_OPTIONS", "").split(":")
                if o and not o.startswith(("strict_string_checks", "detect_leaks"))]
        self.env["ASAN_OPTIONS"] = ":".join(asan + ["strict_string_checks=0", "detect_leaks=0"])
        self.env["QT_MESSAGE_PATTERN"] = "%{time process} %{category}: %{message}"
        self.support = os.path.join(self.env["XDG_DATA_HOME"], "Tarvio_Nuvex")
        if seed_home:
            os.makedirs(os.path.join(self.support, "data"))
            shutil.copy(os.path.join(BIN, "nuvex.db"), os.path.join(self.support, "data", "nuvex.db"))
        self.log_path = os.path.join(self.run, "lumetstudio.log")
        self.proc = None
        self.others = []

    def _lay_out_app(self, daemon):
        """The application's folder: the program itself (a hard link, so that
        it finds its children here) and links to everything beside it."""
        for name in os.listdir(BIN):
            source = os.path.join(BIN, name)
            target = os.path.join(self.app_dir, name)
            if name == "lumetstudio":
                try:
                    os.link(source, target)
                except OSError:
                    shutil.copy2(source, target)
            else:
                os.symlink(source, target)
        daemon_target = {"lumetd": os.path.join(BIN, "lumetd"),
                         "missing": os.path.join(self.run, "no-such-program")}.get(daemon, STANDIN)
        os.symlink(daemon_target, os.path.join(self.app_dir, self.daemon_name))
        self.standin_mode = None if daemon in ("lumetd", "missing") else daemon

    # --- the application ---------------------------------------------------
    def start(self, *args, **popen):
        """Starts lumetstudio; its standard output and error go to the log."""
        self.proc = self.launch(*args, **popen)
        return self.proc

    def launch(self, *args, **popen):
        """Starts another lumetstudio with the same environment (a second
        instance); its output is appended to the log. The caller waits."""
        env = dict(self.env)
        if self.standin_mode:
            env["LUMET_STANDIN"] = self.standin_mode
        log = open(self.log_path, "ab")
        proc = subprocess.Popen([os.path.join(self.app_dir, "lumetstudio"), *args], env=env,
                                stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                **popen)
        log.close()
        self.started_at = time.monotonic()
        self.others.append(proc)
        return proc

    def log(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def wait_log(self, pattern, timeout=60):
        """The first match of the regex in the application's log."""
        regex = re.compile(pattern)
        return wait_until(lambda: regex.search(self.log()), timeout, f"log line {pattern!r}")

    def qml_warnings(self):
        """The log's lines where QML warned: a script that read what was not
        there, a binding loop, a property or a picture that could not be
        had, a layout that could not settle. QML starts them with the place
        in the document (or "<Unknown File>") or its own type's name."""
        return QML_WARNING.findall(self.log())

    def log_time(self, text):
        """Seconds since the application's start of its first log line that
        holds `text` (QT_MESSAGE_PATTERN puts them at the start of each)."""
        for line in self.log().splitlines():
            if text in line:
                return float(line.split()[0])
        raise LookupError(f"no log line with {text!r}")

    def wait_window(self, timeout=90):
        """The main window, once it shows (it is on the accessibility bus
        from the start, hidden until the splash screen has gone)."""
        ui.attach(APP_NAME, timeout)
        frame = find_showing("frame", WINDOW_TITLE, timeout)
        wait_until(lambda: painted(frame), timeout, "the main window painted")
        return frame

    def wait_daemon_url(self, timeout=90):
        return self.wait_log(r"lumetd ready at (http://127\.0\.0\.1:\d+)", timeout).group(1)

    def product_version(self):
        """The product version the application shows: videoconverter.ini's."""
        with open(os.path.join(self.app_dir, "videoconverter.ini")) as f:
            return re.search(r"^Product_Version=(.*)$", f.read(), re.M).group(1).strip()

    def standin_requests(self):
        """What a "late" stand-in daemon was asked, in order (see
        standin_daemon.py), each with its time "t"."""
        try:
            with open(os.path.join(self.run, "requests.jsonl")) as f:
                return [json.loads(line) for line in f if line.strip()]
        except OSError:
            return []

    def daemon_pids(self):
        return processes_named(self.daemon_name, os.getuid())

    def terminate(self, sig=signal.SIGTERM):
        self.signalled_at = time.monotonic()
        self.proc.send_signal(sig)

    def wait_exit(self, timeout=60):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            print(where_it_waits(self.proc.pid))
            raise

    def screenshot(self, name, element=WINDOW_TITLE):
        """A PNG of the window (or of another element, None for the whole
        screen) in the test's screenshot folder; returns its path."""
        return ui.screenshot(name, element)

    def opened_paths(self):
        """What the application asked xdg-open to open, one entry a call."""
        try:
            with open(self.opened) as f:
                return f.read().splitlines()
        except OSError:
            return []

    # --- the daemon, as the application talks to it --------------------------
    def secrets(self):
        with open(os.path.join(self.support, "config", "secrets.json")) as f:
            return json.load(f)

    def signed_request(self, url, method="GET", params=None):
        """A request signed as the application signs it (sign, timestamp)."""
        keys = self.secrets()
        t = str(int(time.time()))
        pairs = sorted((params or {}).items())
        text = "&".join(f"{k}={v}" for k, v in pairs)
        text = (text + "&" if text else "&") + f"appKey={keys['app_key']}&timestamp={t}"
        if not pairs:
            text = f"&appKey={keys['app_key']}&timestamp={t}"
        sign = md5(keys["app_secret"] + text + keys["app_secret"])
        query = "&".join(f"{k}={urllib.request.quote(str(v))}" for k, v in pairs)
        request = urllib.request.Request(url + ("?" + query if query and method == "GET" else ""),
                                         method=method, headers={"sign": sign, "timestamp": t})
        with urllib.request.urlopen(request, timeout=10) as reply:
            return reply.read().decode()

    # --- clean-up ------------------------------------------------------------
    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if exc[0] is not None:
            # The screen as the failure left it, while the application is
            # still up (the session's own failed.png comes after it ended).
            try:
                ui.screenshot("failed_live.png", None)
            except Exception as error:
                print(f"no screenshot of the failure: {error!r}")
        for proc in self.others:
            if proc.poll() is None:
                proc.kill()
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    print(where_it_waits(proc.pid, debugger=False))
                    raise
        for pid in self.daemon_pids():
            os.kill(pid, signal.SIGKILL)
        if exc[0] is not None:
            print("---- lumetstudio log ----\n" + self.log()[-6000:])
            return False
        # Whatever the test looked at, a warning of QML is a fault a user
        # meets somewhere: a value missing, a picture not shown.
        warnings = self.qml_warnings()
        assert warnings == [], "QML warned:\n" + "\n".join(warnings)
        return False


def where_it_waits(pid, debugger=True):
    """What a process that does not end is doing: each thread's state and
    kernel wait, and with the debugger its stacks."""
    lines = [f"---- process {pid} does not end ----"]
    try:
        for tid in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
            task = f"/proc/{pid}/task/{tid}"
            try:
                with open(f"{task}/comm") as f:
                    comm = f.read().strip()
                with open(f"{task}/stat") as f:
                    state = f.read().rsplit(")", 1)[1].split()[0]
                with open(f"{task}/wchan") as f:
                    wchan = f.read().strip()
                kernel = ""
                if state == "D":
                    with open(f"{task}/stack") as f:
                        kernel = " | " + " < ".join(l.split()[-1] for l in f.read().splitlines()[:6])
                lines.append(f"  {tid} {comm} {state} {wchan}{kernel}")
            except OSError:
                continue
    except OSError as error:
        lines.append(f"  /proc: {error}")
    if debugger and shutil.which("gdb"):
        try:
            out = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt 30"],
                                 capture_output=True, text=True, timeout=120)
            lines.append(out.stdout[-40000:])
        except (subprocess.TimeoutExpired, OSError) as error:
            lines.append(f"  gdb: {error}")
    return "\n".join(lines)


def start_named(name, folder, mode="silent", user=None):
    """Starts a stand-in daemon under the program name `name` (a link in
    `folder`), as this user or, with user=(uid, gid), as another one (root
    only). Returns its Popen."""
    link = os.path.join(folder, name)
    if not os.path.lexists(link):
        os.symlink(STANDIN, link)
    command = [link]
    if user is not None:
        command = ["setpriv", f"--reuid={user[0]}", f"--regid={user[1]}", "--clear-groups", link]
    env = dict(os.environ, LUMET_STANDIN=mode)
    proc = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
    # it says "ready" once its handlers are in place
    line = proc.stdout.readline()
    assert line.strip() == b"ready", line
    # reaped as soon as it ends, as the system reaps an orphan: a zombie
    # still counts as a process of its name
    threading.Thread(target=proc.wait, daemon=True).start()
    return proc
