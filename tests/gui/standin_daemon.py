#!/usr/bin/python3
"""A stand-in for lumetd, started under the daemon's name, for what the real
one cannot be made to do. LUMET_STANDIN picks the behaviour:
  silent  says nothing and never quits by itself; ends on SIGTERM (noting
          the time on stdout when started by a test, see studio_gui)
  crash   announces an address, then dies of SIGSEGV
"""
import os
import signal
import sys
import time

mode = os.environ.get("LUMET_STANDIN", "silent")
if mode == "crash":
    print('{"code":0,"message":"Success","route_name":"service","data":{"url":"http://127.0.0.1:9"}}',
          flush=True)
    signal.signal(signal.SIGSEGV, signal.SIG_DFL)
    os.kill(os.getpid(), signal.SIGSEGV)
    time.sleep(60)
    sys.exit(1)


def on_term(signum, frame):
    record = os.environ.get("LUMET_STANDIN_RECORD")
    if record:
        with open(record, "w") as f:
            f.write(str(time.clock_gettime(time.CLOCK_BOOTTIME)))
    sys.exit(0)


signal.signal(signal.SIGTERM, on_term)
if not sys.argv[1:]:        # started by a test, not by the application
    print("ready", flush=True)
while True:
    signal.pause()
