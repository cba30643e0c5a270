#!/usr/bin/python3
"""The accessibility helper on a small Qt Quick window (window.qml): the
window found by its name, a button pressed and a check box toggled change
what its labels say, a field takes text typed in any script and
the focus also when its window is not the active one, a lookup that
misses and a wait that runs out say what they looked for, and a screenshot
holds the window as drawn."""
import os
import re
import subprocess

import pyatspi

import a11y

HERE = os.path.dirname(os.path.abspath(__file__))

window = subprocess.Popen(["qmlscene", os.path.join(HERE, "window.qml")], stdin=subprocess.DEVNULL)
try:
    a11y.attach("QtQmlViewer", 60)
    frame = a11y.find("frame", "Harness Window", 30)

    a11y.press("Count")
    a11y.wait_for(lambda: a11y.read(re.compile("^Pressed ")) == "Pressed 1 times", 10, "one press counted")
    later = a11y.find("push button", "Later")
    assert not later.getState().contains(pyatspi.STATE_SHOWING)
    a11y.press("Count")
    a11y.wait_for(lambda: later.getState().contains(pyatspi.STATE_SHOWING), 10, "the button shown after two presses")

    a11y.press("Keep")
    a11y.wait_for(lambda: a11y.find("label", "Kept", 1), 10, "the check box ticked")

    # Characters the keyboard map lacks come through a key of their own, one
    # at a time: each must land once, in order, with the ASCII around it.
    for text in ("plain words", "Grüße – 新版 ✓ done", ""):
        a11y.set_text("Title", text)
        assert a11y.read("Title") == text, a11y.read("Title")
        a11y.wait_for(lambda: a11y.find("label", "Echo: " + text, 1), 10, f"the echo of {text!r}")

    # The user went to another program: focusing the field gives its
    # window the keyboard again, as a click would.
    a11y.focus_elsewhere()
    a11y.wait_for(lambda: not frame.getState().contains(pyatspi.STATE_ACTIVE), 10, "the window left")
    a11y.focus(a11y.find(None, "Title", where=a11y.offers("Text")))
    assert frame.getState().contains(pyatspi.STATE_ACTIVE)

    try:
        a11y.find("push button", "No Such Button", 1)
        raise AssertionError("a missing button was found")
    except LookupError as e:
        assert "'No Such Button'" in str(e) and "push button 'Count'" in str(e), e
    try:
        a11y.wait_for(lambda: False, 0.3, "the impossible")
        raise AssertionError("a wait for nothing ended well")
    except AssertionError as e:
        assert "the impossible" in str(e), e

    # The screenshot is the frame's size and shows text (anti-aliased
    # glyphs make many colours), not a blank or black window.
    _, _, width, height = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    path = a11y.screenshot("window.png", "Harness Window")
    info = subprocess.run(["identify", "-format", "%m %w %h %k", path], capture_output=True, text=True, check=True)
    kind, w, h, colours = info.stdout.split()
    assert (kind, int(w), int(h)) == ("PNG", width, height), (info.stdout, width, height)
    assert int(colours) > 20, f"{path} holds {colours} colours"
    whole = a11y.screenshot("screen.png")
    width, height = map(int, os.environ.get("GUI_SESSION_SCREEN", "1920x1080x24").split("x")[:2])
    info = subprocess.run(["identify", "-format", "%w %h", whole], capture_output=True, text=True, check=True)
    assert info.stdout.split() == [str(width), str(height)], info.stdout
finally:
    window.terminate()
    window.wait(30)
