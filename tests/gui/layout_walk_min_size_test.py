#!/usr/bin/python3
"""Every page, dialog and menu in the ten languages at the window's minimum
size, on a screen 700 pixels high (see layout_walk)."""
# screen: 1280x700x24
import layout_walk

layout_walk.run("layout_walk_min_size")
