#!/usr/bin/python3
"""The vocal remover and the noise remover in the running application (see
ai_jobs.separation_jobs)."""
import ai_jobs

ai_jobs.separation_jobs("ai_separation_jobs")
