#!/usr/bin/python3
"""Three videos compressed at "File Size" 50 % into the default folder: the
setting tip leaves the rows' names in sight, the files play and lie between
a quarter and half of their source (a variable bitrate), each row marked
finished as the converters mark theirs; one compressed again by "Quality"
with another format and resolution from the settings dialog, whose sample
rate box shows the default one; the finished list after a restart."""
import os

import compress
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("compress") as app:
    sources = os.path.join(app.home, "clips")
    names = ["one.mp4", "two.mp4", "three.mp4"]
    paths = [compress.copy_fixture(compress.NOISE, sources, name) for name in names]

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = compress.open_tool()
    shell.find("label", "Add or drag video files to start compression", root=panel)
    app.screenshot("01_empty.png")

    compress.choose_files(panel, paths, button="Choose Files")
    working = compress.working_list(panel)
    gui.wait_until(lambda: sorted(compress.rows(working)) == sorted(names), 120, "three rows")
    # The first add asks for the setting tip.
    tip = "Changing the parameter of the selected file will cause all the files to change."
    tip_box = gui.extents(shell.find("label", tip, root=panel))
    for name in names:
        title = gui.extents(shell.find("label", os.path.splitext(name)[0], root=compress.row(working, name)))
        assert not compress.overlap(title, tip_box), f"the tip {tip_box} covers the name of {name} {title}"
    app.screenshot("02_added.png")
    shell.press("Close", root=panel)
    gui.wait_until(lambda: not compress.is_shown("label", tip, root=panel), 10, "the tip closed")

    compress.pick(panel, "File Size", "50%")
    # lumetd applies the global setting to every row, and the list is loaded again.
    gui.wait_until(lambda: len(compress.requests(app, "/compression/compression_files")) >= 1, 30, "list reloaded")
    assert compress.combo_text(panel, "Save to") == compress.default_folder(app), compress.combo_text(panel, "Save to")
    shell.press("Compress All", root=panel)
    gui.wait_until(lambda: compress.compressing(panel), 60, "compressing")
    app.screenshot("03_compressing.png")
    for name in names:
        compress.wait_state(panel, name, "Finished")
    gui.wait_until(lambda: compress.idle(panel), 30, "the tool bar back")
    app.screenshot("04_finished.png")
    # The converters' mark in front of "Finished".
    for name in names:
        label = compress.state_label(compress.row(working, name))
        assert compress.marked(label, compress.FINISHED_MARK), f"no finished mark before {name}'s state"

    out = compress.default_folder(app)
    assert compress.files_in(out) == sorted(names), compress.files_in(out)
    for name in names:
        ratio = os.path.getsize(os.path.join(out, name)) / os.path.getsize(os.path.join(sources, name))
        assert 0.25 <= ratio <= 0.5, f"{name} is {ratio:.3f} of its source"
        assert compress.plays(os.path.join(out, name)), name

    shell.press("Finished", root=panel)
    finished = compress.finished_list(panel)
    gui.wait_until(lambda: sorted(compress.rows(finished)) == sorted(names), 30, "three finished rows")
    app.screenshot("05_finished_tab.png")
    shell.press("Compressing", root=panel)

    # "Quality" with another format and resolution from the settings dialog.
    compress.pick(panel, "Quality", "Standard")
    shell.press("Settings", root=panel)
    settings = compress.dialog(compress.SETTINGS)
    gui.wait_until(lambda: compress.combo_text(settings, "Format") == "MP4", 30, "the format shown")
    shell.press("Advanced Settings", root=settings)
    gui.wait_until(lambda: compress.combo_text(settings, "Sample Rate") == "44100 Hz", 30, "the default sample rate")
    shell.shot("06_settings.png", compress.SETTINGS)
    compress.pick(settings, "Format", "MKV")
    gui.wait_until(lambda: compress.combo_text(settings, "Resolution") != "", 30, "the lists of MKV")
    compress.pick(settings, "Resolution", "720*576")
    shell.shot("07_settings_changed.png", compress.SETTINGS)
    shell.press("Save", root=settings)
    gui.wait_until(lambda: shell.gone(compress.SETTINGS), 30, "the settings dialog closed")
    compress.press_in_row(working, "two.mp4", "Compress")
    compress.wait_state(panel, "two.mp4", "Finished")
    made = os.path.join(out, "two.mkv")
    gui.wait_until(lambda: os.path.exists(made), 30, "two.mkv")
    video = compress.video_stream(made)
    assert (video["width"], video["height"]) == (720, 576), video
    assert compress.probe(made)["format"]["format_name"].startswith("matroska"), compress.probe(made)["format"]
    assert compress.plays(made)

    app.terminate()
    assert app.wait_exit(60) == 0

    # The finished list comes from lumetd's database: it survives a restart.
    app.start()
    compress.wait_window_of(app)
    gui.wait_until(lambda: app.log().count("lumetd ready at") == 2, 90, "lumetd started again")
    panel = compress.open_tool()
    shell.press("Finished", root=panel)
    finished = compress.finished_list(panel)
    gui.wait_until(lambda: sorted(compress.rows(finished)) == sorted(names + ["two.mkv"]), 60, "the finished rows")
    app.screenshot("08_after_restart.png")
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
