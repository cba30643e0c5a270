#!/usr/bin/env python3
"""Makes the AI model files of the project's own tools: "ggml-base.bin" for
the speech-to-text tool and the separation model's folder "2stems". The
tools only need the files to be there (the recogniser uses the system's
English model, the separator reads no model); the contents are fixed bytes,
so their digests are known ahead and the archive is the same on every
build (stored, fixed dates).

    make_models.py OUTDIR             what a model server hands out:
                                      OUTDIR/ortam/model/{ggml-base.bin,2stems.zip}
                                      and their digests in OUTDIR/digests.txt
    make_models.py --unpacked OUTDIR  the model folder as the program ships it:
                                      OUTDIR/ggml-base.bin and OUTDIR/2stems/..."""
import hashlib
import os
import random
import sys
import zipfile


def block(seed, size):
    return random.Random(seed).randbytes(size)


SPEECH = ("ggml-base.bin", block("speech", 600 * 1024))
MEMBERS = [
    ("2stems/", b""),
    ("2stems/checkpoint", b"model_checkpoint_path: \"model\"\n"),
    ("2stems/variables/", b""),
    ("2stems/variables/variables.index", block("index", 4096)),
    ("2stems/variables/variables.data-00000-of-00001", block("separation", 500 * 1024)),
]


def write(path, data):
    """Written whole or not at all: a build stopped half-way leaves no
    short model for the next one to ship."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def unpacked(out):
    write(os.path.join(out, SPEECH[0]), SPEECH[1])
    for name, data in MEMBERS:
        if not name.endswith("/"):
            write(os.path.join(out, name), data)


def served(root):
    out = os.path.join(root, "ortam", "model")
    os.makedirs(out, exist_ok=True)
    write(os.path.join(out, SPEECH[0]), SPEECH[1])
    tmp = os.path.join(out, "2stems.zip.tmp")
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_STORED) as archive:
        for name, data in MEMBERS:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.external_attr = (0o40755 if name.endswith("/") else 0o100644) << 16
            archive.writestr(info, data)
    os.replace(tmp, os.path.join(out, "2stems.zip"))
    digests = {
        "text_md5": hashlib.md5(SPEECH[1]).hexdigest(),
        "vocal_md5": hashlib.md5(dict(MEMBERS)["2stems/variables/variables.data-00000-of-00001"]).hexdigest(),
        "vocal_zip_md5": hashlib.md5(open(os.path.join(out, "2stems.zip"), "rb").read()).hexdigest(),
    }
    with open(os.path.join(root, "digests.txt"), "w") as f:
        for key, value in digests.items():
            f.write(f"{key}={value}\n")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--unpacked":
        unpacked(sys.argv[2])
    elif len(sys.argv) == 2:
        served(sys.argv[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
