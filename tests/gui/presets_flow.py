"""The preset dialogs from the video converter, with the real settings tool,
lumetd and engine: More Options lists the seeded categories; a preset made in
the editor from a built-in one under a name with a quote and blanks is saved
as typed (the settings tool lists it so) and becomes the tool's preset; the
converted file has its codec and size; deleting it while the tool still uses
it is refused with the "in use" dialog and the row stays; once the tool is on
another preset it is deleted, and "Recently", where only it was, is empty."""
import json
import os
import subprocess
import time

import converter as cv
import shell
import studio_gui as gui

TOOL = "Video Converter"
NAME = 'My "web"  clip'


def listed_presets(app, cfg_id):
    """Every preset name the settings tool lists, run as the application runs it."""
    keys = app.secrets()
    args = ["list", "--params", json.dumps({"cfg_id": cfg_id})]
    line = [os.path.join(app.app_dir, "lumetcfg"), "-timestamp", str(int(time.time())),
            "-sign", gui.md5("".join(args) + keys["sign_text"]), *args]
    out = subprocess.run(line, env=app.env, capture_output=True, text=True, timeout=120).stdout
    results = [json.loads(text) for text in out.splitlines() if text.startswith("{")]
    assert len(results) == 1 and results[0]["code"] == 0, out
    return {item["formatTypeItemName"]: item["cfgId"] for group in results[0]["data"]["list"]
            for format_type in group["formatTypeList"] for item in format_type["formatTypeItem"]}


def shown_items(browser, list_name):
    """The names of the items a list of the preset browser shows."""
    found = shell.find("list", list_name, root=browser)
    return [n.name for n in shell.walk(found) if n.getRoleName() == "list item" and shell.showing(n)]


def open_presets(panel):
    """The tool's preset button, clicked; the page may still be swapping in
    its list."""
    def opened():
        if not shell.gone("More Options"):
            return True
        try:
            cv.click(shell.find("push button", "MP4", root=panel, timeout=5))
        except Exception:
            pass
        return not shell.gone("More Options")
    gui.wait_until(opened, 60, "More Options opened")
    return shell.dialog("More Options", 60)


def run(test):
    with cv.studio(test) as app:
        clips = os.path.join(app.run, "clips")
        cv.copy_fixture("h264_aac_2s.mp4", clips, "beach.mp4")
        out = cv.default_folder(app)

        app.start()
        app.wait_window()
        app.wait_daemon_url()
        panel = cv.open_tool(TOOL)
        cv.choose_files(panel, [os.path.join(clips, "beach.mp4")])
        working = cv.working_list(panel)
        cv.wait_rows(working, ["beach.mp4"], 90)
        gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")

        browser = open_presets(panel)
        for tab in ("Recently", "Video", "Device", "Web Video"):
            shell.find("page tab", tab, root=browser, timeout=60)
        shell.find("list item", "HD 1080P", root=browser)
        shell.shot("01_more_options.png", "More Options")

        # A preset made from a built-in one, under a name of its own.
        shell.press("Edit 640P", root=browser)
        editor = shell.dialog("Settings", 60)
        gui.wait_until(lambda: shell.find("combo box", "Video Resolution", root=editor).description == "960*640",
                       60, "the editor shows the preset")
        ui = shell.ui
        ui.set_text("Title", NAME, root=editor)
        shell.shot("02_editor.png", "Settings")
        shell.press("Create", root=editor)
        gui.wait_until(lambda: shell.gone("Settings") and shell.gone("More Options"), 60, "the dialogs closed")
        presets = listed_presets(app, "0x00100007")
        assert NAME in presets, sorted(presets)
        cv.shot(app, "03_preset_applied.png")

        shell.press("Convert All", root=panel)
        cv.wait_state(panel, "beach.mp4", "Finished")
        gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked")
        output = os.path.join(out, "beach.mp4")
        streams = cv.probe(output)["streams"]
        video = [s for s in streams if s["codec_type"] == "video"][0]
        assert (video["codec_name"], video["width"], video["height"]) == ("h264", 960, 640), video
        assert cv.codecs(output)["audio"] == "aac", cv.codecs(output)
        assert cv.plays(output)

        # The tool's own preset cannot go, even with no row using it.
        # With a row on another preset, no row uses it; the tool still does.
        cv.press_in_row(working, "beach.mp4", "Delete")
        shell.find("label", "Add or drag video/audio files to start conversion", root=panel)
        cv.choose_files(panel, [os.path.join(clips, "beach.mp4")])
        working = cv.working_list(panel)
        cv.wait_rows(working, ["beach.mp4"], 90)
        gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
        shell.press("Output settings", root=cv.row(working, "beach.mp4"))
        browser = shell.dialog("More Options", 60)
        shell.press("HD 720P", root=browser)
        gui.wait_until(lambda: shell.gone("More Options"), 30, "the row's preset chosen")
        browser = open_presets(panel)
        shell.find("list item", NAME, root=browser, timeout=60)
        shell.press(f"Delete {NAME}", root=browser)
        refused = shell.dialog("Delete File", 60)
        shell.find("label", "Unable to delete this file because it is in use.", root=refused)
        shell.shot("04_in_use.png", "Delete File")
        shell.press("OK", root=refused)
        gui.wait_until(lambda: shell.gone("Delete File"), 10, "the refusal closed")
        assert shell.find("list item", NAME, root=browser, timeout=5) is not None
        assert NAME in listed_presets(app, "0x00100007")

        # On another preset the tool lets it go, from "Recently" as well,
        # where its format type goes with it instead of showing no presets.
        shell.press("HD 720P", root=browser)
        gui.wait_until(lambda: shell.gone("More Options"), 30, "the tool's preset chosen")
        browser = open_presets(panel)
        shell.press("Recently", root=browser)
        shell.find("list item", NAME, root=shell.find("list", "Presets", root=browser), timeout=60)
        assert shown_items(browser, "Format") == ["MP4"], shown_items(browser, "Format")
        shell.press(f"Delete {NAME}", root=browser)
        gui.wait_until(lambda: shown_items(browser, "Presets") == [], 60, "the preset gone")
        assert shown_items(browser, "Format") == [], shown_items(browser, "Format")
        shell.shot("05_recently_after_delete.png", "More Options")
        assert NAME not in listed_presets(app, "0x00100007")
        shell.press("Close", root=browser)
        gui.wait_until(lambda: shell.gone("More Options"), 10, "More Options closed")

        app.terminate()
        assert app.wait_exit(60) == 0
