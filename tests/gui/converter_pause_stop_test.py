#!/usr/bin/python3
"""A conversion paused from the row's menu stays paused and resumes with
"Continue"; "Cancel" asks, then stops it and leaves no partial file; closing
the application while a conversion runs asks first, then stops the job and
leaves neither a child process nor a partial file."""
import os
import re

import converter as cv
import shell
import studio_gui as gui

TOOL = "Video Converter"
PERCENT = re.compile(r"^\d+\.\d\d%$")


def percent(working, name):
    """The row's percentage while it converts, else None."""
    for node in shell.walk(cv.row(working, name, timeout=5)):
        if node.getRoleName() == "label" and PERCENT.match(node.name) and shell.showing(node):
            return float(node.name[:-1])
    return None


def own_processes(app):
    """Processes started from the test's application folder or named like
    its daemon: the application's children."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            exe = os.readlink(f"/proc/{entry}/exe")
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read().split(b"\0")[0].decode(errors="replace")
        except OSError:
            continue
        if gui.alive(int(entry)) and (command.startswith(app.app_dir) or app.daemon_name in command
                                      or exe.startswith(app.app_dir)):
            found.append((int(entry), command))
    return found


with cv.studio("converter_pause_stop") as app:
    # Long enough to be caught converting on any machine.
    big = cv.make_clip(os.path.join(app.run, "in", "long.mp4"), 60, size="1280x720")
    out = cv.default_folder(app)
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.page(TOOL)
    cv.choose_files(panel, [big])
    working = cv.working_list(panel)
    cv.wait_rows(working, ["long.mp4"], 60)

    cv.press_in_row(working, "long.mp4", "Convert")
    gui.wait_until(lambda: (percent(working, "long.mp4") or 0) > 0, 120, "the row converting")
    cv.shot(app, "01_converting.png")

    cv.open_row_menu(working, "long.mp4")
    menu = cv.menu()
    assert cv.menu_entries(menu) == ["Cancel", "Pause", "Add File"], cv.menu_entries(menu)
    cv.shot(app, "02_menu.png")
    cv.choose_in_menu(menu, "Pause")
    cv.wait_state(panel, "long.mp4", "Paused", 30)
    shell.find("push button", "Continue", root=cv.row(working, "long.mp4"))
    cv.shot(app, "03_paused.png")

    shell.press("Continue", root=cv.row(working, "long.mp4"))
    gui.wait_until(lambda: cv.state(panel, "long.mp4") == "" and percent(working, "long.mp4") is not None,
                   60, "converting again")
    resumed = percent(working, "long.mp4")
    gui.wait_until(lambda: percent(working, "long.mp4") > resumed, 120, "progress after the resume")
    cv.shot(app, "04_resumed.png")

    shell.press("Cancel", root=cv.row(working, "long.mp4"))
    ask = shell.dialog("Stop Converting")
    shell.find("label", "Are you sure you want to stop converting this file?", root=ask)
    cv.shot(app, "05_stop_dialog.png")
    shell.press("Yes", root=ask)
    gui.wait_until(lambda: cv.idle(panel), 60, "the page unlocked after the stop")
    shell.find("push button", "Convert", root=cv.row(working, "long.mp4"))
    assert cv.state(panel, "long.mp4") == "", cv.state(panel, "long.mp4")
    gui.wait_until(lambda: cv.files_in(out) == [], 30, "no partial file after the stop")
    cv.shot(app, "06_stopped.png")

    # Closing while converting: asked first, then everything stops.
    shell.press("Convert All", root=panel)
    gui.wait_until(lambda: (percent(working, "long.mp4") or 0) > 0, 120, "converting before the close")
    app.terminate()
    # The question waits 10 s for its answer, then exits as "Exit" does: a
    # loaded machine's accessibility bus may show it later than that, and
    # the log then says which way it went.
    try:
        ask = shell.window("Operation is in progress.", 30)
        cv.shot(app, "07_close_asks.png")
        shell.press("Exit", root=ask)
    except Exception as e:  # the window, or the whole application, gone meanwhile
        print(f"the question was not answered here: {e!r}"[:300])
        app.wait_log(r"exit: no answer to the system's quit request", 10)
    assert app.wait_exit(60) == 0
    # Nothing of the interface is read after it is gone.
    errors = [line for line in app.log().splitlines() if re.search(r"qrc:/\S+: \w*Error: ", line)]
    assert errors == [], errors
    gui.wait_until(lambda: own_processes(app) == [], 30, "no child process left")
    assert cv.files_in(out) == [], cv.files_in(out)
    assert os.path.exists(big)
print("PASSED")
