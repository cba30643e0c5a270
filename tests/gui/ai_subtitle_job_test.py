#!/usr/bin/python3
"""The subtitle generator's job in the running application (see
ai_jobs.subtitle_job)."""
import ai_jobs

ai_jobs.subtitle_job("ai_subtitle_job")
