#!/usr/bin/env python3
"""Starts the local media servers, runs the engine's HTTP test program under
wine with their ports in the environment, and passes its exit code on.
Usage: run_http_test.py WINE_RUN TEST_EXE MEDIA_DIR"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import http_media_server  # noqa: E402


def main():
    wine_run, exe, media = sys.argv[1:4]
    a, b, silent = http_media_server.start(media)
    env = dict(os.environ)
    env["VANTIRO_HTTP_A"] = str(a.server_address[1])
    env["VANTIRO_HTTP_B"] = str(b.server_address[1])
    env["VANTIRO_HTTP_SILENT"] = str(silent.port)
    rc = subprocess.call([wine_run, exe] + sys.argv[4:], env=env)
    a.shutdown()
    b.shutdown()
    sys.exit(rc)


if __name__ == "__main__":
    main()
