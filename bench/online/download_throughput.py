#!/usr/bin/env python3
"""DownloadFile's throughput on loopback against curl's, from one run.

Serves one 200 MB file from the fake HTTP server on 127.0.0.1, fetches it once with the
download_file_bench program under wine (DownloadFile into a file, timed inside the program) and
once with curl (into a file, curl's own total time), checks that both copies are whole, and
prints both throughputs and their ratio.

Usage (inside the test environment, for wine's prefix and display):
    tools/in-test-env.sh BUILD python3 bench/online/download_throughput.py BUILD [--megabytes N]
"""

import argparse
import os
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "tests", "fakes"))
from http_fake import FakeHttpServer, Response  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--megabytes", type=int, default=200)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    exe = os.path.join(build, "bench", "online", "download_file_bench.exe")
    size = args.megabytes * 1000 * 1000
    body = os.urandom(size)

    with FakeHttpServer() as server, tempfile.TemporaryDirectory() as folder:
        server.route("/big.bin", Response(body=body, headers=[("Content-Type", "application/octet-stream")]))
        url = server.url("/big.bin")

        ours = os.path.join(folder, "ours.bin")
        run = subprocess.run([os.path.join(SOURCE, "tools", "wine", "run.sh"), exe, url, "Z:" + ours.replace("/", "\\")],
                             capture_output=True, text=True)
        figures = dict(item.split("=", 1) for item in run.stdout.split())
        if run.returncode != 0 or os.path.getsize(ours) != size:
            print("DownloadFile failed:", run.stdout, run.stderr, file=sys.stderr)
            return 1
        ours_seconds = float(figures["seconds"])

        theirs = os.path.join(folder, "curl.bin")
        seconds = subprocess.run(["curl", "--noproxy", "*", "-s", "-o", theirs, "-w", "%{time_total}", url],
                                 capture_output=True, text=True, check=True).stdout
        if os.path.getsize(theirs) != size:
            print("curl did not fetch the whole file", file=sys.stderr)
            return 1
        curl_seconds = float(seconds.replace(",", "."))

    mb = size / 1e6
    print("file: %d MB from 127.0.0.1, one run each" % args.megabytes)
    print("DownloadFile: %.3f s, %.1f MB/s (%s progress reports)" % (ours_seconds, mb / ours_seconds,
                                                                     figures.get("progress_reports", "?")))
    print("curl:         %.3f s, %.1f MB/s" % (curl_seconds, mb / curl_seconds))
    print("throughput ratio DownloadFile/curl: %.2f" % (curl_seconds / ours_seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
