#!/usr/bin/python3
"""The AI tools reached from the side menu of the running application: a
model is fetched only once its tool is chosen, from the model server the
settings name, and the page shows the download page until the model is
there, then the add page. The speech model's server first answers 404:
"Download failed, please try again" with the reason, and "Download Again"
fetches it once the server has it, the bar telling the percent and the
sizes while it comes. The separation model is fetched and unpacked once, by
the vocal remover, and the noise remover shares it without a second
download."""
import hashlib
import http.server
import io
import os
import threading
import zipfile

import shell
import studio_gui as gui

# Large enough that half of it shows in megabytes.
SPEECH = (b"speech model of the test\n" * 90000)[:2 * 1024 * 1024]
STEMS_PROBE = "2stems/variables/variables.data-00000-of-00001"
STEMS_DATA = b"two stems of the test\n"


def stems_zip():
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        archive.writestr(STEMS_PROBE, STEMS_DATA)
        archive.writestr("2stems/checkpoint", b"model_checkpoint_path: \"model\"\n")
    return buffer.getvalue()


class ModelServer(http.server.ThreadingHTTPServer):
    """Serves the files it is given; 404 for any other path. Counts requests.
    A path in holds sends half its file, then the rest once its event is
    set."""

    def __init__(self):
        self.files = {}
        self.holds = {}
        self.requests = []
        self.lock = threading.Lock()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                with server.lock:
                    server.requests.append(self.path)
                    body = server.files.get(self.path)
                    hold = server.holds.get(self.path)
                if body is None:
                    self.send_error(404)
                    return
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if hold is not None:
                    self.wfile.write(body[:len(body) // 2])
                    hold.wait(120)
                    body = body[len(body) // 2:]
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        super().__init__(("127.0.0.1", 0), Handler)

    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}"

    def count(self, path):
        with self.lock:
            return self.requests.count(path)


def md5(data):
    return hashlib.md5(data).hexdigest()


def page_shows(tool, text, timeout=60):
    """The tool's page (the panel named after it) shows this text."""
    return shell.find("label", text, root=shell.find("panel", tool), timeout=timeout)


server = ModelServer()
threading.Thread(target=server.serve_forever, daemon=True).start()
archive = stems_zip()

with gui.Studio("ai_pages") as app:
    config = os.path.join(app.support, "config")
    os.makedirs(config)
    with open(os.path.join(config, "config.ini"), "w") as f:
        f.write("[ai_model]\n"
                f"server={server.url()}\n"
                f"text_md5={md5(SPEECH)}\n"
                f"vocal_md5={md5(STEMS_DATA)}\n"
                f"vocal_zip_md5={md5(archive)}\n")
    models = os.path.join(app.support, "model")

    app.start()
    app.wait_window()
    app.wait_daemon_url()
    # Nothing is fetched before a tool is chosen.
    assert server.requests == [], server.requests

    # The speech model: the server has none yet.
    shell.choose("Subtitle Generator")
    shell.wait_page("Subtitle Generator")
    page_shows("Subtitle Generator", "Automatically identifying vocals and generating subtitles by AI analysis...")
    page_shows("Subtitle Generator", "Download failed, please try again")
    page_shows("Subtitle Generator", "The server answered 404.")
    assert server.count("/ortam/model/ggml-base.bin") == 1, server.requests
    app.screenshot("subtitle_download_failed.png")

    # Held half-way: the bar tells how far it is.
    server.files["/ortam/model/ggml-base.bin"] = SPEECH
    release = threading.Event()
    server.holds["/ortam/model/ggml-base.bin"] = release
    panel = shell.find("panel", "Subtitle Generator")
    shell.press("Download Again", root=panel)
    bar = shell.find("progress bar", "Download progress", root=panel)
    gui.wait_until(lambda: bar.description == "50%", 20, "half the model told")
    page_shows("Subtitle Generator", "1.0 MB / 2.0 MB")
    app.screenshot("subtitle_downloading.png")
    release.set()
    page_shows("Subtitle Generator", "Add or drag the file here to start generating")
    with open(os.path.join(models, "ggml-base.bin"), "rb") as f:
        assert f.read() == SPEECH
    app.screenshot("subtitle_add.png")

    # The separation model: fetched and unpacked by the vocal remover.
    server.files["/ortam/model/2stems.zip"] = archive
    shell.choose("Vocal Remover")
    shell.wait_page("Vocal Remover")
    page_shows("Vocal Remover", "Add or drag a file here to start removing")
    with open(os.path.join(models, STEMS_PROBE), "rb") as f:
        assert f.read() == STEMS_DATA
    app.screenshot("vocal_add.png")

    # The noise remover finds the shared model: its add page, no download.
    shell.choose("Noise Remover")
    shell.wait_page("Noise Remover")
    page_shows("Noise Remover", "Add or drag a file here to start removing")
    app.screenshot("noise_add.png")
    assert server.count("/ortam/model/2stems.zip") == 1, server.requests
    assert server.count("/ortam/model/ggml-base.bin") == 2, server.requests

    app.terminate()
    assert app.wait_exit(60) == 0
    # Nothing of the pages reads what the exit already took down.
    assert app.qml_warnings() == [], app.qml_warnings()
server.shutdown()
print("PASSED")
