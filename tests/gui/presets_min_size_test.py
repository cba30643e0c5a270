#!/usr/bin/python3
"""The preset dialogs' flow at the smallest window, on a screen 700 pixels
high (see presets_flow.py)."""
# screen: 1280x700x24
import presets_flow

presets_flow.run("presets_min_size")
print("PASSED")
