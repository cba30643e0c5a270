#!/usr/bin/python3
"""Pages with files and the dialogs they open after the language changed, on
a screen 700 pixels high: the video converter's and the compressor's rows,
their tool bars, a row's menu, the preset browser and editor, the
compression settings with their advanced settings and the GIF maker's clip
page, in German, French, Japanese and Korean, one screenshot each."""
# screen: 1280x700x24
import os

import pyatspi

import compress
import converter
import gif
import languages
import shell
import studio_gui as gui

NAME = "a clip with a rather long name.mp4"

with converter.studio("languages_rows") as app:
    clip = compress.copy_fixture(compress.NOISE, os.path.join(app.home, "clips"), NAME)
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = converter.open_tool("Video Converter")
    converter.choose_files(panel, [clip])
    converter.wait_rows(converter.working_list(panel), [NAME], 60)
    panel = compress.open_tool()
    compress.choose_files(panel, [clip])
    gui.wait_until(lambda: compress.rows(compress.working_list(panel)) == [NAME], 120, "the compressor's row")
    panel = gif.open_tool()
    gif.choose_video(panel, clip)
    shell.find("panel", "Video to GIF", root=panel)

    texts = languages.Texts()
    for own_name, code in languages.LANGUAGES:
        texts = languages.switch(texts, own_name)
        converter_name, compress_name = texts.side_menu()[:2]
        gif_name = texts.side_menu()[5]
        shell.choose(converter_name)
        panel = shell.find("panel", converter_name)
        app.screenshot(f"{code}_converter_rows.png")
        converter.open_row_menu(shell.find("list", texts("Files", "MConvertingPageForm.ui"), root=panel), NAME)
        row_menu = converter.menu()
        entries = converter.menu_entries(row_menu)
        assert texts("Add File", "MConvertingPage") in entries, (code, entries)
        app.screenshot(f"{code}_converter_row_menu.png")
        pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)
        gui.wait_until(lambda: not converter.menu_entries(row_menu), 10, "the row's menu closed")
        browser_title = texts("More Options", "MoreOptionsDialog")
        converter.click(shell.find("push button", "MP4", root=panel))
        browser = shell.dialog(browser_title, 60)
        shell.find("list item", "HD 1080P", root=browser, timeout=60)
        shell.shot(f"{code}_presets.png", browser_title)
        shell.press(texts("Edit", "MSettingTable") + " 640P", root=browser)
        editor_title = texts("Settings", "MoreOptionsSettingDialog")
        editor = shell.dialog(editor_title, 60)
        resolution = (texts("Video", "MoreOptionsSettingDialog") + " "
                      + texts("Resolution", "MoreOptionsSettingDialog"))
        gui.wait_until(lambda: shell.find("combo box", resolution, root=editor).description == "960*640",
                       60, "the editor shows the preset")
        shell.shot(f"{code}_preset_editor.png", editor_title)
        shell.press(texts("Cancel", "MoreOptionsSettingDialog"), root=editor)
        gui.wait_until(lambda: shell.gone(editor_title), 30, "the editor closed")
        shell.press(texts("Close", "MoreOptionsDialog"), root=browser)
        gui.wait_until(lambda: shell.gone(browser_title), 30, "the preset browser closed")
        shell.choose(compress_name)
        panel = shell.find("panel", compress_name)
        app.screenshot(f"{code}_compress_rows.png")
        shell.press(texts("Output settings", "VideoCompressingItem"), root=panel)
        title = texts("File Compression Settings", "CompressConfigDialog")
        settings = shell.dialog(title)
        shell.shot(f"{code}_compress_settings.png", title)
        shell.press(texts("Advanced Settings", "CompressConfigDialog"), root=settings)
        shell.find(None, texts("Bitrate", "CompressConfigDialog"), root=settings)
        shell.shot(f"{code}_compress_settings_advanced.png", title)
        shell.press(texts("Cancel", "CompressConfigDialog"), root=settings)
        gui.wait_until(lambda: shell.gone(title), 30, "the settings dialog closed")
        shell.choose(gif_name)
        panel = shell.find("panel", texts("Video to GIF", "GifMakerV2GForm.ui"))
        shell.find(None, texts("Create GIF", "GifMakerV2GForm.ui"), root=panel)
        app.screenshot(f"{code}_gif_clip.png")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
