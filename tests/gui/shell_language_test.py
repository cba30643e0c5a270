#!/usr/bin/python3
"""The more menu and its language menu open inside the window; the language
menu switches the interface to German at once, and the next start comes up
in German, with the longest tool name of any language whole in the side menu."""
import time

import pyatspi

import shell
import studio_gui as gui

GERMAN_ENTRY = "Video-Konverter"



def inside_window(menu):
    """A menu window lies within the main window's width."""
    fx, fy, fw, fh = shell.find("frame", gui.WINDOW_TITLE).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y, w, h = menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    assert fx <= x and x + w <= fx + fw, (menu.name, (x, w), (fx, fw))


with gui.Studio("shell_language") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    # The more menu and its language menu open inside the window.
    shell.press("More")
    inside_window(shell.dialog("More"))
    shell.press("Language", root=shell.dialog("More"))
    inside_window(shell.dialog("Language"))
    app.screenshot("more_menu.png", None)
    ui = shell.ui
    shell.press("Deutsch", root=shell.dialog("Language"))
    gui.wait_until(lambda: shell.side_menu_names()[0] == GERMAN_ENTRY, 30, "the side menu in German")
    names = shell.side_menu_names()
    assert names != [name for name, _ in shell.ENTRIES], names
    app.screenshot("german.png")

    # "Video komprimieren", the longest name of any language, shows whole in
    # the menu: no tip stands in for a cut name. The tip would come after
    # its delay; three seconds is well past it.
    shell.hover(shell.entry("Video komprimieren"))
    time.sleep(3)
    assert not shell.is_shown("label", "Video komprimieren"), "a tip for a name that shows whole"
    app.screenshot("german_menu_hovered.png")
    app.terminate()
    assert app.wait_exit(60) == 0

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    gui.wait_until(lambda: shell.side_menu_names() == names, 30, "the German side menu after a restart")
    shell.press("Mehr")
    ui.find(None, "Sprache", root=shell.dialog("Mehr"))
    app.screenshot("german_more_menu.png", None)
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
