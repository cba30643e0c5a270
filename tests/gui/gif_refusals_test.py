#!/usr/bin/python3
"""What the GIF maker refuses, as a user meets it: a video too short, a sound,
a file that is no media and pictures that are none open the list of files
it cannot import; a video below the smallest size gets the size toast. Each
leaves the chooser (or the strip) as it was. A video whose data stops half
way is taken (it declares its whole length), and its GIF fails saying where
the data ends."""
import os
import re

import pyatspi

import gif
import shell
import studio_gui as gui

UNABLE = "Unable to import the file:"
SIZE_TOAST = "Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)"


def refused_list():
    """The files the add-failed dialog lists."""
    dialog = shell.dialog(UNABLE)
    shell.find("label", "Please check your file and try again later.", root=dialog)
    files = shell.find("list", UNABLE, root=dialog)
    return dialog, [n.name for n in shell.walk(files) if n.getRoleName() == "list item" and shell.showing(n)]


def close_refusal(dialog):
    gif.press("OK", root=dialog)
    gui.wait_until(lambda: shell.gone(UNABLE), 10, "the add-failed dialog closed")


def size_toast():
    """The window's toast keeps its last text once it has faded."""
    return [n for n in shell.walk(gif.ui.app) if n.getRoleName() == "alert" and n.name == SIZE_TOAST]


with gui.Studio("gif_refusals") as app:
    clips = os.path.join(app.home, "clips")
    # (what the user picks, as which name, refused by the dialog or the toast)
    videos = [
        ("grey_320x240_80ms.mp4", "80 ms.mp4", "dialog"),
        ("mono_44100_1s.wav", "only sound.mp4", "dialog"),
        ("subtitle_line_0_10s.srt", "notes.mov", "dialog"),
        ("mono_44100_1s.wav", "voice.wav", "dialog"),
        ("left_black_right_white_64x32_1s.mp4", "tiny.mpeg", "toast"),
    ]
    app.start()
    app.wait_window()
    app.wait_daemon_url()
    panel = gif.open_tool()
    for number, (fixture, name, refusal) in enumerate(videos, 1):
        path = gif.copy_fixture(fixture, clips, name)
        gif.choose_video(panel, path)
        if refusal == "dialog":
            dialog, listed = refused_list()
            assert listed == [path], (name, listed)
            shell.shot(f"{number:02}_refused_{os.path.splitext(name)[0].replace(' ', '_')}.png", UNABLE)
            close_refusal(dialog)
        else:
            gui.wait_until(size_toast, 30, "the size toast")
            assert shell.gone(UNABLE), "a size refusal opens no dialog"
        # Still on the chooser: the stack shows one page at a time.
        shell.find("label", "Add a video to start making GIF.", root=panel)

    # Pictures: the ones that are none are named, the others reach the strip.
    pictures = os.path.join(app.home, "pictures")
    good = gif.copy_fixture("picture_blue_160x120.png", pictures, "blue.png")
    fake = gif.copy_fixture("text_named_picture.png", pictures, "fake.png")
    film = gif.copy_fixture("h264_aac_2s.mp4", pictures, "film.jpg")
    gif.choose_pictures(panel, [fake, film])
    dialog, listed = refused_list()
    assert sorted(listed) == sorted([fake, film]), listed
    shell.shot("06_refused_pictures.png", UNABLE)
    close_refusal(dialog)
    shell.find("label", "Add pictures to start making GIF", root=panel)

    gif.choose_pictures(panel, [good, fake])
    dialog, listed = refused_list()
    assert listed == [fake], listed
    close_refusal(dialog)
    strip_page = shell.find("panel", "Pictures to GIF", root=panel)
    gui.wait_until(lambda: gif.strip_names(strip_page) == ["blue.png"], 30, "the picture in the strip")
    app.screenshot("07_strip_after_refusal.png")

    # Half of a 10-s clip whose index comes first: its data ends near 5 s.
    with open(gif.copy_fixture("h264_aac_160x120_10s_moov_first.mp4", clips, "whole.mp4"), "rb") as f:
        whole = f.read()
    half = os.path.join(clips, "half.mp4")
    with open(half, "wb") as f:
        f.write(whole[:len(whole) // 2])
    panel = gif.open_tool()
    gif.choose_video(panel, half)
    clip_page = shell.find("panel", "Video to GIF", root=panel)
    gif.press("Create GIF", root=clip_page)
    gui.wait_until(lambda: gif.is_shown("label", "Failed") or gif.is_shown("label", gif.DONE), gif.JOB_TIMEOUT,
                   "the making ended")
    making = shell.dialog("Failed")
    said = gif.label_matching(making, r"^The source file ends early, at ")
    seconds = re.fullmatch(r"The source file ends early, at 00:00:0(\d)\.", said.name)
    assert seconds and 3 <= int(seconds.group(1)) <= 6, said.name
    assert not gif.is_shown("label", "Sorry! Failed to make GIF.", root=making)
    # The reason lies whole inside its dialog, above the button.
    frame = making.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    box = said.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    ok = shell.find("push button", "OK", root=making).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    assert frame.x <= box.x and box.x + box.width <= frame.x + frame.width, (box, frame)
    assert frame.y <= box.y and box.y + box.height <= ok.y, (box, ok, frame)
    gui.on_screen(making)
    shell.shot("08_cut_source_failed.png", "Failed")
    gif.press("OK", root=making)
    gui.wait_until(lambda: shell.gone("Failed"), 10, "the making dialog closed")

    app.terminate()
    assert app.wait_exit(120) == 0
print("PASSED")
