#!/usr/bin/python3
"""A stand-in for lumetd, started under the daemon's name, for what the real
one cannot be made to do. LUMET_STANDIN picks the behaviour:
  silent  says nothing and never quits by itself; ends on SIGTERM (noting
          the time on stdout when started by a test, see studio_gui)
  crash   announces an address, then dies of SIGSEGV
  busy    answers as lumetd does when another one already runs (code 999),
          then says nothing more
  quits   ends at once with status 1 and an error on stderr, before it has
          announced an address (as lumetd does when its database fails)
  late    serves HTTP at once but announces its address only once the file
          "announce" appears in $LUMET_STANDIN_DIR; records each request it
          gets (and the moment of the announcement) in that folder's
          "requests.jsonl"; DELETE /shutdown makes it quit as lumetd does
  mute    announces an address where connections are taken but no request
          is ever answered, as a lumetd that was stopped (SIGSTOP)
"""
import http.server
import json
import os
import signal
import socket
import sys
import threading
import time

mode = os.environ.get("LUMET_STANDIN", "silent")


def event(line):
    sys.stdout.write(json.dumps(line) + "\n")
    sys.stdout.flush()


if mode == "quits":
    print("release mode", flush=True)
    sys.stderr.write("database: unable to open the database file\n")
    sys.exit(1)

if mode == "busy":
    event({"code": 999, "message": "service is running", "route_name": "service", "data": {}})

if mode == "late":
    folder = os.environ["LUMET_STANDIN_DIR"]
    record_lock = threading.Lock()

    def record(entry):
        with record_lock, open(os.path.join(folder, "requests.jsonl"), "a") as f:
            f.write(json.dumps(dict(entry, t=time.time())) + "\n")

    class Handler(http.server.BaseHTTPRequestHandler):
        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            if length:
                self.rfile.read(length)
            record({"method": self.command, "path": self.path})
            body = b'{"code":0,"message":"","data":{}}'
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            if self.command == "DELETE" and self.path == "/shutdown":
                event({"code": 0, "message": "", "route_name": "service_quit", "data": {}})
                os._exit(0)

        do_GET = do_POST = do_DELETE = answer

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("release mode", flush=True)
    trigger = os.path.join(folder, "announce")
    while not os.path.exists(trigger):
        time.sleep(0.05)
    record({"method": "ANNOUNCE", "path": ""})
    event({"code": 0, "message": "", "route_name": "service",
           "data": {"url": f"http://127.0.0.1:{server.server_address[1]}"}})
if mode == "mute":
    # Never accepted: the system completes each connection and keeps what
    # it is sent.
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(128)
    print("release mode", flush=True)
    event({"code": 0, "message": "", "route_name": "service",
           "data": {"url": f"http://127.0.0.1:{listener.getsockname()[1]}"}})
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
