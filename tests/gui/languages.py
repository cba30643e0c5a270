"""The interface's languages as the language menu names them, and the texts
their translation files hold, to find the window's elements by once it
reads in one of them."""
import os
import xml.etree.ElementTree as ET

import shell
import studio_gui as gui

LANG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "qml", "lang")
# Each language by its own name in the language menu, and its file's code.
LANGUAGES = [("Deutsch", "de"), ("Français", "fr"), ("日本語", "jp"), ("한국어", "kr")]


class Texts:
    """One language's translations, English's with no code:
    texts("Cancel", "CompressConfigDialog")."""

    def __init__(self, code=None):
        self.table = {}
        if code is None:
            return
        root = ET.parse(os.path.join(LANG_DIR, f"tv_{code}.ts")).getroot()
        for context in root.iter("context"):
            name = context.find("name").text
            for message in context.iter("message"):
                self.table[(name, message.find("source").text)] = message.find("translation").text

    def __call__(self, source, context):
        return self.table[(context, source)] if self.table else source

    def side_menu(self):
        return [self(name, "MainPageForm.ui") for name, _ in shell.ENTRIES]


def switch(texts, own_name):
    """Chooses a language through the more menu, which reads in texts'
    language; returns the new language's texts once the side menu reads in
    it."""
    more = texts("More", "MoreMenu")
    shell.press(more)
    shell.press(texts("Language", "MoreMenu"), root=shell.dialog(more))
    shell.press(own_name, root=shell.dialog(texts("Language", "LanguageMenu")))
    chosen = Texts(dict(LANGUAGES)[own_name])
    assert chosen.side_menu() != Texts().side_menu(), own_name
    gui.wait_until(lambda: shell.side_menu_names() == chosen.side_menu(), 30, f"the side menu in {own_name}")
    return chosen
