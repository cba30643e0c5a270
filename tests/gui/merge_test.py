#!/usr/bin/python3
"""The merge tool's flow at the default window size (see merge_flow.py)."""
import merge_flow

merge_flow.run("merge")
print("PASSED")
