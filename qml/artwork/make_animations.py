#!/usr/bin/env python3
"""Writes the interface's small Lottie animations into qml/animations/.

Each is a loop of shape layers in the theme's colours. Run it after changing
a scene; the JSON it writes is committed beside the screens that use it.
"""
import json
import os
import sys

FPS = 30
FRAMES = 60
PURPLE = "#7965FF"
LIGHT = "#D1D6FF"
PALE = "#F4F5FF"
ORANGE = "#FF7F56"
WHITE = "#FFFFFF"


def rgba(colour):
    value = colour.lstrip("#")
    return [int(value[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [1]


def still(value):
    return {"a": 0, "k": value}


def moving(*keys):
    """keys: (frame, value) pairs; eased in and out between them.

    Each key holds its start and end value ("s", "e"), the last one only its
    time: the form librlottie reads."""
    values = [value if isinstance(value, list) else [value] for _, value in keys]
    frames = []
    for index, (frame, _) in enumerate(keys[:-1]):
        dims = len(values[index])
        frames.append({"t": frame, "s": values[index], "e": values[index + 1],
                       "i": {"x": [0.42] * dims, "y": [1] * dims},
                       "o": {"x": [0.58] * dims, "y": [0] * dims}})
    frames.append({"t": keys[-1][0]})
    return {"a": 1, "k": frames}


def transform(position=None, scale=None, rotation=None, opacity=None):
    return {"ty": "tr",
            "p": position or still([0, 0]), "a": still([0, 0]),
            "s": scale or still([100, 100]), "r": rotation or still(0),
            "o": opacity or still(100)}


def rect(width, height, radius, colour):
    return [{"ty": "rc", "d": 1, "s": still([width, height]), "p": still([0, 0]), "r": still(radius)},
            {"ty": "fl", "c": still(rgba(colour)), "o": still(100)}]


def ellipse(width, height, colour):
    return [{"ty": "el", "d": 1, "s": still([width, height]), "p": still([0, 0])},
            {"ty": "fl", "c": still(rgba(colour)), "o": still(100)}]


def triangle(size, colour):
    half = size / 2
    path = {"c": True, "v": [[-half * 0.8, -half], [half, 0], [-half * 0.8, half]],
            "i": [[0, 0]] * 3, "o": [[0, 0]] * 3}
    return [{"ty": "sh", "ks": still(path)}, {"ty": "fl", "c": still(rgba(colour)), "o": still(100)}]


def layer(index, name, at, shapes, **tr):
    """One shape layer at point at; tr animates the group's transform."""
    return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ao": 0,
            "ks": {"o": still(100), "r": still(0), "p": still([at[0], at[1], 0]),
                   "a": still([0, 0, 0]), "s": still([100, 100, 100])},
            "shapes": [{"ty": "gr", "nm": name, "it": shapes + [transform(**tr)]}],
            "ip": 0, "op": FRAMES, "st": 0, "bm": 0}


def animation(name, width, height, layers):
    # Lottie draws the first layer on top.
    return {"v": "5.7.4", "fr": FPS, "ip": 0, "op": FRAMES, "w": width, "h": height,
            "nm": name, "ddd": 0, "assets": [],
            "layers": [dict(l, ind=i + 1) for i, l in enumerate(reversed(layers))]}


def card(index, at, **tr):
    return layer(index, "card", at, rect(96, 68, 12, LIGHT), **tr)


def play_mark(index, at, **tr):
    return layer(index, "play", at, triangle(26, PURPLE), **tr)


def bars(heights_at, at, colour=PURPLE):
    """Five bars whose heights follow heights_at(bar) -> [(frame, percent)]."""
    result = []
    for bar in range(5):
        keys = [(frame, [100, percent]) for frame, percent in heights_at(bar)]
        result.append(layer(bar, "bar%d" % bar, (at[0] - 48 + bar * 24, at[1]),
                            rect(12, 64, 6, colour), scale=moving(*keys)))
    return result


def video_converter():
    return animation("video_converter", 240, 180, [
        card(0, (100, 90), scale=moving((0, [100, 100]), (30, [92, 92]), (60, [100, 100]))),
        play_mark(1, (104, 90)),
        layer(2, "arrow", (172, 118), ellipse(40, 40, PURPLE),
              scale=moving((0, [80, 80]), (30, [110, 110]), (60, [80, 80]))),
        layer(3, "arrow head", (172, 118), triangle(16, WHITE),
              rotation=moving((0, 0), (60, 360))),
    ])


def audio_converter():
    return animation("audio_converter", 240, 180, bars(
        lambda bar: [(0, 40 + 12 * bar), (20, 100 - 10 * bar), (40, 30 + 15 * bar), (60, 40 + 12 * bar)],
        (120, 90)))


def audio_extract():
    return animation("audio_extract", 240, 180, [
        card(0, (96, 90)),
        play_mark(1, (100, 90)),
        layer(2, "note", (0, 0), ellipse(28, 28, PURPLE),
              position=moving((0, [110, 90]), (40, [190, 60]), (60, [190, 60])),
              opacity=moving((0, 0), (15, 100), (50, 100), (60, 0))),
    ])


def merge():
    return animation("merge", 240, 180, [
        layer(0, "left", (0, 0), rect(64, 64, 10, LIGHT),
              position=moving((0, [60, 90]), (30, [104, 90]), (60, [60, 90]))),
        layer(1, "right", (0, 0), rect(64, 64, 10, PURPLE),
              position=moving((0, [180, 90]), (30, [136, 90]), (60, [180, 90]))),
    ])


def video_compress():
    return animation("video_compress", 240, 180, [
        card(0, (120, 90), scale=moving((0, [110, 110]), (30, [70, 70]), (60, [110, 110]))),
        play_mark(1, (124, 90), scale=moving((0, [110, 110]), (30, [70, 70]), (60, [110, 110]))),
        layer(2, "left arrow", (0, 0), triangle(18, PURPLE),
              position=moving((0, [40, 90]), (30, [60, 90]), (60, [40, 90]))),
        layer(3, "right arrow", (0, 0), triangle(18, PURPLE),
              position=moving((0, [200, 90]), (30, [180, 90]), (60, [200, 90])), rotation=still(180)),
    ])


def subtitle_generator():
    line = lambda index, y, start: layer(index, "line%d" % index, (120, y), rect(120, 10, 5, PURPLE),
                                         scale=moving((start, [0, 100]), (start + 20, [100, 100]),
                                                      (50, [100, 100]), (60, [0, 100])))
    return animation("subtitleGenerator", 240, 180, [
        layer(0, "screen", (120, 80), rect(160, 110, 14, PALE)),
        line(1, 110, 0),
        line(2, 126, 10),
    ])


def vocal_remover():
    wave = lambda index, start: layer(index, "wave%d" % index, (120, 84), ellipse(60, 60, LIGHT),
                                      scale=moving((start, [60, 60]), (start + 40, [220, 220])),
                                      opacity=moving((start, 90), (start + 40, 0)))
    return animation("vocal_remover", 240, 180, [
        wave(0, 0),
        wave(1, 20),
        layer(2, "mic", (120, 80), rect(30, 56, 15, PURPLE)),
        layer(3, "stand", (120, 124), rect(6, 24, 3, PURPLE)),
    ])


def noise_remover():
    return animation("noise_remover", 240, 180, bars(
        lambda bar: [(0, [90, 40, 100, 50, 80][bar]), (30, 20), (45, 20), (60, [90, 40, 100, 50, 80][bar])],
        (120, 90), ORANGE))


def ai_analyzing():
    dot = lambda index: layer(index, "dot%d" % index, (50 + 30 * index, 60), ellipse(18, 18, PURPLE),
                              opacity=moving((0, 30), (10 + 10 * index, 100), (30 + 10 * index, 30), (60, 30)),
                              scale=moving((0, [80, 80]), (10 + 10 * index, [120, 120]),
                                           (30 + 10 * index, [80, 80]), (60, [80, 80])))
    return animation("ai_ali", 160, 120, [dot(0), dot(1), dot(2), dot(3)])


SCENES = {
    "video_converter.json": video_converter,
    "audio_converter.json": audio_converter,
    "audio_extract.json": audio_extract,
    "merge.json": merge,
    "video_compress.json": video_compress,
    "subtitleGenerator.json": subtitle_generator,
    "vocal_remover.json": vocal_remover,
    "noise_remover.json": noise_remover,
    "ai_ali.json": ai_analyzing,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "animations")
    os.makedirs(folder, exist_ok=True)
    for name, scene in SCENES.items():
        with open(os.path.join(folder, name), "w") as out:
            json.dump(scene(), out, separators=(",", ":"))
            out.write("\n")


if __name__ == "__main__":
    main()
