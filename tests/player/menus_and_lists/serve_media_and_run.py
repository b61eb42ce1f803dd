#!/usr/bin/env python3
"""Serves a media folder over HTTP on 127.0.0.1 (Range requests answered with 206) while a test
program runs under wine; the program finds the address in VANTIRO_MEDIA_URL.
Usage: serve_media_and_run.py MEDIA_DIR WINE_RUN TEST_EXE [args...]"""
import os
import re
import subprocess
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def handler_for(folder):
    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            path = os.path.join(folder, os.path.basename(self.path.split("?")[0]))
            if not os.path.isfile(path):
                self.send_error(404)
                return
            data = open(path, "rb").read()
            first, last = 0, len(data) - 1
            m = re.match(r"bytes=(\d*)-(\d*)$", self.headers.get("Range", ""))
            if m and (m.group(1) or m.group(2)):
                if m.group(1):
                    first = int(m.group(1))
                    last = min(int(m.group(2)), last) if m.group(2) else last
                else:
                    first = max(0, len(data) - int(m.group(2)))
                self.send_response(206)
                self.send_header("Content-Range", f"bytes {first}-{last}/{len(data)}")
            else:
                self.send_response(200)
            body = data[first:last + 1]
            self.send_header("Content-Type", "video/avi")
            self.send_header("Accept-Ranges", "bytes")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass

    return Handler


def main():
    folder, wine_run, exe = sys.argv[1:4]
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler_for(folder))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    env = dict(os.environ)
    env["VANTIRO_MEDIA_URL"] = f"http://127.0.0.1:{server.server_address[1]}/"
    rc = subprocess.call([wine_run, exe] + sys.argv[4:], env=env)
    server.shutdown()
    sys.exit(rc)


if __name__ == "__main__":
    main()
