#!/usr/bin/python3
"""The shared media dialogs over the smallest main window, on a screen 700
pixels high (see media_dialogs.py)."""
# screen: 1280x700x24
import media_dialogs

media_dialogs.run("media_dialogs_min_size")
print("PASSED")
