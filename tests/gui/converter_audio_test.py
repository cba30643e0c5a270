#!/usr/bin/python3
"""The audio converter turns two sounds into files of its format, the audio
extractor takes the sound out of a video, and the video converter turns a
sound into a video file without a picture, at the smallest window: the files
come out of the real engine and hold what the tool promised. The file dialog
opens at home, there being no desktop folder."""
# screen: 1280x700x24
import os
import re

import converter as cv
import shell
import studio_gui as gui


def picture_sizes(row):
    """The texts of a row that read as a picture size ("640*480")."""
    return [node.name for node in shell.walk(row)
            if node.getRoleName() == "label" and re.fullmatch(r"\d+\*\d+", node.name or "")]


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
    # Without a desktop folder the dialog opens at home, where a sound waits.
    assert not os.path.exists(os.path.join(app.home, "Desktop"))
    cv.copy_fixture("flac_2s.flac", app.home, "at home.flac")
    shell.press("Choose Files", root=panel)
    shell.find(None, "at home.flac", root=shell.dialog("Add Files"))
    cv.shot(app, "01_dialog_at_home.png")
    shell.press("Cancel", root=shell.dialog("Add Files"))
    gui.wait_until(lambda: shell.gone("Add Files"), 30, "the file dialog closed")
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

    # A sound in the video converter: neither its row nor its output, a
    # video file without a picture, shows a picture size.
    panel = cv.open_tool("Video Converter")
    cv.choose_files(panel, [tone], button="Choose Files")
    working = cv.working_list(panel)
    cv.wait_rows(working, ["tone.wav"], 60)
    assert picture_sizes(cv.row(working, "tone.wav")) == [], picture_sizes(cv.row(working, "tone.wav"))
    cv.shot(app, "08_sound_in_video_converter.png")
    shell.press("Convert All", root=panel)
    cv.wait_state(panel, "tone.wav", "Finished")
    gui.wait_until(lambda: cv.idle(panel), 30, "the page unlocked")
    assert cv.codecs(os.path.join(out, "tone.mp4")) == {"audio": "aac"}, cv.codecs(os.path.join(out, "tone.mp4"))
    shell.press("Finished", root=panel)
    finished = cv.finished_list(panel)
    cv.wait_rows(finished, ["tone.mp4"], 30)
    assert picture_sizes(cv.row(finished, "tone.mp4")) == [], picture_sizes(cv.row(finished, "tone.mp4"))
    cv.shot(app, "09_sound_converted_to_video.png")

    app.terminate()
    assert app.wait_exit(60) == 0
print("PASSED")
