#!/usr/bin/python3
"""The audio converter turns two sounds into files of its format, and the
audio extractor takes the sound out of a video, at the smallest window: the
files come out of the real engine and hold what the tool promised."""
# screen: 1280x700x24
import os

import converter as cv
import shell
import studio_gui as gui

with cv.studio("converter_audio") as app:
    sounds = os.path.join(app.run, "sounds")
    tone = cv.copy_fixture("tone_1000hz_44100_mono_5s.wav", sounds, "tone.wav")
    flac = cv.copy_fixture("flac_2s.flac", sounds, "short.flac")
    video = cv.copy_fixture("h264_aac_320x180_8s.mp4", os.path.join(app.run, "videos"), "talk.mp4")
    out = cv.default_folder(app)
    app.start()
    app.wait_window()
    app.wait_daemon_url()

    panel = cv.open_tool("Audio Converter")
    shell.find("label", "Add or drag audio files here to start conversion", root=panel)
    cv.shot(app, "01_audio_converter.png")
    cv.choose_files(panel, [tone, flac], button="Choose Files")
    working = cv.working_list(panel)
    cv.wait_rows(working, ["short.flac", "tone.wav"], 60)
    cv.shot(app, "02_audio_added.png")
    shell.press("Convert All", root=panel)
    for name in ("short.flac", "tone.wav"):
        cv.wait_state(panel, name, "Finished")
    gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked")
    cv.shot(app, "03_audio_converted.png")
    assert cv.files_in(out) == ["short.mp3", "tone.mp3"], cv.files_in(out)
    for name, seconds in (("short.mp3", 2), ("tone.mp3", 5)):
        path = os.path.join(out, name)
        assert cv.codecs(path) == {"audio": "mp3"}, (name, cv.codecs(path))
        assert abs(cv.duration(path) - seconds) < 0.3, (name, cv.duration(path))
        assert cv.plays(path), name
    shell.press("Finished", root=panel)
    cv.wait_rows(cv.finished_list(panel), ["short.mp3", "tone.mp3"], 30)
    cv.shot(app, "04_audio_finished.png")

    panel = cv.open_tool("Audio Extractor")
    shell.find("label", "Add or drag video files here to start extraction", root=panel)
    cv.choose_files(panel, [video], button="Choose Files")
    working = cv.working_list(panel)
    cv.wait_rows(working, ["talk.mp4"], 60)
    shell.find("push button", "Extract", root=cv.row(working, "talk.mp4"))
    cv.shot(app, "05_extractor_added.png")
    shell.press("Extract All", root=panel)
    cv.wait_state(panel, "talk.mp4", "Finished")
    gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked")
    cv.shot(app, "06_extracted.png")
    path = os.path.join(out, "talk.mp3")
    assert os.path.exists(path), cv.files_in(out)
    assert cv.codecs(path) == {"audio": "mp3"}, cv.codecs(path)
    assert abs(cv.duration(path) - 8) < 0.3, cv.duration(path)
    assert cv.plays(path)
    shell.press("Finished", root=panel)
    cv.wait_rows(cv.finished_list(panel), ["talk.mp3"], 30)
    cv.shot(app, "07_extractor_finished.png")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
