#!/usr/bin/python3
"""The side menu's last tool shows the downloader product: its title, line
and "Get Now", which opens the product's page (the URL table's entry, with
its referral) through xdg-open. The menu offers no editor."""
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("downloader_page") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    assert not any("Editor" in name for name in shell.side_menu_names()), shell.side_menu_names()

    shell.choose("Video Downloader")
    shell.wait_page("Video Downloader")
    page = shell.panel()
    shell.find("label", "Tarvio Quilmar", root=page)
    shell.find("label", "Best Video Downloader to Download Video & Audio from 1000+ Sites", root=page)
    app.screenshot("downloader.png")

    shell.press("Get Now", root=page)
    expected = [shell.url_table(app, "videoDownloaderUrl")]
    assert "ref=" in expected[0], expected
    gui.wait_until(lambda: app.opened_paths() == expected, 30, f"{expected} opened")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
