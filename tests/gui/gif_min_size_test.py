#!/usr/bin/python3
"""The GIF maker at the smallest window, on a screen 700 pixels high: the clip
and the picture flows, with their checks on disk."""
# screen: 1280x700x24
import gif
import studio_gui as gui

with gui.Studio("gif_min_size") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    gif.video_flow(app, "video_")
    gif.pictures_flow(app, "pictures_")
    app.terminate()
    app.wait_exit(120)
