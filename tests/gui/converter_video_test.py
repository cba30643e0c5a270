#!/usr/bin/python3
"""The video converter's flow at the default window size (see
converter_video_flow.py)."""
import converter_video_flow

converter_video_flow.run("converter_video")
print("PASSED")
