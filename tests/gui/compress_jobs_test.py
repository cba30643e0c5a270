#!/usr/bin/python3
"""A row renamed, paused, resumed, stopped and deleted; a preview that shows
its loading state with the render's progress, plays the file lumetd made and
leaves no file behind when closed, also when closed before the file was
there."""
import os

import compress
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("compress_jobs") as app:
    sources = os.path.join(app.home, "clips")
    long_clip = compress.make_clip(os.path.join(sources, "long.mp4"), 180, "640x480")
    short_clip = compress.copy_fixture(compress.NOISE, sources, "short.mp4")
    source_names = compress.files_in(sources)

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = compress.open_tool()
    compress.choose_files(panel, [long_clip, short_clip])
    working = compress.working_list(panel)
    gui.wait_until(lambda: sorted(compress.rows(working)) == ["long.mp4", "short.mp4"], 120, "two rows")
    out = compress.default_folder(app)

    # Rename: the typed name with the old extension names the output.
    compress.rename(working, "short.mp4", "hol/iday", "holiday")
    gui.wait_until(lambda: compress.is_shown("label", "holiday.mp4", root=working), 30, "the new name")
    compress.press_in_row(working, "short.mp4", "Compress")
    compress.wait_state(panel, "short.mp4", "Finished")
    assert compress.files_in(out) == ["holiday.mp4"], compress.files_in(out)

    # Pause, resume, stop. Encoded at 1920*1080 the long job outlasts the
    # test's steps on a fast machine too: a job that ends before the stop
    # rightly keeps its file.
    shell.press("Output settings", root=compress.row(working, "long.mp4"))
    settings = compress.dialog(compress.SETTINGS)
    gui.wait_until(lambda: compress.combo_text(settings, "Format") == "MP4", 30, "the row's setting")
    shell.press("Advanced Settings", root=settings)
    gui.wait_until(lambda: compress.combo_text(settings, "Resolution") != "", 30, "the resolutions")
    own_size = compress.combo_text(settings, "Resolution")
    compress.pick(settings, "Resolution", "1920*1080")
    shell.press("Save", root=settings)
    gui.wait_until(lambda: shell.gone(compress.SETTINGS), 30, "the settings dialog closed")
    compress.press_in_row(working, "long.mp4", "Compress")
    gui.wait_until(lambda: (compress.percent(panel, "long.mp4") or 0) > 0, compress.JOB_TIMEOUT, "progress")
    compress.row_menu(working, "long.mp4", "Pause")
    compress.wait_state(panel, "long.mp4", "Paused", 60)
    app.screenshot("01_paused.png")
    compress.press_in_row(working, "long.mp4", "Continue")
    gui.wait_until(lambda: compress.state(panel, "long.mp4") == "" and compress.percent(panel, "long.mp4") is not None,
                   60, "running again")
    compress.press_in_row(working, "long.mp4", "Cancel")
    stop = compress.dialog("Stop Compressing")
    shell.find("label", "Are you sure you want to stop compressing this file?", root=stop)
    shell.shot("02_stop.png", "Stop Compressing")
    shell.press("Yes", root=stop)
    gui.wait_until(lambda: shell.gone("Stop Compressing"), 30, "the stop dialog closed")
    gui.wait_until(lambda: compress.idle(panel), 60, "nothing compresses")
    shell.find("push button", "Compress", root=compress.row(working, "long.mp4"))
    # The stopped job's partial output is removed.
    gui.wait_until(lambda: compress.files_in(out) == ["holiday.mp4"], 60, "the partial output removed")

    # A preview: loading while lumetd renders, then the file plays; closing
    # the player deletes it from the source's folder. At the row's setting
    # the render may end before one look at the screen: the player's
    # loading state is read from what the page logged while it lasted.
    shell.press("Output settings", root=compress.row(working, "long.mp4"))
    settings = compress.dialog(compress.SETTINGS)
    gui.wait_until(lambda: compress.combo_text(settings, "Format") == "MP4", 30, "the row's setting")
    shell.press("Advanced Settings", root=settings)
    gui.wait_until(lambda: compress.combo_text(settings, "Resolution") == "1920*1080", 30, "the saved resolution")
    compress.pick(settings, "Resolution", own_size)
    shell.press("Preview", root=settings)
    made = gui.wait_until(lambda: [e["data"]["previewFilePath"] for e in compress.preview_events(app)
                                   if e["data"].get("previewFilePath")], compress.JOB_TIMEOUT, "the preview file")
    # lumetd writes it in the row's output folder: the source's folder, or
    # the folder of the row's last start.
    assert len(made) == 1 and os.path.dirname(made[0]) in (sources, out), made
    # lumetd reported the render's progress before naming the file, and the
    # player was still loading when it came.
    assert any(e.get("code") == 0 and not e["data"].get("previewFilePath") for e in compress.preview_events(app))
    log = app.log()
    assert "qml: preview progress" in log.split("previewFilePath")[0], "no progress while loading"
    player = compress.dialog(os.path.basename(made[0]))
    # Its bars fade while the pointer rests: the loading picture has gone and
    # the player knows the preview's 20 s.
    gui.wait_until(lambda: not compress.is_shown("animation", "Loading", root=player), 30, "the loading gone")
    ui.find("label", "00:00:20", 30, root=player)
    app.screenshot("03_preview_playing.png", None)
    assert os.path.exists(made[0])
    compress.close_player(player)
    gui.wait_until(lambda: not os.path.exists(made[0]), 30, "the preview file deleted")
    assert compress.files_in(sources) == source_names, compress.files_in(sources)
    assert compress.files_in(out) == ["holiday.mp4"], compress.files_in(out)

    # Closed while loading: lumetd stops the preview, or its late file goes.
    # Previewed at a large resolution, the render lasts well past the
    # test's close; the player asks lumetd to stop only while it loads.
    settings = compress.dialog(compress.SETTINGS)
    compress.pick(settings, "Resolution", "1920*1080")
    before = len(compress.preview_events(app))
    cancels = len(compress.requests(app, "/compression/preview_cancel"))
    shell.press("Preview", root=settings)
    player = compress.loading_player()
    # The render's progress shows while it loads.
    gui.wait_until(lambda: (compress.preview_progress(player) or 0) > 0, compress.JOB_TIMEOUT,
                   "the preview's progress")
    app.screenshot("04_preview_loading.png", None)
    compress.close_player(player)
    gui.wait_until(lambda: len(compress.requests(app, "/compression/preview_cancel")) > cancels, 30,
                   "the preview cancelled while loading")

    def preview_over():
        later = compress.preview_events(app)[before:]
        return any(e.get("routeName") == "preview_cancel" and e.get("code") == 0 for e in later) \
            or any(e["data"].get("previewFilePath") for e in later)
    gui.wait_until(preview_over, compress.JOB_TIMEOUT, "the preview stopped or finished")
    gui.wait_until(lambda: compress.files_in(sources) == source_names and compress.files_in(out) == ["holiday.mp4"],
                   30, "no preview file left")
    shell.press("Cancel", root=compress.dialog(compress.SETTINGS))
    gui.wait_until(lambda: shell.gone(compress.SETTINGS), 30, "the settings dialog closed")

    # Delete: asked first, then the row goes; the source stays.
    compress.press_in_row(working, "long.mp4", "Delete")
    delete = compress.dialog("Delete File")
    shell.shot("05_delete.png", "Delete File")
    shell.press("Delete", root=delete)
    gui.wait_until(lambda: compress.rows(working) == ["short.mp4"], 30, "the row deleted")
    assert compress.files_in(sources) == source_names

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
