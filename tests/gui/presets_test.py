#!/usr/bin/python3
"""The preset dialogs' flow at the default window size (see presets_flow.py)."""
import presets_flow

presets_flow.run("presets")
print("PASSED")
