#!/usr/bin/python3
"""A GIF from a 2-s window of a video: range handles and typed times, an even size with the
ratio kept, 20 fps and a caption, checked on disk."""
import gif
import studio_gui as gui

with gui.Studio("gif_video") as app:
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    gif.video_flow(app)
    app.terminate()
    app.wait_exit(120)
