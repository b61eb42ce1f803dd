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
from http_fake import FakeHttpServer, ranged_file  # noqa: E402

CLIP_HEADERS = [("Accept-Ranges", "bytes"), ("Content-Type", "video/avi")]


def main():
    clip, command = sys.argv[1], sys.argv[2:]
    with open(clip, "rb") as f:
        data = f.read()
    with FakeHttpServer() as server:
        server.route("/clip.avi", ranged_file(data, CLIP_HEADERS))
        env = dict(os.environ)
        env["VANTIRO_CLIP_URL"] = server.url("/clip.avi")
        sys.exit(subprocess.call(command, env=env))


if __name__ == "__main__":
    main()
