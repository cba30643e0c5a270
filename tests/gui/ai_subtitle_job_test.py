#!/usr/bin/python3
"""The subtitle generator's job in the running application: a video with
speech chosen in the file dialog is analysed by lumetd's speech-to-text tool
with its progress shown, the edit page lists what lumetd wrote, and the
export with "Export Subtitle" on writes the video with the text burnt in and
an SRT beside it, both read back with ffprobe."""
import os

import ai_jobs
import shell
import studio_gui as gui

with gui.Studio("ai_subtitle_job") as app:
    media = ai_jobs.prepare(app)
    video = ai_jobs.media_file(media, "speech_sentence_160x120_3s.mp4", "talk.mp4")

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = ai_jobs.open_tool("Subtitle Generator", "Add or drag the file here to start generating")
    app.screenshot("01_add.png")

    done, fills = ai_jobs.analyze(app, panel, video, "voice2text_process", "02_analyzed.png")
    # The bar showed part done on its way.
    assert any(0 < f < 400 for f in fills), fills
    progress = ai_jobs.progress_seen(app, "voice2text_process")
    assert any(0 < p < 100 for p in progress) and all(0 <= p <= 100 for p in progress), progress
    srt_rows = open(done["data"]["target_file"]["dst"], encoding="utf-8").read()
    first_text = srt_rows.split("\n\n")[0].split("\n", 2)[2].strip()
    assert first_text, srt_rows

    # The edit page lists lumetd's rows.
    shell.find("push button", "Export")
    shell.find(None, first_text)
    gui.wait_until(ai_jobs.undimmed, 30, "the analysing window's mask gone")
    app.screenshot("03_edit.png")

    shell.press("Export Subtitle")
    done = ai_jobs.export(app, "Export", "04_exporting.png", "voice2text_export_process")
    gui.wait_until(ai_jobs.undimmed, 30, "the export window's mask gone")
    app.screenshot("05_exported.png")
    folder = os.path.join(app.home, "Videos", "Tarvio", "Subtitle")
    output = done["data"]["target_file"]["dst_file"]
    srt = done["data"]["target_file"]["srt_file"]
    assert output == os.path.join(folder, "talk.mp4"), output
    assert sorted(os.listdir(folder)) == ["talk.mp4", "talk.srt"], os.listdir(folder)
    assert ai_jobs.probe(srt)["streams"][0]["codec_name"] == "subrip"
    with open(srt, encoding="utf-8") as f:
        assert first_text in f.read()
    streams = ai_jobs.probe(output)["streams"]
    assert any(s["codec_type"] == "video" for s in streams), streams
    # The folder of the result is opened for the user.
    gui.wait_until(lambda: any(folder in p for p in app.opened_paths()), 30, "the result's folder opened")

    app.terminate()
    assert app.wait_exit(60) == 0
    assert app.script_errors() == [], app.script_errors()
print("PASSED")
