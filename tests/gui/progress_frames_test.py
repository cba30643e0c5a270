#!/usr/bin/python3
"""A row converting draws one frame for each progress report: every frame the
window draws between the first and the last report has something new on it
(the row's fill and percentage, the tool bar's total), none repeats the one
before, and there are no more frames than reports.

A change made while the window lays itself out for a frame (a row of texts
whose width followed the digits of the total) asks for the next frame, which
then finds nothing to draw: each report drew two. The render loop's frames
("Frame rendered") and the scene's changes for each (qt.quick.dirty:
"updateDirtyNodes" and the items under it) are read from the application's
log; on a loaded machine several reports may share a frame, which is fine.
Frames that fade something (the tool bar's cross-fade when the row starts)
are the fade's own: on a slow machine the first reports fall inside it."""
import os
import re

import converter as cv
import shell
import studio_gui as gui

FRAME = re.compile(r"^\s*[\d.]+ qt\.scenegraph\.time\.renderloop: Frame rendered")
SYNC = re.compile(r"^\s*[\d.]+ qt\.quick\.dirty: QQuickWindowPrivate::updateDirtyNodes\(\):")
DIRTY = re.compile(r"^\s*[\d.]+ qt\.quick\.dirty:\s+QSGNode:")
REPORT = re.compile(r'^\s*[\d.]+ qml: lumetd event: .*"convert_process"')

with gui.Studio("progress_frames") as app:
    # Drawn by the software renderer, which redraws only what changed: its
    # frames keep up with the reports on a loaded machine, where OpenGL's
    # (the processor's own under Xvfb) fall behind and several reports share
    # each frame.
    app.env["QT_QUICK_BACKEND"] = "software"
    app.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true;qt.quick.dirty.debug=true"
    app.env["QT_MESSAGE_PATTERN"] = "%{time boot} %{category}: %{message}"
    clip = cv.make_clip(os.path.join(app.run, "media", "clip.mp4"), 12)
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = cv.page("Video Converter")
    cv.choose_files(panel, [clip])
    cv.wait_rows(cv.working_list(panel), ["clip.mp4"])
    # The tip that points at the output format when files come fades out
    # after 3 s: its frames are its own, not the reports'.
    gui.wait_until(lambda: not gui.is_showing("label", "Click here to select the output format", panel),
                   30, "the output format's tip gone")
    shell.press("Convert All", root=panel)
    # The log, not the accessibility bus: asking the window about its rows
    # would have it answer while it draws.
    app.wait_log(r'"route_name":"convert_process".*"status":4', cv.CONVERT_TIMEOUT)

    log = app.log().splitlines()
    reports = [i for i, line in enumerate(log) if REPORT.match(line)]
    assert len(reports) > 10, f"only {len(reports)} progress reports"
    frames = 0
    faded = 0
    repeated = 0
    changed = None  # whether the scene changed for the frame being drawn
    fading = False  # whether an opacity changed for it
    for line in log[reports[0]:reports[-1]]:
        if SYNC.match(line):
            changed = False
            fading = False
        elif DIRTY.match(line):
            changed = True
            fading = fading or "OpacityValue" in line.rsplit(")", 1)[-1]
        elif FRAME.match(line):
            if fading:
                faded += 1
            else:
                frames += 1
                repeated += changed is False
            changed = None
            fading = False
    # The row's start and end change its layout, which may ask a frame more.
    assert repeated <= 2, f"{repeated} of {frames} frames over {len(reports)} reports had nothing new to draw"
    assert frames <= len(reports) + 2, \
        f"{frames} frames (and {faded} fading) for {len(reports)} progress reports"
    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
