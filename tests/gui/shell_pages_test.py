#!/usr/bin/python3
"""The splash screen, then the main page: the side menu lists the ten tools
in order and shows the page of the one chosen; choosing the shown one again
changes nothing; each choice is reported once as a navigation event. The
more menu opens the help pages and the about dialog."""
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("shell_pages") as app:
    app.start()
    # The splash shows for 1.5 s: watched through X, quicker than the bus.
    shell.splash_picture("splash.png")
    app.wait_window()
    assert shell.gone("Video/Audio Processing Master")
    app.wait_daemon_url()
    assert shell.side_menu_names() == [name for name, _ in shell.ENTRIES], shell.side_menu_names()
    assert shell.shown_page() == "Video Converter"
    app.screenshot("main.png")

    for number, (name, _) in enumerate(shell.ENTRIES[1:] + shell.ENTRIES[:1], start=1):
        shell.choose(name)
        shell.wait_page(name)
        app.screenshot(f"page_{number:02d}.png")

    log = app.log()
    sources = ["VideoCompress", "NewMerge", "AudioConverter", "AudioExtractor", "GIFMaker",
               "SubtitleGenerator", "VocalRemover", "NoiseRemover", "VideoDownloader", "VideoConverter"]
    for source in sources:
        assert log.count(f"Logger: Home Click_Navigation {source}\n") == 1, (source, log)

    # The shown tool chosen again: nothing changes, nothing is reported.
    before = app.log().count("Click_Navigation")
    shell.choose("Video Converter")
    shell.choose("Merge")
    shell.wait_page("Merge")
    assert app.log().count("Click_Navigation") == before + 1, app.log()

    shell.more_menu("Online Help")
    shell.more_menu("Technical Support")
    shell.more_menu("About")
    about = shell.dialog("About")
    shell.find("label", "Version: " + app.product_version(), root=about)
    shell.shot("about.png", "About")
    shell.press(shell.url_table(app, "aboutUrl"), root=about)
    expected = [shell.url_table(app, group) for group in ("onlineHelpUrl", "supportUrl", "aboutUrl")]
    gui.wait_until(lambda: app.opened_paths() == expected, 30, f"{expected} opened")
    shell.press("Close", root=about)
    gui.wait_until(lambda: shell.gone("About"), 10, "the about dialog closed")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
