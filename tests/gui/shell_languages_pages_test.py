#!/usr/bin/python3
"""The language menu switches the whole window, on a screen 700 pixels high:
the tool bar, the side menu, each tool's page, About and a failed update
check read in German, French, Japanese and Korean (their texts as the
translation files hold them), one screenshot per page and language."""
# screen: 1280x700x24
import languages
import shell
import studio_gui as gui

with gui.Studio("shell_languages_pages") as app:
    # Nothing listens there: the update check fails at once.
    shell.point_update_url(app, "http://127.0.0.1:9/update.ini")
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    texts = languages.Texts()
    for own_name, code in languages.LANGUAGES:
        texts = languages.switch(texts, own_name)
        shell.find(None, texts("More", "ToolBarForm.ui"))
        names = texts.side_menu()
        for number, name in enumerate(names[1:] + names[:1], start=1):
            shell.choose(name)
            shell.find("panel", name)
            app.screenshot(f"{code}_page_{number:02d}.png")
        more = texts("More", "MoreMenu")
        about = texts("About", "AboutDialog")
        shell.press(more)
        shell.press(texts("About", "MoreMenu"), root=shell.dialog(more))
        shell.shot(f"{code}_about.png", about)
        shell.press(texts("Close", "AboutDialog"), root=shell.dialog(about))
        gui.wait_until(lambda: shell.gone(about), 10, "the about dialog closed")
        update = texts("Check for Updates", "UpdateDialog")
        shell.press(more)
        shell.press(texts("Check for Updates", "MoreMenu"), root=shell.dialog(more))
        shell.find("label", texts("Could not check for updates", "UpdateDialog"), root=shell.dialog(update),
                   timeout=60)
        shell.shot(f"{code}_update_failed.png", update)
        shell.press(texts("OK", "UpdateDialog"), root=shell.dialog(update))
        gui.wait_until(lambda: shell.gone(update), 10, "the update dialog closed")
        shell.press(more)
        shell.press(texts("Language", "MoreMenu"), root=shell.dialog(more))
        shell.dialog(texts("Language", "LanguageMenu"))
        app.screenshot(f"{code}_more_menu.png", None)
        shell.press(own_name, root=shell.dialog(texts("Language", "LanguageMenu")))
        gui.wait_until(lambda: shell.gone(texts("Language", "LanguageMenu")), 30, "the language menu closed")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
