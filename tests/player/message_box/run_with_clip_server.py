#!/usr/bin/env python3
"""Serves a clip over HTTP, to any request and with Range requests, while a test program runs, and
passes its exit code on. The player plays it from the open-URL window and its download button
saves it; the address goes to the program as VANTIRO_CLIP_URL.

Usage: run_with_clip_server.py CLIP COMMAND...
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fakes"))
from http_fake import FakeHttpServer, Response  # noqa: E402


def clip_answer(data):
    def answer(request):
        wanted = request.header("Range") or ""
        if wanted.startswith("bytes="):
            first, _, last = wanted[6:].partition("-")
            start = int(first or 0)
            end = min(int(last), len(data) - 1) if last else len(data) - 1
            if start >= len(data):
                return Response(416, headers=[("Content-Range", "bytes */%d" % len(data))])
            return Response(206, data[start:end + 1],
                            headers=[("Content-Range", "bytes %d-%d/%d" % (start, end, len(data))),
                                     ("Accept-Ranges", "bytes"), ("Content-Type", "video/avi")])
        return Response(200, data, headers=[("Accept-Ranges", "bytes"), ("Content-Type", "video/avi")])
    return answer


def main():
    clip, command = sys.argv[1], sys.argv[2:]
    with open(clip, "rb") as f:
        data = f.read()
    with FakeHttpServer() as server:
        server.route("/clip.avi", clip_answer(data))
        env = dict(os.environ)
        env["VANTIRO_CLIP_URL"] = server.url("/clip.avi")
        sys.exit(subprocess.call(command, env=env))


if __name__ == "__main__":
    main()
