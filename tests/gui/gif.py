"""The GIF maker as a user meets it: its page in the side menu, the file
dialogs, the clip page's range, boxes and caption, the picture strip, the
making dialog; and what the user gets on disk, read with ffprobe and ffmpeg."""
import json
import os
import re
import shutil
import subprocess
import time

import pyatspi

import shell
import studio_gui as gui

ui = shell.ui

# Under Xvfb the instrumented application's OpenGL scene graph leaves its
# window black for a screenshot; the software one paints what a user sees.
os.environ.setdefault("QT_QUICK_BACKEND", "software")

TOOL = "GIF Maker"
FIXTURES = os.path.normpath(os.path.join(gui.BIN, "..", "fixtures"))
# A GIF job under the sanitizers on a loaded machine.
JOB_TIMEOUT = 240
DONE = "Congratulations!"


def copy_fixture(name, folder, as_name=None):
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, as_name or name)
    shutil.copy(os.path.join(FIXTURES, name), target)
    return target


def make_picture(path, colour, size="160x120"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"color=c={colour}:size={size}",
                    "-frames:v", "1", "-update", "1", path], check=True)
    return path


def default_folder(app):
    return os.path.join(app.home, "Pictures", "Tarvio", "GIFs")


def gifs_in(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith(".gif")) if os.path.isdir(folder) else []


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-print_format", "json", "-show_format",
                          "-show_streams", path], capture_output=True, text=True, check=True).stdout
    info = json.loads(out)
    return info["streams"][0], info["format"]


def frame_rgb(path, index, width, height):
    """One frame of a GIF as rows of RGB bytes."""
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-vf", f"select=eq(n\\,{index})", "-vsync", "0",
                          "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
                         capture_output=True, check=True).stdout
    return [raw[row * width * 3:(row + 1) * width * 3] for row in range(height)]


def pixel(rows, x, y):
    return tuple(rows[y][3 * x:3 * x + 3])


def bright_box(rows, x0=0, y0=0, x1=None, y1=None, limit=215):
    """The box (left, top, right, bottom) of the near-white pixels in a part
    of a picture, or None."""
    x1 = len(rows[0]) // 3 if x1 is None else x1
    y1 = len(rows) if y1 is None else y1
    xs, ys = [], []
    for y in range(y0, y1):
        row = rows[y]
        for x in range(x0, x1):
            if row[3 * x] > limit and row[3 * x + 1] > limit and row[3 * x + 2] > limit:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def is_shown(role, name, root=None):
    """Whether an element of this role and name shows, without waiting."""
    return shell.is_shown(role, name, root)


extents = gui.extents


# --- the page ------------------------------------------------------------------
def open_tool():
    """The GIF maker's chooser, left from a page by its "Cancel"."""
    for name in ("Video to GIF", "Pictures to GIF"):
        if is_shown("panel", name):
            press("Cancel", root=shell.find("panel", name))
    shell.choose(TOOL)
    shell.wait_page(TOOL)
    return page()


def page():
    return shell.find("panel", TOOL)


def choose_in_dialog(title, paths):
    dialog = shell.dialog(title)
    names = paths[0] if len(paths) == 1 else " ".join(f'"{p}"' for p in paths)
    ui.set_text("File name:", names, root=dialog)
    shell.press("Open", root=dialog)
    gui.wait_until(lambda: shell.gone(title), 30, "the file dialog closed")


def choose_video(panel, path):
    shell.press("Choose File", root=panel)
    choose_in_dialog("Choose File", [path])


def choose_pictures(panel, paths, button="Choose Files"):
    shell.press(button, root=panel)
    choose_in_dialog("Choose Files", paths)


def box_text(root, name):
    return shell.find("text", name, root=root).queryText().getText(0, -1)


def set_box(root, name, text):
    """Types a value into a box and leaves it with Tab, as a user does."""
    ui.set_text(name, text, root=root)
    pyatspi.Registry.generateKeyboardEvent(0xff09, None, pyatspi.KEY_SYM)


def time_box(panel, name):
    return shell.find("panel", name, root=panel)


def set_time_field(panel, box, field, digits):
    """Types digits into one field of a time box, as a user does: Backspace
    over the old ones first; then Tab leaves the field."""
    set_box(time_box(panel, box), field, digits)


def time_shown(panel, box):
    group = time_box(panel, box)
    return ":".join(box_text(group, name) for name in ("Hours", "Minutes", "Seconds", "Frames"))


def press(name, root=None):
    from gi.repository import GLib
    for attempt in range(3):
        try:
            return shell.press(name, root=root)
        except GLib.GError:
            if attempt == 2:
                raise


def click(node, button="b1c"):
    x, y, w, h = extents(node)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, button)


def drag(start, end, steps=12):
    """Drags with the left button from one screen point to another, as a
    hand does; what it did is for the caller to wait for. The X server keeps
    the events in order, but Qt merges moves that arrive together: the steps
    are paced so that the dragged item follows the pointer."""
    pyatspi.Registry.generateMouseEvent(start[0], start[1], "abs")
    pyatspi.Registry.generateMouseEvent(start[0], start[1], "b1p")
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        pyatspi.Registry.generateMouseEvent(x, y, "abs")
        time.sleep(0.05)
    pyatspi.Registry.generateMouseEvent(end[0], end[1], "b1r")


def pick(root, name, text):
    """Picks an entry of a combo box by its text."""
    box = shell.find("combo box", name, root=root)
    click(box)
    choice = gui.wait_until(lambda: [n for n in gui.walk_showing(ui.app) if n.getRoleName() == "list item"
                                     and n.name == text and shell.showing(n)], 60, f"{text!r} offered")
    click(choice[0])
    gui.wait_until(lambda: shell.find("combo box", name, root=root).description == text, 60, f"{text!r} chosen")


def label_matching(root, pattern):
    regex = re.compile(pattern)
    return shell.find("label", lambda name: bool(name) and bool(regex.search(name)), root=root)


def seconds_of(text):
    """"mm:ss.ff" at `rate` frames a second."""
    m = re.search(r"(?:(\d\d):)?(\d\d):(\d\d)\.(\d\d)", text)
    hours = int(m.group(1) or 0)
    return hours * 3600 + int(m.group(2)) * 60 + int(m.group(3)), int(m.group(4))


def strip_items(panel):
    """The pictures of the strip in the order it shows them: by rows, then
    from the left (the accessibility tree keeps the order they came in)."""
    strip = shell.find("list", "Play Order", root=panel)
    items = [n for n in shell.walk(strip) if n.getRoleName() == "list item" and shell.showing(n)]
    return sorted(items, key=lambda n: (round(extents(n)[1] / 20), extents(n)[0]))


def strip_names(panel):
    return [n.name for n in strip_items(panel)]


def dimmed():
    """The mask of a modal dialog lies over the main window: a spot of its
    plain background at the right edge is no longer bright."""
    frame = shell.find("frame", gui.WINDOW_TITLE)
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return min(gui.grab(f"1x1+{x + w - 6}+{y + h // 2}")[0]) < 225


def make_gif(app, panel, shot_prefix):
    """Presses "Create GIF", waits for the success, with the main window
    dimmed under the making dialog as under every modal dialog, and closes
    the dialog."""
    assert not dimmed(), "the window dimmed before the making"
    press("Create GIF", root=panel)
    dialog = gui.wait_until(lambda: is_shown("label", DONE) or is_shown("label", "Failed"),
                            JOB_TIMEOUT, "the GIF made")
    assert is_shown("label", DONE), "the making failed"
    shell.shot(shot_prefix + "_done.png", DONE)
    gui.wait_until(dimmed, 10, "the window dimmed under the making dialog")
    app.screenshot(shot_prefix + "_done_window.png")
    press("OK", root=shell.dialog(DONE))
    gui.wait_until(lambda: shell.gone(DONE), 10, "the making dialog closed")
    gui.wait_until(lambda: not dimmed(), 10, "the mask gone with the dialog")


# --- the flows ----------------------------------------------------------------
def screen_to_gif_box(box, area, size):
    """A box of screen pixels inside the preview `area` (x, y, w, h) in the
    pixels of a GIF of `size` (w, h)."""
    ax, ay, aw, ah = area
    sx, sy = size[0] / aw, size[1] / ah
    return ((box[0] - ax) * sx, (box[1] - ay) * sy, (box[2] - ax + 1) * sx - 1, (box[3] - ay + 1) * sy - 1)


def caption_on_screen(panel, name):
    """The near-white pixels of the caption as the preview shows it: (their
    box on the screen, the preview's area)."""
    # The pointer away, so that the caption's frame and delete button go.
    pyatspi.Registry.generateMouseEvent(5, 5, "abs")
    preview = shell.find("image", "Preview", root=panel)
    area = extents(preview)
    gui.wait_until(lambda: not is_shown("push button", "Delete", root=preview), 10, "the caption's button gone")
    rows = gui.grab(f"{area[2]}x{area[3]}+{area[0]}+{area[1]}")
    # The play badge in the middle of a picture preview is white too.
    cx, cy = area[2] // 2, area[3] // 2
    for y in range(max(0, cy - 40), min(area[3], cy + 40)):
        row = bytearray(rows[y])
        row[3 * max(0, cx - 40):3 * min(area[2], cx + 40)] = bytes(3 * (min(area[2], cx + 40) - max(0, cx - 40)))
        rows[y] = bytes(row)
    box = bright_box(rows)
    assert box, "the caption shows"
    return (box[0] + area[0], box[1] + area[1], box[2] + area[0], box[3] + area[1]), area


def assert_caption_where_shown(path, size, frames, screen_box, area, slack=3):
    expected = screen_to_gif_box(screen_box, area, size)
    for index in frames:
        got = bright_box(frame_rgb(path, index, size[0], size[1]))
        assert got, f"no caption in frame {index}"
        off = [abs(g - e) for g, e in zip(got, expected)]
        assert max(off) <= slack, f"frame {index}: caption at {got}, the screen showed {expected}"


def move_caption(panel, name, fraction):
    """Drags the caption to a point of the preview (fractions of its size)."""
    caption = shell.find("image", name, root=panel)
    x, y, w, h = extents(caption)
    area = extents(shell.find("image", "Preview", root=panel))
    target = (area[0] + int(area[2] * fraction[0]), area[1] + int(area[3] * fraction[1]))
    drag((x + w // 2, y + h // 2), (target[0] + w // 2 - w // 2, target[1]))


def video_flow(app, shots=""):
    """A 2-s window of a 4-s clip by the range handles, then by typed times,
    made even and smaller with the ratio kept, at 20 fps, with a caption: the
    GIF has that size, rate and length and the caption where the preview
    showed it."""
    clip = copy_fixture("grey_320x240_4s.mp4", os.path.join(app.home, "clips"), "grey clip.mp4")
    panel = open_tool()
    shell.find("label", "Add a video to start making GIF.", root=panel)
    app.screenshot(shots + "01_chooser.png")

    choose_video(panel, clip)
    panel = shell.find("panel", "Video to GIF", root=panel)
    shell.find("push button", "Create GIF", root=panel)
    gui.wait_until(lambda: box_text(panel, "Width") == "320", 30, "the clip's size")
    app.screenshot(shots + "02_clip.png")

    first = shell.find("slider", "Start Time", root=panel)
    second = shell.find("slider", "End Time", root=panel)
    fx, fy, fw, fh = extents(first)
    sx, sy, sw, sh = extents(second)
    left, right = fx + fw // 2, sx + sw // 2
    span = right - left
    drag((right, sy + sh // 2), (left + round(span * 3 / 4), sy + sh // 2))
    drag((left, fy + fh // 2), (left + round(span * 1 / 4), fy + fh // 2))

    def two_seconds():
        seconds, frames = seconds_of(label_matching(panel, r"^Duration:").name)
        shown = seconds + frames / 25
        return shown if 1.85 <= shown <= 2.15 else None
    try:
        shown = gui.wait_until(two_seconds, 10, "a window of 2 s")
    except AssertionError as e:
        raise AssertionError(f"{e}: {label_matching(panel, r'^Duration:').name}") from None

    # Typed times move the handles as well; an end past the clip is held at
    # the clip's end, shown once the field is left.
    set_time_field(panel, "End Time", "Seconds", "09")
    gui.wait_until(lambda: time_shown(panel, "End Time") == "00:00:04:00", 10, "the end held at the clip's end")
    set_time_field(panel, "End Time", "Seconds", "03")
    set_time_field(panel, "Start Time", "Seconds", "01")
    set_time_field(panel, "Start Time", "Frames", "00")
    gui.wait_until(lambda: label_matching(panel, r"^Duration:").name == "Duration: 00:02.00", 10,
                   "a range of 2 s typed")
    assert time_shown(panel, "Start Time") == "00:00:01:00", time_shown(panel, "Start Time")
    assert time_shown(panel, "End Time") == "00:00:03:00", time_shown(panel, "End Time")
    shown = 2.0

    set_box(panel, "Width", "201")
    gui.wait_until(lambda: box_text(panel, "Width") == "202", 10, "an even width")
    app.wait_log("toast: It does not support setting the output size of GIF to an odd number", 10)
    app.screenshot(shots + "03_odd_width.png")
    assert box_text(panel, "Height") == "152", box_text(panel, "Height")
    pick(panel, "Frame Rate", "20fps")
    set_box(panel, "Add Text", "GIF")
    shell.find("image", "Caption: GIF", root=panel)
    move_caption(panel, "Caption: GIF", (0.3, 0.4))
    screen_box, area = caption_on_screen(panel, "Caption: GIF")
    app.screenshot(shots + "04_settings.png")

    out = default_folder(app)
    before = gifs_in(out)
    make_gif(app, panel, shots + "05")
    made = [n for n in gifs_in(out) if n not in before]
    assert len(made) == 1, made
    path = os.path.join(out, made[0])
    stream, fmt = probe(path)
    assert (stream["width"], stream["height"]) == (202, 152), stream
    assert abs(float(fmt["duration"]) - shown) <= 0.11, (fmt["duration"], shown)
    count = int(stream["nb_read_frames"])
    assert abs(count - round(shown * 20)) <= 1, (count, shown)
    assert_caption_where_shown(path, (202, 152), [0, count - 1], screen_box, area)
    assert "file://" + out + "/" in app.opened_paths(), app.opened_paths()
    app.screenshot(shots + "06_after.png")
    return path


# Ten colours far from white and from each other in the GIF's palette.
COLOURS = ["0xFF0000", "0x00FF00", "0x0000FF", "0xFFFF00", "0xFF00FF",
           "0x00FFFF", "0x800000", "0x008000", "0x000080", "0x808000"]


def near(rgb, colour, slack=70):
    want = (int(colour[2:4], 16), int(colour[4:6], 16), int(colour[6:8], 16))
    return all(abs(a - b) <= slack for a, b in zip(rgb, want))


def pictures_flow(app, shots=""):
    """Ten pictures reordered by a drag, at 300x200, half a second each, with
    a caption: the GIF shows them in that order, that long, at that size,
    with the caption where the preview showed it; then thirty pictures, and
    the add cell is gone."""
    folder = os.path.join(app.home, "pictures")
    paths = [make_picture(os.path.join(folder, f"p{i + 1:02}.png"), c) for i, c in enumerate(COLOURS)]
    names = [os.path.basename(p) for p in paths]
    panel = open_tool()
    choose_pictures(panel, paths)
    panel = shell.find("panel", "Pictures to GIF", root=panel)
    gui.wait_until(lambda: strip_names(panel) == names, 60, "ten pictures in the strip")
    shell.find("label", "Pressing and dragging the picture to change the play order.", root=panel)
    app.screenshot(shots + "01_pictures.png")

    items = strip_items(panel)
    x0, y0, w0, h0 = extents(items[0])
    x5, y5, w5, h5 = extents(items[5])
    drag((x0 + w0 // 2, y0 + h0 // 2), (x5 + w5 // 2, y5 + h5 // 2))
    order = names[1:6] + names[:1] + names[6:]
    gui.wait_until(lambda: strip_names(panel) == order, 10, "the first picture moved to the sixth place")
    app.screenshot(shots + "02_reordered.png")

    set_box(panel, "Width", "300")
    set_box(panel, "Height", "200")
    set_box(panel, "Duration of a picture:", "0.50")
    set_box(panel, "Add Text", "Hello")
    gui.wait_until(lambda: box_text(panel, "Height") == "200", 10, "the height")
    shell.find("image", "Caption: Hello", root=panel)
    move_caption(panel, "Caption: Hello", (0.05, 0.1))
    screen_box, area = caption_on_screen(panel, "Caption: Hello")
    app.screenshot(shots + "03_settings.png")

    out = default_folder(app)
    before = gifs_in(out)
    make_gif(app, panel, shots + "04")
    made = [n for n in gifs_in(out) if n not in before]
    assert len(made) == 1, made
    path = os.path.join(out, made[0])
    stream, fmt = probe(path)
    assert (stream["width"], stream["height"]) == (300, 200), stream
    assert abs(float(fmt["duration"]) - 5.0) <= 0.11, fmt["duration"]
    # One picture each half second, in the strip's order.
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-vf", "fps=4", "-f", "rawvideo", "-pix_fmt", "rgb24",
                          "-"], capture_output=True, check=True).stdout
    size = 300 * 200 * 3
    for place, name in enumerate(order):
        frame = raw[(2 * place + 1) * size:(2 * place + 2) * size]
        rgb = tuple(frame[(190 * 300 + 290) * 3:(190 * 300 + 290) * 3 + 3])
        colour = COLOURS[names.index(name)]
        assert near(rgb, colour), f"picture {place}: {rgb}, not {name} ({colour})"
    assert_caption_where_shown(path, (300, 200), [0, int(stream["nb_read_frames"]) - 1], screen_box, area)

    # Thirty at most: the add cell goes and what is beyond is left out.
    more = [make_picture(os.path.join(folder, f"q{i:02}.png"), COLOURS[i % 10]) for i in range(25)]
    shell.press("Add Pictures", root=panel)
    choose_in_dialog("Choose Files", more)
    gui.wait_until(lambda: len(strip_names(panel)) == 30, 60, "thirty pictures")
    assert not is_shown("push button", "Add Pictures", root=panel), "the add cell is gone"
    assert strip_names(panel)[10:] == [os.path.basename(p) for p in more[:20]], strip_names(panel)
    app.screenshot(shots + "05_thirty.png")
    return path
