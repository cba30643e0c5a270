#!/usr/bin/python3
"""Every page, dialog and menu in the ten languages at the window's default
size: every text whole, nothing overlapping, nothing out of its window
(see layout_walk)."""
import layout_walk

layout_walk.run("layout_walk")
