"""The application's own account of its layout, and the judgement of it.

Started with LUMET_UITEST_INSPECT naming a folder (studio_gui.Studio sets
it), lumetstudio answers a file "request" there with "dump-<token>.json":
every window that shows, with each text's needed width (its implicit width)
beside its box, its elision and whether a tip shows it whole, and each text
and control's place in window coordinates, with what its clipping parents
leave of the window. Read in the process, a whole window takes
milliseconds where the accessibility bus takes minutes.

    shown = layout.settled(app)            # two equal dumps in a row
    assert not layout.faults(shown), ...   # cut texts, overlaps, items out
"""
import itertools
import json
import os

import studio_gui as gui

# What a user reads or acts on: these do not overlap one another. Containers
# (lists, panels, the window) hold them and are left out.
SOLID_ROLES = {"Button", "CheckBox", "RadioButton", "ComboBox", "SpinBox", "Slider", "EditableText",
               "PageTab", "StaticText", "Heading", "Link", "MenuItem", "ProgressBar", "ButtonMenu",
               "ButtonDropDown"}
# Half a pixel of rounding either way.
SLACK = 1.0
_tokens = itertools.count(1)


def folder(app):
    return app.env["LUMET_UITEST_INSPECT"]


def dump(app, timeout=120):
    """The application's answer to one request. The bound is a hang's:
    with the machine loaded far past its cores the application went half
    a minute without answering."""
    token = f"{os.getpid()}-{next(_tokens)}"
    answer = os.path.join(folder(app), f"dump-{token}.json")
    request = os.path.join(folder(app), "request")
    gui.wait_until(lambda: not os.path.exists(request), timeout, "the inspector took the last request")
    with open(request + ".new", "w") as f:
        f.write(token)
    os.rename(request + ".new", request)
    gui.wait_until(lambda: os.path.exists(answer), timeout, f"the inspector's answer {answer}")
    with open(answer) as f:
        shown = json.load(f)
    os.remove(answer)
    return shown


def settled(app, timeout=60):
    """A dump once the windows stand still: every text laid out (a page
    just shown has texts of no width until its layout has run) and two
    dumps in a row alike (the pages and dialogs fade in and grow)."""
    last = [dump(app)]

    def still():
        now = dump(app)
        same = _shape(now) == _shape(last[0]) and _laid_out(now)
        last[0] = now
        return same
    gui.wait_until(still, timeout, "the windows standing still")
    return last[0]


def _laid_out(shown):
    return all(item["need"] > 0 for w in shown["windows"] for item in w["items"]
               if item.get("text", "").strip())


def _shape(shown):
    return [(w["title"], w["geometry"], [(i.get("text"), i.get("name"), i["rect"]) for i in w["items"]])
            for w in shown["windows"]]


def _inside(inner, outer):
    x, y, w, h = inner
    X, Y, W, H = outer
    return x >= X - SLACK and y >= Y - SLACK and x + w <= X + W + SLACK and y + h <= Y + H + SLACK


def _meet(a, b):
    """The part two boxes share, or None."""
    x, y = max(a[0], b[0]), max(a[1], b[1])
    r, s = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x, y, r - x, s - y) if r > x and s > y else None


def _label(item):
    what = item.get("text") or item.get("name") or item.get("objectName") or item["class"]
    return f"{item.get('role') or item['class']} {what!r}"


def _cut(item):
    """Why a text shows only in part, or None."""
    text = item["text"].strip()
    if not text:
        return None
    need, box = item["need"], item["box"]
    if item["truncated"]:
        return None if item["tip"] else f"elided without a tip (needs {need:.0f} px of its {box:.0f})"
    if item["wrap"] == 0 and need > box + SLACK:
        return f"needs {need:.0f} px of its {box:.0f}"
    if item["wrap"] != 0 and item["contentWidth"] > box + SLACK:
        return f"a word needs {item['contentWidth']:.0f} px of its {box:.0f}"
    return None


def _drawn(item):
    """Where a text's letters are, in window coordinates."""
    x, y, w, h = item["rect"]
    scale = item["scale"]
    width = min(item["need"], item["box"]) * scale
    align = item["hAlign"]
    if align == 2:          # right
        x += w - width
    elif align == 4:        # centre
        x += (w - width) / 2
    height = min(item["contentHeight"] * scale, h) if h > 0 else item["contentHeight"] * scale
    if h > height:
        y += (h - height) / 2 if item["contentHeight"] * scale < h else 0
    return (x, y, width, height)


def window_faults(window, screen):
    """What is wrong in one window's dump."""
    found = []
    title = window["title"] or window["objectName"]
    if not _inside(window["geometry"], screen):
        found.append(f"{title}: the window {window['geometry']} leaves the screen {screen}")
    solid = []
    for item in window["items"]:
        where = f"{title}: {_label(item)}"
        if "text" in item:
            reason = _cut(item)
            if reason:
                found.append(f"{where}: {reason}")
        # What a scrolling list shows of the item: nothing of one scrolled
        # away, the rest inside the window and its clipping parents.
        seen = item["rect"] if item["scroll"] is None else _meet(item["rect"], item["scroll"])
        if seen is None or seen[2] <= SLACK or seen[3] <= SLACK:
            continue
        if "text" in item and item["text"].strip():
            letters = _drawn(item) if item["scroll"] is None else _meet(_drawn(item), item["scroll"])
            if letters and not _inside(letters, item["clip"]):
                found.append(f"{where}: its letters {_r(letters)} are cut off at {_r(item['clip'])}")
        elif item.get("role") in SOLID_ROLES and not _inside(seen, item["clip"]):
            found.append(f"{where}: {_r(seen)} leaves what shows of the window {_r(item['clip'])}")
        if item.get("role") in SOLID_ROLES or ("text" in item and item["text"].strip()):
            solid.append((item, seen))
    found += _overlaps(title, solid)
    return found


def _overlaps(title, solid):
    found = []
    solid.sort(key=lambda pair: pair[1][0])
    for i, (a, box_a) in enumerate(solid):
        for b, box_b in solid[i + 1:]:
            if box_b[0] >= box_a[0] + box_a[2] - SLACK:
                break
            if a["layer"] != b["layer"] or a["id"] in b["chain"] or b["id"] in a["chain"]:
                continue
            shared = _meet(box_a, box_b)
            if shared and shared[2] > SLACK and shared[3] > SLACK:
                found.append(f"{title}: {_label(a)} {_r(box_a)} overlaps {_label(b)} {_r(box_b)}")
    return found


def _r(box):
    return "(" + ", ".join(f"{v:.0f}" for v in box) + ")"


def faults(shown):
    """Every fault of every window that shows."""
    found = []
    for window in shown["windows"]:
        found += window_faults(window, shown["screen"])
    return found


def window_titled(shown, title):
    return [w for w in shown["windows"] if w["title"] == title]


# --- acting on what a dump shows ----------------------------------------------
def items(shown, role=None, name=None, window=None, object_name=None):
    """(window, item) of a dump by role, accessible name (a string, or a
    predicate), window title and objectName."""
    found = []
    for w in shown["windows"]:
        if window is not None and w["title"] != window:
            continue
        for item in w["items"]:
            if role is not None and item.get("role") != role:
                continue
            if object_name is not None and item["objectName"] != object_name:
                continue
            if name is not None and not (name(item.get("name", "")) if callable(name) else item.get("name") == name):
                continue
            found.append((w, item))
    return found


def click(window, item, button="b1c"):
    """A click on the middle of an item, as a user clicks it."""
    import pyatspi
    x, y, w, h = item["rect"]
    wx, wy = window["geometry"][:2]
    pyatspi.Registry.generateMouseEvent(int(wx + x + w / 2), int(wy + y + h / 2), button)


def wait_for(app, predicate, what, timeout=60):
    """The first settled dump for which predicate(dump) holds."""
    return gui.wait_until(lambda: (lambda shown: shown if predicate(shown) else None)(settled(app)),
                          timeout, what)
