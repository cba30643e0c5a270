#!/usr/bin/python3
"""The downloader page at the smallest window, on a screen 700 pixels high:
all of it shows and "Get Now" still opens the product's page."""
# screen: 1280x700x24
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("downloader_page_min_size") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    shell.choose("Video Downloader")
    shell.wait_page("Video Downloader")
    page = shell.panel()
    shell.find("label", "Best Video Downloader to Download Video & Audio from 1000+ Sites", root=page)
    app.screenshot("downloader.png")
    shell.press("Get Now", root=page)
    expected = [shell.url_table(app, "videoDownloaderUrl")]
    gui.wait_until(lambda: app.opened_paths() == expected, 30, f"{expected} opened")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
