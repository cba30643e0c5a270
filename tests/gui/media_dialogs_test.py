#!/usr/bin/python3
"""The shared media dialogs at the default window size (see media_dialogs.py)."""
import media_dialogs

media_dialogs.run("media_dialogs")
print("PASSED")
