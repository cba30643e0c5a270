#!/usr/bin/python3
"""The vocal remover at the smallest window, on a screen 700 pixels high
(see ai_jobs.separation_jobs). The noise remover's pages are the same
entry and result pages with one track and one export button fewer: the
vocal remover's, checked here whole in the window, are the larger case, and
the default size runs the noise remover's job."""
# screen: 1280x700x24
import ai_jobs

ai_jobs.separation_jobs("ai_separation_jobs_min_size", noise=False)
