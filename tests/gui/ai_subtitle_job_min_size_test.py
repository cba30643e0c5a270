#!/usr/bin/python3
"""The subtitle generator's job at the smallest window, on a screen 700
pixels high (see ai_jobs.subtitle_job)."""
# screen: 1280x700x24
import ai_jobs

ai_jobs.subtitle_job("ai_subtitle_job_min_size")
