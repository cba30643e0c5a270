"""The screens a user meets, in each of the ten languages: every tool's
page (the merge, converter and compressor pages with a row), the
converter's, the compressor's and the merge page's row menus, the menus of
the finished rows of the audio extractor and the compressor (from one
extraction and one compression before the walk), the media information,
the player, the error of a row whose file is gone, the refusal of a file
that is no media, the preset browser and editor, the compression settings
with their advanced part, the delete confirmation, the GIF maker's video
and picture pages with their caption style and "Save to" list, the picture
page's making that succeeds and its failed one, About, a failed update
check, and the more and language menus. No text needs more width than its
box without an elision and a tip, nothing overlaps another item, nothing
leaves its window (layout.py judges the application's own account of its
windows). One walk for both window sizes; the faults of the whole walk are
reported together. The newer screens are saved as screenshots in German,
Spanish and French.

Not walked here: the GIF making's progress and its cancel question, which
show only while a job runs, and the walk's GIF of one small picture is made
before a look at them can be counted on; the video editor's screens and
dialogs, which no screen of the application opens."""
import os
import shutil
import time

import pyatspi

import compress
import converter as cv
import gif
import languages
import layout
import shell
import studio_gui as gui

# Each language by its own name in the language menu, and its file's code.
ALL_LANGUAGES = [("English", None), ("Deutsch", "de"), ("Português", "pt"), ("Español", "es"),
                 ("日本語", "jp"), ("Italiano", "it"), ("Français", "fr"), ("한국어", "kr"),
                 ("简体中文", "zh_cn"), ("繁體中文", "zh_tw")]
CLIP = "clip.mp4"
# A row whose file went after it was added: playing it brings an error.
GONE = "gone.mp4"
# Whose screens the walk's newer screens are saved in, to be looked at.
SHOT_LANGUAGES = ("de", "es", "fr")


class Walk:
    def __init__(self, app):
        self.app = app
        self.faults = []
        self.screens = 0

    def check(self, where, shown=None, shot=False):
        """The windows that show now (or a dump of them), judged; with shot,
        a screenshot of the screen in a few long-worded languages."""
        shown = shown or layout.settled(self.app)
        self.screens += 1
        self.faults += [f"{where}: {fault}" for fault in layout.faults(shown)]
        if shot and where.split()[0] in SHOT_LANGUAGES:
            self.app.screenshot(where.replace(" ", "_") + ".png", None)
        return shown


def texts_of(code):
    """A language's texts; a text its file leaves untranslated reads in
    English, as the application shows it."""
    table = languages.Texts(code)
    return lambda source, context: (table(source, context) or source) if code else source


def side_menu_pages(walk, t, code):
    """Each tool's page, chosen by a click on its side-menu entry."""
    for english, _ in shell.ENTRIES:
        name = t(english, "MainPageForm.ui")
        shown = layout.settled(walk.app)
        (window, tab), = layout.items(shown, "PageTab", name)
        layout.click(window, tab)
        shown = layout.wait_for(walk.app, lambda s: layout.items(s, "Pane", name), f"the page {name!r}")
        walk.check(f"{code} page {english}", shown)


def more_menu_dialogs(walk, t, code):
    """About, and the update check that fails (nothing answers its URL)."""
    about = t("About", "AboutDialog")
    shell.press(t("More", "MoreMenu"))
    shell.press(t("About", "MoreMenu"), root=shell.dialog(t("More", "MoreMenu")))
    walk.check(f"{code} About", layout.wait_for(walk.app, lambda s: layout.window_titled(s, about), "About"))
    shell.press(t("Close", "AboutDialog"), root=shell.dialog(about))
    gui.wait_until(lambda: shell.gone(about), 10, "the about dialog closed")
    update = t("Check for Updates", "UpdateDialog")
    shell.press(t("More", "MoreMenu"))
    shell.press(t("Check for Updates", "MoreMenu"), root=shell.dialog(t("More", "MoreMenu")))
    shell.find("label", t("Could not check for updates", "UpdateDialog"), root=shell.dialog(update), timeout=60)
    walk.check(f"{code} update failed")
    shell.press(t("OK", "UpdateDialog"), root=shell.dialog(update))
    gui.wait_until(lambda: shell.gone(update), 10, "the update dialog closed")


def converter_dialogs(walk, t, code, notes):
    """On the video converter's page: a row's menu, the media information,
    the player, the missing file's error, the refusal of a file that is no
    media, and the preset browser and editor."""
    converter = t("Video Converter", "MainPageForm.ui")
    shown = layout.settled(walk.app)
    (window, tab), = layout.items(shown, "PageTab", converter)
    layout.click(window, tab)
    shown = layout.wait_for(walk.app, lambda s: layout.items(s, "ListItem", CLIP), "the converter's row")
    (window, row), = layout.items(shown, "ListItem", CLIP)
    layout.click(window, row, "b3c")
    entry = t("Media Info", "MConvertingPage")
    shown = layout.wait_for(walk.app, lambda s: layout.items(s, "MenuItem", entry), "the row's menu")
    walk.check(f"{code} row menu", shown)
    layout.click(*layout.items(shown, "MenuItem", entry)[0])
    title = t("Media Info", "MediaInfoDialog")
    walk.check(f"{code} Media Info", layout.wait_for(walk.app, lambda s: layout.window_titled(s, title),
                                                     "the media information"))
    shell.press(t("Close", "MediaInfoDialog"), root=shell.dialog(title))
    gui.wait_until(lambda: shell.gone(title), 10, "the media information closed")
    player_and_error(walk, t, code)
    refusal(walk, t, code, notes)

    browser_title = t("More Options", "MoreOptionsDialog")
    shown = layout.settled(walk.app)
    window, button = layout.items(shown, "Button", "MP4")[0]
    layout.click(window, button)
    browser = shell.dialog(browser_title, 60)
    shell.find("list item", "HD 1080P", root=browser, timeout=60)
    walk.check(f"{code} More Options")
    shell.press(t("Edit", "MSettingTable") + " HD 1080P", root=browser)
    editor_title = t("Settings", "MoreOptionsSettingDialog")
    editor = shell.dialog(editor_title, 60)
    shell.find("combo box", t("Video", "MoreOptionsSettingDialog") + " " + t("Frame Rate", "MoreOptionsSettingDialog"),
               root=editor)
    walk.check(f"{code} preset editor")
    shell.press(t("Cancel", "MoreOptionsSettingDialog"), root=editor)
    gui.wait_until(lambda: shell.gone(editor_title), 10, "the preset editor closed")
    browser = shell.dialog(browser_title, 30)
    shell.press(t("Close", "MoreOptionsDialog"), root=browser)
    gui.wait_until(lambda: shell.gone(browser_title), 10, "the preset browser closed")


def close_player(t, title):
    """The player's close button, shown while the pointer moves over it."""
    player = shell.dialog(title, 60)
    close = t("Close", "PlayerDialog")
    x, y, w, h = player.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def shown():
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + 20 + int(time.monotonic()) % 5, "abs")
        return compress.is_shown("push button", close, root=player)
    gui.wait_until(shown, 30, "the player's bars")
    shell.press(close, root=player)
    gui.wait_until(lambda: shell.gone(title), 30, "the player closed")


def row_menu(walk, where, row, entry, shot=False):
    """A row's menu, opened by a right click on the row, once its `entry`
    shows (and checked when where names it)."""
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, "ListItem", row)[0], "b3c")
    shown = layout.wait_for(walk.app, lambda s: layout.items(s, "MenuItem", entry), f"the menu of {row}")
    if where:
        walk.check(where, shown, shot)
    return shown


def row_menu_entry(walk, where, row, entry):
    """A row's menu (see row_menu) and an entry of it chosen."""
    layout.click(*layout.items(row_menu(walk, where, row, entry), "MenuItem", entry)[0])


def player_and_error(walk, t, code):
    """On the converter's page: the player of a row, and the error of a
    row whose file is gone."""
    play = t("Play", "MConvertingPage")
    # the same menu as the one checked before the media information
    row_menu_entry(walk, None, CLIP, play)
    walk.check(f"{code} player", layout.wait_for(walk.app, lambda s: layout.window_titled(s, CLIP), "the player"))
    close_player(t, CLIP)
    row_menu_entry(walk, None, GONE, play)
    check_dialog(walk, f"{code} error", t("Error", "CommonUtils"), t("OK", "ErrorDialog"), "the missing file's error")


def check_dialog(walk, name, title, button, what, shot=False):
    """Checks the dialog titled `title` once it shows, then closes it with
    its `button` and waits until it has gone."""
    shown = layout.wait_for(walk.app, lambda s: layout.window_titled(s, title), what)
    walk.check(name, shown, shot)
    layout.click(*layout.items(shown, "Button", button, window=title)[0])
    layout.wait_for(walk.app, lambda s: not layout.window_titled(s, title), f"{what} closed")


def choose_by_name(title, path):
    """A file chosen in the file dialog of any language: its empty name
    field (the folder's combo box shows the folder) given the path, and
    Return, which opens it."""
    dialog = shell.dialog(title, 60)

    def name_field():
        fields = [n for n in gui.walk_showing(dialog) if n.getRoleName() == "text"
                  and "EditableText" in pyatspi.listInterfaces(n) and n.parent.getRoleName() != "combo box"]
        return fields[0] if len(fields) == 1 else None
    field = gui.wait_until(name_field, 30, f"the name field of {title!r}")
    field.queryEditableText().setTextContents(path)
    gui.wait_until(lambda: field.queryText().getText(0, -1) == path, 10, "the path in the name field")
    x, y, w, h = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # keys go to the window under the pointer
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b1c")
    pyatspi.Registry.generateKeyboardEvent(0xff0d, None, pyatspi.KEY_SYM)
    gui.wait_until(lambda: shell.gone(title), 30, "the file dialog closed")


def refusal(walk, t, code, notes):
    """The converter's refusal of a file that is no media."""
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, "Button", t("Add Files", "MConverterTabPageForm.ui"))[0])
    choose_by_name(t("Add Files", "MConverterTabPage"), notes)
    check_dialog(walk, f"{code} refusal", t("Unable to import the file:", "AddFileFaildDialog"),
                 t("OK", "AddFileFaildDialog"), "the refusal")


def compress_delete(walk, t, code):
    """The compressor's row menu and its "Delete All" confirmation, cancelled."""
    row_menu_entry(walk, f"{code} compressor row menu", CLIP, t("Delete All", "VideoCompressingPage"))
    check_dialog(walk, f"{code} delete confirmation", t("Delete File", "DeleteFileConfirmDialog"),
                 t("Cancel", "DeleteFileConfirmDialog"), "the delete confirmation")


def compress_settings(walk, t, code):
    """The compressor's settings, with its advanced settings shown."""
    compress = t("Video Compress", "MainPageForm.ui")
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, "PageTab", compress)[0])
    shown = layout.wait_for(walk.app, lambda s: layout.items(s, object_name="compressSettingButton"),
                            "the compressor's settings button")
    layout.click(*layout.items(shown, object_name="compressSettingButton")[0])
    title = t("File Compression Settings", "CompressConfigDialog")
    shown = layout.wait_for(walk.app, lambda s: layout.items(s, window=title, object_name="advancedSettingsButton"),
                            "the compression settings")
    layout.click(*layout.items(shown, window=title, object_name="advancedSettingsButton")[0])
    sample_rate = t("Sample Rate", "CompressConfigDialog")
    walk.check(f"{code} compression settings",
               layout.wait_for(walk.app, lambda s: layout.items(s, "StaticText", sample_rate, window=title)
                               or layout.items(s, name=lambda n: sample_rate in n, window=title),
                               "the advanced settings"))
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, window=title, object_name="compressCancelButton")[0])
    layout.wait_for(walk.app, lambda s: not layout.window_titled(s, title), "the compression settings closed")
    compress_delete(walk, t, code)


def escape(walk, entry):
    """Escape, which closes the menu that shows `entry`."""
    pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)
    layout.wait_for(walk.app, lambda s: not layout.items(s, "MenuItem", entry), f"the menu of {entry!r} closed")


def show_page(walk, t, english, ready, what):
    """A tool's page, chosen in the side menu, once `ready(dump)` holds."""
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, "PageTab", t(english, "MainPageForm.ui"))[0])
    return layout.wait_for(walk.app, ready, what)


def merge_row_menu(walk, t, code):
    """The menu of the merge page's row, closed with Escape."""
    entry = t("Media Info", "MConvertingPage")
    show_page(walk, t, "Merge", lambda s: layout.items(s, "ListItem", CLIP), "the merge page's row")
    row_menu(walk, f"{code} merge row menu", CLIP, entry, True)
    escape(walk, entry)


# Each tool with a finished row: its working and finished tabs' texts and
# their context, the context of its finished menu's entries, and the name
# its checks go by.
FINISHED_ROWS = {
    "Audio Extractor": (("Extracting", "Finished"), "AudioExtractorTabPage", "MFinishedPage", "finished row menu"),
    "Video Compress": (("Compressing", "Finished"), "VideoCompressTabPageForm.ui", "VideoCompressedPage",
                       "compressor finished row menu"),
}


def finished_row_menu(walk, t, code, tool, finished):
    """The menu of a tool's finished row, closed with Escape; the tool's
    working list shown again after it."""
    names, tabs_context, menu_context, label = FINISHED_ROWS[tool]
    entry = t("Open file location", menu_context)
    tabs = [t(name, tabs_context) for name in names]
    shown = show_page(walk, t, tool, lambda s: layout.items(s, "PageTab", tabs[1]), f"the tabs of {tool}")
    layout.click(*layout.items(shown, "PageTab", tabs[1])[0])
    layout.wait_for(walk.app, lambda s: layout.items(s, "ListItem", finished), f"the finished row of {tool}")
    row_menu(walk, f"{code} {label}", finished, entry, True)
    escape(walk, entry)
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, "PageTab", tabs[0])[0])
    layout.wait_for(walk.app, lambda s: layout.items(s, "ListItem", CLIP), f"the working row of {tool}")


def chooser_button(shown, t, kind):
    """The chooser's button of the video's or the pictures' panel: the one
    under that panel's own text. In Japanese, Korean and Chinese "Choose
    File" and "Choose Files" read alike, and the first of two alike names
    is the video's."""
    form = "GifMakerTabPageForm.ui"
    text = t("Add a video to start making GIF." if kind == "video" else "Add pictures to start making GIF", form)
    (_, label), = [(w, i) for w, i in layout.items(shown) if i.get("text") == text]
    left, width = label["rect"][0], label["rect"][2]
    name = t("Choose File" if kind == "video" else "Choose Files", form)
    found = [(w, i) for w, i in layout.items(shown, "Button", name)
             if left <= i["rect"][0] + i["rect"][2] / 2 <= left + width]
    assert len(found) == 1, f"the {kind} panel's {name!r}: {len(found)} buttons under {text!r}"
    return found[0]


def gif_pages(walk, t, code, clip, pictures, gif_folder):
    """The GIF maker's video and picture pages, each with its caption's
    style and its "Save to" list; the picture page's making that succeeds,
    then its failed one (a picture gone before "Create GIF"); each page
    left by its "Cancel"."""
    choose_video = t("Choose File", "GifMakerTabPageForm.ui")
    show_page(walk, t, "GIF Maker", lambda s: layout.items(s, "Button", choose_video), "the GIF maker's chooser")
    for kind, title, paths in (("video", t("Choose File", "GifMakerTabPage"), clip),
                               ("pictures", t("Choose Files", "GifMakerTabPage"), pictures[1])):
        page_form = "GifMakerV2GForm.ui" if kind == "video" else "GifMakerP2GForm.ui"
        if kind == "pictures":
            shutil.copy(pictures[0], paths)
        layout.click(*chooser_button(layout.settled(walk.app), t, kind))
        choose_by_name(title, paths)
        create = t("Create GIF", page_form)
        if kind == "video":
            pause_preview(walk, t("Pause", "GifMakerV2G"), t("Play", "GifMakerV2G"), "the GIF video page")
        refusal = t("Unable to import the file:", "AddFileFaildDialog")
        shown = layout.wait_for(walk.app, lambda s: layout.items(s, "Button", create) or layout.window_titled(s, refusal),
                                f"the GIF {kind} page")
        assert not layout.window_titled(shown, refusal), \
            f"{code}: the GIF maker refused {[i.get('name') for _, i in layout.items(shown, window=refusal)]}"
        walk.check(f"{code} GIF {kind} page", shown, True)
        caption_style(walk, t, code, kind)
        save_to_list(walk, t, code, kind)
        if kind == "pictures":
            made_gif(walk, t, code, create, gif_folder)
            os.remove(paths)
            shown = layout.settled(walk.app)
            layout.click(*layout.items(shown, "Button", create)[0])
            check_dialog(walk, f"{code} GIF failed", t("Failed", "MakeGifProgressDialog"),
                         t("OK", "MakeGifProgressDialog"), "the failed making", True)
        shown = layout.settled(walk.app)
        layout.click(*layout.items(shown, "Button", t("Cancel", page_form))[0])
        layout.wait_for(walk.app, lambda s: layout.items(s, "Button", choose_video), "the GIF maker's chooser")


def made_gif(walk, t, code, create, folder):
    """A GIF made from the picture page's picture: its success checked
    and closed, and the GIF removed, so that `folder` holds what it held
    before. Made in a fraction of a second, it leaves the progress too
    short a time to be looked at."""
    before = set(gif.gifs_in(folder))
    layout.click(*layout.items(layout.settled(walk.app), "Button", create)[0])
    done = t("Congratulations!", "MakeGifProgressDialog")
    failed = t("Failed", "MakeGifProgressDialog")

    # Plain dumps: the progress keeps the making dialog from standing still.
    def ended():
        shown = layout.dump(walk.app)
        return shown if layout.window_titled(shown, done) or layout.window_titled(shown, failed) else None
    shown = gui.wait_until(ended, gif.JOB_TIMEOUT, "the GIF making's end")
    assert not layout.window_titled(shown, failed), \
        f"{code}: the GIF making failed: {[i.get('text') for _, i in layout.items(shown, window=failed)]}"
    check_dialog(walk, f"{code} GIF made", done, t("OK", "MakeGifProgressDialog"), "the GIF made", True)
    made = [name for name in gif.gifs_in(folder) if name not in before]
    assert len(made) == 1, f"{code}: made {made} in {folder}"
    os.remove(os.path.join(folder, made[0]))


# Longer than one lap of the 2-s clip's preview, whose stop at the clip's
# end shows "Play" until the lap starts over (about 3 s a lap at 4x load).
PAUSE_HOLDS = 8


def pause_preview(walk, pause, play, what):
    """The preview the GIF video page plays on its own, paused: its time
    would keep the windows from standing still. A click that lands while
    the preview stops at the clip's end finds it not playing, and plays it
    on, and the "Play" of that stop is seen between laps; so a pause counts
    once "Play" has held for longer than a lap, and is clicked again if
    not."""
    def button(name):
        return layout.items(layout.dump(walk.app), "Button", name)
    for _ in range(5):
        layout.click(*gui.wait_until(lambda: button(pause), 60, f"the preview of {what} playing")[0])
        gui.wait_until(lambda: button(play), 30, f"the preview of {what} paused")
        held = time.monotonic() + PAUSE_HOLDS
        while not button(pause):
            if time.monotonic() >= held:
                return
            time.sleep(0.2)
    raise AssertionError(f"the preview of {what} played on after five clicks of {pause!r}")


def caption_style(walk, t, code, kind):
    """The caption's style, opened by its icon button, closed by its OK."""
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, name=t("Text Style", "GifCaptionSettings"))[0])
    family = t("Font Family", "WaterMakerSettingDialog")
    shown = layout.wait_for(walk.app, lambda s: layout.items(s, "ComboBox", family), "the caption's style")
    walk.check(f"{code} GIF {kind} caption style", shown, True)
    layout.click(*layout.items(shown, "Button", t("OK", "WaterMakerSettingDialog"))[0])
    layout.wait_for(walk.app, lambda s: not layout.items(s, "ComboBox", family), "the caption's style closed")


def save_to_list(walk, t, code, kind):
    """The "Save to" box's list, closed with Escape."""
    shown = layout.settled(walk.app)
    layout.click(*layout.items(shown, "ComboBox", t("Save to", "GifSaveTo"))[0])
    same = t("Same as source", "GifSaveTo")
    shown = layout.wait_for(walk.app, lambda s: layout.items(s, name=same), "the \"Save to\" list")
    walk.check(f"{code} GIF {kind} save to list", shown, True)
    pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)
    layout.wait_for(walk.app, lambda s: not layout.items(s, name=same), "the \"Save to\" list closed")


def switch_language(walk, t, code, own_name, next_code):
    """The more menu and its language menu, checked, and the next
    language chosen there; returns the next language's texts."""
    more = t("More", "MoreMenu")
    shell.press(more)
    shell.press(t("Language", "MoreMenu"), root=shell.dialog(more))
    shell.dialog(t("Language", "LanguageMenu"))
    walk.check(f"{code} more and language menus")
    shell.press(own_name, root=shell.dialog(t("Language", "LanguageMenu")))
    chosen = texts_of(next_code)
    names = [chosen(name, "MainPageForm.ui") for name, _ in shell.ENTRIES]
    gui.wait_until(lambda: shell.side_menu_names() == names, 30, f"the side menu in {own_name}")
    return chosen


def run(test):
    with cv.studio(test) as app:
        clip = cv.make_clip(os.path.join(app.run, "media", CLIP), 2, "320x180")
        gone = shutil.copy(clip, os.path.join(app.run, "media", GONE))
        app.env["LUMET_AUDIO_SINK"] = "null"
        shell.point_update_url(app, "http://127.0.0.1:9/update.ini")
        app.start()
        app.wait_window()
        app.wait_daemon_url()
        # A row on the merge page and on the converter's: their pages show
        # their lists and bottom bars, and the converter's its dialogs.
        for tool in ("Merge", "Video Converter"):
            panel = cv.open_tool(tool)
            files = [clip] if tool == "Merge" else [clip, gone]
            cv.choose_files(panel, files)
            cv.wait_rows(cv.working_list(panel), [os.path.basename(f) for f in files], 90)
            gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
        os.remove(gone)
        notes = os.path.join(app.run, "media", "notes.mp4")
        with open(notes, "w") as f:
            f.write("not a video\n")
        # A finished row, the audio extractor's, and one of the compressor
        # (made below).
        finished = {}
        panel = cv.open_tool("Audio Extractor")
        cv.choose_files(panel, [clip])
        cv.wait_rows(cv.working_list(panel), [CLIP], 90)
        gui.wait_until(lambda: shell.gone("Adding files"), 30, "the progress dialog closed")
        shell.press("Extract All", root=panel)
        cv.wait_state(panel, CLIP, "Finished")
        shell.press("Finished", root=panel)
        finished["Audio Extractor"] = gui.wait_until(lambda: cv.rows(cv.finished_list(panel)), 30,
                                                     "the finished row")[0]
        shell.press("Extracting", root=panel)
        cv.working_list(panel)
        # The GIF maker's picture page gets a copy of a picture, which goes
        # before each making: the making fails.
        pictures = [gif.make_picture(os.path.join(app.run, "media", "red.png"), "red"),
                    os.path.join(app.run, "media", "gone.png")]
        # The compressor's first row brings a tip about its settings: closed.
        panel = cv.open_tool("Video Compress")
        compress.choose_files(panel, [clip], button="Choose Files")
        gui.wait_until(lambda: compress.rows(compress.working_list(panel)) == [CLIP], 120, "the compressor's row")
        shell.press("Close", root=panel)
        shell.press("Compress All", root=panel)
        compress.wait_state(panel, CLIP, "Finished")
        shell.press("Finished", root=panel)
        finished["Video Compress"] = gui.wait_until(lambda: compress.rows(compress.finished_list(panel)), 30,
                                                    "the compressor's finished row")[0]
        shell.press("Compressing", root=panel)
        compress.working_list(panel)

        walk = Walk(app)
        t = texts_of(None)
        for number, (own_name, code) in enumerate(ALL_LANGUAGES):
            tag = code or "en"
            side_menu_pages(walk, t, tag)
            app.screenshot(f"{tag}_page.png")
            converter_dialogs(walk, t, tag, notes)
            compress_settings(walk, t, tag)
            merge_row_menu(walk, t, tag)
            for tool, row in finished.items():
                finished_row_menu(walk, t, tag, tool, row)
            gif_pages(walk, t, tag, clip, pictures, gif.default_folder(app))
            more_menu_dialogs(walk, t, tag)
            next_name, next_code = ALL_LANGUAGES[(number + 1) % len(ALL_LANGUAGES)]
            t = switch_language(walk, t, tag, next_name, next_code)
        assert not walk.faults, f"{len(walk.faults)} faults on {walk.screens} screens:\n" + "\n".join(walk.faults)
        app.terminate()
        assert app.wait_exit(60) == 0
    print("PASSED")
