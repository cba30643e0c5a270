#!/usr/bin/python3
"""The video converter's flow at the smallest window, on a screen 700 pixels
high (see converter_video_flow.py)."""
# screen: 1280x700x24
import converter_video_flow

converter_video_flow.run("converter_video_min_size")
print("PASSED")
