"""Local HTTP servers for the engine's network tests (127.0.0.x only).

Server "A" (the host being played) serves the media folder:
  /clip.avi          Range requests answered with 206; only with the cookie FTN5K=secret, else 403
  /norange/clip.avi  the same file, always whole (200), also only with the cookie
  /long.avi          long.avi, like /clip.avi
  /same/clip.avi     302 to /clip.avi on the same host
  /other/clip.avi    302 to server B's /clip.avi
  /cut/dense.avi     dense.avi as announced, but a body that starts past 55% of the file and
                     does not reach its end breaks off there: the connection closes (the
                     head and the index at the end still read, the middle cut mid-playback)
  /stall/dense.avi   the same, but such a body never comes: the connection stays open and silent
Server "B" (another host) serves /clip.avi with Range, without asking for a cookie.
Both record every request; A answers /__log with the record (one line per
request: server, path, Cookie header, Range header) and /__reset clears it.
A third socket accepts connections and never answers.
"""
import os
import socket
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

REQUIRED_COOKIE = ("FTN5K", "secret")


class Record:
    def __init__(self):
        self.lock = threading.Lock()
        self.lines = []

    def add(self, line):
        with self.lock:
            self.lines.append(line)

    def text(self):
        with self.lock:
            return "".join(l + "\n" for l in self.lines)

    def clear(self):
        with self.lock:
            self.lines.clear()


def has_cookie(header):
    for part in (header or "").split(";"):
        name, _, value = part.strip().partition("=")
        if (name, value) == REQUIRED_COOKIE:
            return True
    return False


def make_handler(tag, media, record, other_base):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def reply(self, status, body=b"", headers=()):
            self.send_response(status)
            for k, v in headers:
                self.send_header(k, v)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def serve_broken(self, name, stall):
            with open(os.path.join(media, name), "rb") as f:
                data = f.read()
            cut = len(data) * 55 // 100
            start, end = 0, len(data) - 1
            rng = self.headers.get("Range")
            if rng and rng.startswith("bytes="):
                first, _, last = rng[6:].partition("-")
                start = int(first)
                end = min(int(last), len(data) - 1) if last else len(data) - 1
            if start < cut or end == len(data) - 1:
                return self.serve_file(name, True)
            self.send_response(206)
            self.send_header("Content-Range", f"bytes {start}-{end}/{len(data)}")
            self.send_header("Content-Type", "video/avi")
            self.send_header("Content-Length", str(end - start + 1))
            self.end_headers()
            self.wfile.flush()
            if stall:
                # Silent until the reader gives up and closes.
                self.connection.settimeout(60)
                try:
                    self.connection.recv(1)
                except OSError:
                    pass
            self.close_connection = True

        def serve_file(self, name, ranged):
            with open(os.path.join(media, name), "rb") as f:
                data = f.read()
            rng = self.headers.get("Range")
            if ranged and rng and rng.startswith("bytes="):
                first, _, last = rng[6:].partition("-")
                start = int(first)
                end = min(int(last), len(data) - 1) if last else len(data) - 1
                if start >= len(data):
                    return self.reply(416, headers=[("Content-Range", f"bytes */{len(data)}")])
                return self.reply(206, data[start:end + 1],
                                  [("Content-Range", f"bytes {start}-{end}/{len(data)}"),
                                   ("Accept-Ranges", "bytes"), ("Content-Type", "video/avi")])
            return self.reply(200, data, [("Content-Type", "video/avi")])

        def do_GET(self):
            path = self.path
            if path == "/__log":
                return self.reply(200, record.text().encode())
            if path == "/__reset":
                record.clear()
                return self.reply(200)
            cookie = self.headers.get("Cookie")
            record.add(f"{tag} {path} cookie={cookie or '-'} range={self.headers.get('Range') or '-'}")
            if tag == "B":
                if path == "/clip.avi":
                    return self.serve_file("clip.avi", True)
                return self.reply(404)
            if path == "/same/clip.avi":
                return self.reply(302, headers=[("Location", "/clip.avi")])
            if path == "/other/clip.avi":
                return self.reply(302, headers=[("Location", other_base + "/clip.avi")])
            if path in ("/cut/dense.avi", "/stall/dense.avi"):
                return self.serve_broken("dense.avi", path.startswith("/stall/"))
            if path in ("/clip.avi", "/norange/clip.avi", "/long.avi"):
                if not has_cookie(cookie):
                    return self.reply(403, b"no cookie")
                return self.serve_file(path.rsplit("/", 1)[1], path != "/norange/clip.avi")
            return self.reply(404)

    return Handler


class SilentServer:
    """Accepts connections and keeps them open without a word."""

    def __init__(self, host):
        self.sock = socket.socket()
        self.sock.bind((host, 0))
        self.sock.listen(16)
        self.port = self.sock.getsockname()[1]
        self.held = []
        threading.Thread(target=self.run, daemon=True).start()

    def run(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            self.held.append(conn)


def start(media):
    record = Record()
    b = ThreadingHTTPServer(("127.0.0.2", 0), make_handler("B", media, record, ""))
    b_base = f"http://127.0.0.2:{b.server_address[1]}"
    a = ThreadingHTTPServer(("127.0.0.1", 0), make_handler("A", media, record, b_base))
    for server in (a, b):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    silent = SilentServer("127.0.0.1")
    return a, b, silent
