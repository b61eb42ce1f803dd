#!/usr/bin/env python3
"""Serves the test clip over HTTP while a test program runs, and passes its exit code on.

Usage: run_with_media_server.py MEDIA_DIR COMMAND...

/clip.avi is answered (with Range requests) only when the request carries the cookie FTN5K, the
one the player sends as engine setting 1105; without it the answer is 403. /cookies lists the
Cookie header of every request for /clip.avi, one per line ("-" for none). /cut/clip.avi and
/stall/clip.avi serve the same clip, but a body that starts past its middle (past the probe a
splitter reads there when it opens) and does not reach the end breaks off: /cut sends no byte of
it and closes, /stall sends its headers and then stays silent. The port goes to the
program as VANTIRO_MEDIA_HTTP_PORT; a port where nothing listens as VANTIRO_CLOSED_PORT.
"""
import os
import socket
import subprocess
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fakes"))
from http_fake import FakeHttpServer, Response, ranged_file  # noqa: E402


CLIP_HEADERS = [("Accept-Ranges", "bytes"), ("Content-Type", "video/avi")]


def clip_answer(data, seen, lock):
    whole = ranged_file(data, CLIP_HEADERS)

    def answer(request):
        with lock:
            seen.append(request.header("Cookie") or "-")
        if "FTN5K" not in request.cookies():
            return Response(403, b"no cookie")
        return whole(request)
    return answer


def broken_answer(data, stall):
    whole = clip_answer(data, [], threading.Lock())
    cut = len(data) // 2 + 4096

    def answer(request):
        wanted = request.header("Range") or ""
        if "FTN5K" in request.cookies() and wanted.startswith("bytes="):
            first, _, last = wanted[6:].partition("-")
            start = int(first or 0)
            end = min(int(last), len(data) - 1) if last else len(data) - 1
            if cut <= start and end < len(data) - 1:
                head = ("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes %d-%d/%d\r\n"
                        "Content-Length: %d\r\nContent-Type: video/avi\r\n\r\n"
                        % (start, end, len(data), end - start + 1)).encode("latin-1")
                return Response(raw=head, keep_alive=stall)
        return whole(request)
    return answer


def closed_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def main():
    media, command = sys.argv[1], sys.argv[2:]
    with open(os.path.join(media, "clip.avi"), "rb") as f:
        data = f.read()
    seen, lock = [], threading.Lock()
    with FakeHttpServer() as server:
        server.route("/clip.avi", clip_answer(data, seen, lock))
        server.route("/cut/clip.avi", broken_answer(data, False))
        server.route("/stall/clip.avi", broken_answer(data, True))
        server.route("/cookies", lambda request: Response(200, "".join(c + "\n" for c in list(seen))))
        env = dict(os.environ)
        env["VANTIRO_MEDIA_HTTP_PORT"] = str(server.port)
        env["VANTIRO_CLOSED_PORT"] = str(closed_port())
        sys.exit(subprocess.call(command, env=env))


if __name__ == "__main__":
    main()
