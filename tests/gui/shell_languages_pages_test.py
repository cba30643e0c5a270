#!/usr/bin/python3
"""The language menu switches the whole window, on a screen 700 pixels high:
the tool bar, the side menu and each tool's page read in German, French,
Japanese and Korean (their texts as the translation files hold them), one
screenshot per page and language."""
# screen: 1280x700x24
import os
import xml.etree.ElementTree as ET

import shell
import studio_gui as gui

LANG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "qml", "lang")
# Each language as the language menu names it, and its translation file.
LANGUAGES = [("Deutsch", "de"), ("Français", "fr"), ("日本語", "jp"), ("한국어", "kr")]


def translations(code):
    """(context, source) -> translation of one language's file."""
    root = ET.parse(os.path.join(LANG_DIR, f"tv_{code}.ts")).getroot()
    table = {}
    for context in root.iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            table[(name, message.find("source").text)] = message.find("translation").text
    return table


with gui.Studio("shell_languages_pages") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    more, language = "More", "Language"
    for own_name, code in LANGUAGES:
        shell.press(more)
        shell.press(language, root=shell.dialog(more))
        shell.press(own_name, root=shell.dialog(language))
        tr = translations(code)
        names = [tr[("MainPageForm.ui", name)] for name, _ in shell.ENTRIES]
        assert names != [name for name, _ in shell.ENTRIES], (code, names)
        gui.wait_until(lambda: shell.side_menu_names() == names, 30, f"the side menu in {own_name}")
        more, language = tr[("MoreMenu", "More")], tr[("MoreMenu", "Language")]
        shell.find(None, tr[("ToolBarForm.ui", "More")])
        for number, name in enumerate(names[1:] + names[:1], start=1):
            shell.choose(name)
            shell.find("panel", name)
            app.screenshot(f"{code}_page_{number:02d}.png")
        shell.press(more)
        shell.press(language, root=shell.dialog(more))
        shell.dialog(language)
        app.screenshot(f"{code}_more_menu.png", None)
        shell.press(own_name, root=shell.dialog(language))
        gui.wait_until(lambda: shell.gone(language), 30, "the language menu closed")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
