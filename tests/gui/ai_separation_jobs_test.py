#!/usr/bin/python3
"""The vocal remover and the noise remover in the running application: a
file chosen in the file dialog is separated by lumetd's separation tool with
its progress shown, the detail page draws the tracks, and the exports are
written where the page says: the vocals far louder than the accompaniment
on the voice's channel (the margin lumetd's own tests use), the cleaned
speech a sound file."""
import os

import ai_jobs
import shell
import studio_gui as gui

with gui.Studio("ai_separation_jobs") as app:
    media = ai_jobs.prepare(app)
    song = ai_jobs.media_file(media, "centre_voice_left_tone_4s.flac", "song.flac")
    talk = ai_jobs.media_file(media, "speech_in_noise_4s.wav", "talk.wav")

    app.start()
    app.wait_window()
    app.wait_daemon_url()

    # The vocal remover: "Export All" writes both tracks.
    panel = ai_jobs.open_tool("Vocal Remover", "Add or drag a file here to start removing")
    _, fills = ai_jobs.analyze(app, panel, song, "spleeter_process", "01_vocal_analyzed.png")
    assert any(0 < f < 400 for f in fills), fills
    progress = ai_jobs.progress_seen(app, "spleeter_process")
    assert any(0 < p < 100 for p in progress) and all(0 <= p <= 100 for p in progress), progress
    shell.find("push button", "Export All", timeout=60)
    gui.wait_until(ai_jobs.undimmed, 30, "the analysing window's mask gone")
    app.screenshot("02_vocal_detail.png")
    ai_jobs.export(app, "Export All", "03_vocal_exporting.png")
    folder = os.path.join(app.home, "Videos", "Tarvio", "Vocal Remover")
    gui.wait_until(lambda: sorted(os.listdir(folder)) == ["song_music.wav", "song_vocal.wav"], 30,
                   "both tracks written")
    music = ai_jobs.channel_rms(os.path.join(folder, "song_music.wav"))
    voice = ai_jobs.channel_rms(os.path.join(folder, "song_vocal.wav"))
    # The fixture's voice is alone on the right channel.
    margin = ai_jobs.decibels(voice[1] / music[1])
    assert margin > 15, margin
    gui.wait_until(ai_jobs.undimmed, 30, "the export window's mask gone")
    app.screenshot("04_vocal_exported.png")

    shell.press("Back")
    shell.press("Yes", root=shell.dialog("Do you want to leave this page?"))

    # The noise remover: the cleaned voice exported.
    panel = ai_jobs.open_tool("Noise Remover", "Add or drag a file here to start removing")
    _, fills = ai_jobs.analyze(app, panel, talk, "voice_denoise_process", "05_noise_analyzed.png")
    assert any(0 < f < 400 for f in fills), fills
    shell.find("push button", "Export", timeout=60)
    gui.wait_until(ai_jobs.undimmed, 30, "the analysing window's mask gone")
    app.screenshot("06_noise_detail.png")
    ai_jobs.export(app, "Export", "07_noise_exporting.png")
    folder = os.path.join(app.home, "Videos", "Tarvio", "Noise Remover")
    gui.wait_until(lambda: os.listdir(folder) == ["talk.wav"], 30, "the cleaned voice written")
    streams = ai_jobs.probe(os.path.join(folder, "talk.wav"))["streams"]
    assert streams[0]["codec_type"] == "audio", streams

    app.terminate()
    assert app.wait_exit(60) == 0
    assert app.script_errors() == [], app.script_errors()
print("PASSED")
