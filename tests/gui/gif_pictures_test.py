#!/usr/bin/python3
"""A GIF from ten pictures reordered by dragging, at the chosen size and
pace with a caption, checked on disk; thirty pictures fill the strip."""
import gif
import studio_gui as gui

with gui.Studio("gif_pictures") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    gif.pictures_flow(app)
    app.terminate()
    app.wait_exit(120)
