#!/usr/bin/env python3
"""Checks the interface's translation files against its sources.

    check_translations.py LUPDATE LANG_DIR SOURCE_DIR...

lupdate collects the texts of the source folders (as the lumet_lupdate
target does) into a scratch file; then every lang/tv_*.ts must hold exactly
those texts, and every language but English (the source language, whose
texts show as they are) a finished, non-empty translation of each that keeps
the placeholders (%1, %L1, %n) and the markup (<font ...>, <br>) of its
source. Each fault is one line naming the file, the context and the text;
the exit status is 1 when there is any.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_LANGUAGE_FILE = "tv_en.ts"
PLACEHOLDER = re.compile(r"%L?\d+|%n")
MARKUP = re.compile(r"</?[A-Za-z][^>]*>")

Message = collections.namedtuple("Message", "context source kind translations")


def messages(path):
    """The messages of a .ts file, keyed by (context, source)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if translation is None:
                texts = []
            elif message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            found[(name, source)] = Message(name, source, kind, texts)
    return found


def collected_texts(lupdate, source_dirs):
    """What lupdate finds in the sources today."""
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        run = subprocess.run([lupdate, "-locations", "none", *source_dirs, "-extensions", "qml,js,cpp,h",
                              "-ts", fresh], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"lupdate failed ({run.returncode}):\n{run.stdout}{run.stderr}")
        return set(messages(fresh))


def faults_of_translation(message):
    if message.kind in ("obsolete", "vanished"):
        return [f"{message.kind}: no source has this text any more"]
    faults = []
    translated = any(text.strip() for text in message.translations)
    if message.kind == "unfinished":
        faults.append("unfinished" if translated else "not translated")
    elif not translated:
        faults.append("empty translation")
    for text in message.translations:
        if not text.strip():
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(message.source)):
            faults.append(f"placeholders {sorted(PLACEHOLDER.findall(message.source))} of the source"
                          f" are {sorted(PLACEHOLDER.findall(text))} in {text!r}")
        if sorted(MARKUP.findall(text)) != sorted(MARKUP.findall(message.source)):
            faults.append(f"markup {sorted(MARKUP.findall(message.source))} of the source"
                          f" is {sorted(MARKUP.findall(text))} in {text!r}")
    return faults


def check(lang_dir, expected):
    faults = []
    names = sorted(name for name in os.listdir(lang_dir) if name.endswith(".ts"))
    for name in names:
        held = messages(os.path.join(lang_dir, name))
        for context, source in sorted(expected - set(held)):
            faults.append(f"{name}: {context} | {source!r}: missing (build the lumet_lupdate target)")
        for key in sorted(set(held) - expected):
            if held[key].kind not in ("obsolete", "vanished"):
                faults.append(f"{name}: {key[0]} | {key[1]!r}: no source has this text any more"
                              " (build the lumet_lupdate target)")
        for key in sorted(set(held)):
            message = held[key]
            if name == SOURCE_LANGUAGE_FILE and message.kind not in ("obsolete", "vanished") \
                    and not any(message.translations):
                continue
            for fault in faults_of_translation(message):
                faults.append(f"{name}: {message.context} | {message.source!r}: {fault}")
    return names, faults


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    lupdate, lang_dir, source_dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    expected = collected_texts(lupdate, source_dirs)
    if not expected:
        sys.exit("lupdate found no texts in " + " ".join(source_dirs))
    names, faults = check(lang_dir, expected)
    if SOURCE_LANGUAGE_FILE not in names:
        faults.append(f"{SOURCE_LANGUAGE_FILE}: no such file in {lang_dir}")
    for fault in faults:
        print(fault)
    print(f"{len(expected)} texts, {len(names)} files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
