#!/usr/bin/python3
"""The merge tool's flow at the smallest window, on a screen 700 pixels high
(see merge_flow.py)."""
# screen: 1280x700x24
import merge_flow

merge_flow.run("merge_min_size")
print("PASSED")
