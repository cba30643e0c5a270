#!/usr/bin/python3
"""The compressor at the smallest window, on a screen 700 pixels high: the
add page, the list while one file compresses, the finished list and the
settings dialog with its advanced settings open."""
# screen: 1280x700x24
import os

import compress
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("compress_min_size") as app:
    sources = os.path.join(app.home, "clips")
    clip = compress.copy_fixture(compress.NOISE, sources, "a clip with a rather long name.mp4")

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = compress.open_tool()
    app.screenshot("01_empty.png")
    compress.choose_files(panel, [clip])
    working = compress.working_list(panel)
    gui.wait_until(lambda: compress.rows(working) == [os.path.basename(clip)], 120, "the row")
    app.screenshot("02_added.png")

    shell.press("Close", root=panel)
    shell.press("Compress All", root=panel)
    gui.wait_until(lambda: compress.compressing(panel), 60, "compressing")
    app.screenshot("03_compressing.png")
    compress.wait_state(panel, os.path.basename(clip), "Finished")
    out = compress.default_folder(app)
    made = os.path.join(out, os.path.basename(clip))
    ratio = os.path.getsize(made) / os.path.getsize(clip)
    # The default "File Size" 70 % with a variable bitrate.
    assert 0.35 <= ratio <= 0.7, f"{ratio:.3f} of the source"
    assert compress.plays(made)

    shell.press("Output settings", root=compress.row(working, os.path.basename(clip)))
    settings = compress.dialog(compress.SETTINGS)
    gui.wait_until(lambda: compress.combo_text(settings, "Format") == "MP4", 30, "the row's setting")
    shell.shot("04_settings.png", compress.SETTINGS)
    shell.press("Advanced Settings", root=settings)
    gui.wait_until(lambda: compress.combo_text(settings, "Sample Rate") == "44100 Hz", 30, "the sample rate")
    shell.shot("05_settings_advanced.png", compress.SETTINGS)
    shell.press("Cancel", root=settings)
    gui.wait_until(lambda: shell.gone(compress.SETTINGS), 30, "the settings dialog closed")

    shell.press("Finished", root=panel)
    gui.wait_until(lambda: compress.rows(compress.finished_list(panel)) == [os.path.basename(clip)], 30,
                   "the finished row")
    app.screenshot("06_finished.png")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
