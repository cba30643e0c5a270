#!/usr/bin/python3
"""A window left alone draws nothing. Every start shows a tool's empty list,
whose animation plays a few rounds while the window is the active one and
then rests: after that, no frame is rendered. Another tool's page plays its
own rounds and rests too. A window the user has left (another
window has the keyboard, or it is minimised) does not play a page's
animation at all.

Frames are counted from the render loop's log lines
(qt.scenegraph.time.renderloop), on the monotonic clock this script uses."""
import ctypes
import re
import subprocess
import time

import a11y as ui
import shell
import studio_gui as gui
from tool_page import click

FRAME = re.compile(r"^\s*([\d.]+) qt\.scenegraph\.time\.renderloop: Frame rendered")
# How long the window must stay without a frame to count as at rest.
QUIET = 30
# An animation's rounds draw for 6 s (three rounds of 2 s, by the clock);
# a click or a page switch draws for a fraction of a second.
PLAYED = 3


def frames(app, since):
    return [t for t in (float(m.group(1)) for m in map(FRAME.match, app.log().splitlines()) if m) if t >= since]


def wait_rest(app, since, what):
    """Waits until no frame has been rendered for QUIET seconds and returns
    for how long the window drew after `since` (seconds from its first frame
    to its last)."""
    def at_rest():
        drawn = frames(app, since)
        return time.monotonic() - max(drawn + [since]) >= QUIET
    try:
        gui.wait_until(at_rest, QUIET + 120, f"the window at rest {what}")
    except AssertionError:
        recent = frames(app, time.monotonic() - QUIET)
        raise AssertionError(f"the idle window keeps drawing {what}: {len(recent)} frames in the last {QUIET} s")\
            from None
    drawn = frames(app, since)
    return drawn[-1] - drawn[0] if drawn else 0.0


def xlib():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def minimise(title):
    """Tells the window it is minimised as a window manager does (the session
    has none): its WM_STATE property says Iconic. The window stays mapped,
    so that a frame it still draws shows in the log."""
    # The application's window of that title, not Qt's hidden client leader
    # window, which carries the application's name and no class: which of
    # them "xwininfo -name" finds follows the order they were made in.
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, check=True).stdout
    ids = re.findall(r'^\s*(0x[0-9a-f]+) "' + re.escape(title) + r'": \("lumetstudio" ', tree, re.M)
    assert len(ids) == 1, (title, tree)
    window = int(ids[0], 16)
    x = xlib()
    display = x.XOpenDisplay(None)
    state = x.XInternAtom(display, b"WM_STATE", 0)
    iconic = (ctypes.c_long * 2)(3, 0)  # IconicState, no icon window
    x.XChangeProperty(display, window, state, state, 32, 0, iconic, 2)  # PropModeReplace
    x.XSync(display, 0)
    x.XCloseDisplay(display)


with gui.Studio("idle_frames") as app:
    app.env["QT_QUICK_BACKEND"] = "software"
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true"
    app.env["QT_MESSAGE_PATTERN"] = "%{time boot} %{category}: %{message}"
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    assert shell.shown_page() == "Video Converter"
    app.screenshot("start.png")

    # A click makes the window the active one: the empty list's animation
    # plays its rounds, and then nothing draws.
    clicked = time.monotonic()
    click(shell.entry("Video Converter"))
    drew = wait_rest(app, clicked, "after the start")
    assert drew > PLAYED, f"the animation did not play in the active window: it drew for {drew:.1f} s"
    app.screenshot("at_rest.png")

    # Another tool's page: its animation plays its rounds, then rest again.
    switched = time.monotonic()
    shell.choose("Audio Converter")
    shell.wait_page("Audio Converter")
    drew = wait_rest(app, switched, "after choosing another tool")
    assert drew > PLAYED, f"the page's animation did not play: it drew for {drew:.1f} s"

    # Left for another program, and minimised: a page shown meanwhile draws
    # itself, but its animation does not play.
    def leave_and_show(leave, tool, shot=None):
        leave()
        left = time.monotonic()
        shell.choose(tool)
        shell.wait_page(tool)
        if shot:
            app.screenshot(shot)
        drew = wait_rest(app, left, f"with {tool!r} shown in a window left alone")
        assert drew < PLAYED, f"{tool!r}'s animation played in a window left alone: it drew for {drew:.1f} s"

    leave_and_show(ui.focus_elsewhere, "Audio Extractor", "inactive.png")
    # Back in the window: the page's animation plays now.
    back = time.monotonic()
    click(shell.entry("Audio Extractor"))
    drew = wait_rest(app, back, "back in the window")
    assert drew > PLAYED, f"the page's animation did not play once back in the window: it drew for {drew:.1f} s"
    leave_and_show(lambda: minimise(gui.WINDOW_TITLE), "Merge")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
