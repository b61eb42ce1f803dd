#!/usr/bin/env python3
"""DownloadFile's throughput on loopback against its floor and against curl's.

Serves one 200 MB file from the fake HTTP server on 127.0.0.1 and fetches it into memory
(/dev/shm), in each of five rounds, with:
  - bare_read_loop: the same WinINet request read by a bare InternetReadFile loop with the same
    10,240-byte buffer, one WriteFile per read (the floor: DownloadFile keeps its 10,240-byte
    reads with one progress call each);
  - download_file_bench: DownloadFile into a file, timed inside the program;
  - curl (Debian's), into a file, curl's own total time.
Each copy is checked to be whole and byte for byte the served file. Prints each round's figures,
the medians and the ratios of the medians (DownloadFile's time over the floor's: goal <= 1.1).

Usage (inside the test environment, for wine's prefix and display):
    tools/in-test-env.sh BUILD python3 bench/online/download_throughput.py BUILD [--megabytes N] [--rounds N]
"""

import argparse
import hashlib
import os
import statistics
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "tests", "fakes"))
from http_fake import FakeHttpServer, Response  # noqa: E402


def digest(path):
    h = hashlib.sha1()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def run_wine_program(exe, url, path):
    """Runs one of the bench programs; its figures as a dict, or None when it failed."""
    run = subprocess.run([os.path.join(SOURCE, "tools", "wine", "run.sh"), exe, url, "Z:" + path.replace("/", "\\")],
                         capture_output=True, text=True)
    figures = dict(item.split("=", 1) for item in run.stdout.split() if "=" in item)
    if run.returncode != 0 or "seconds" not in figures:
        print("%s failed: %s %s" % (os.path.basename(exe), run.stdout, run.stderr), file=sys.stderr)
        return None
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--megabytes", type=int, default=200)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    floor_exe = os.path.join(build, "bench", "online", "bare_read_loop.exe")
    ours_exe = os.path.join(build, "bench", "online", "download_file_bench.exe")
    size = args.megabytes * 1000 * 1000
    body = os.urandom(size)
    expected = hashlib.sha1(body).hexdigest()

    times = {"floor": [], "DownloadFile": [], "curl": []}
    reports = set()
    # The copies go to memory where the machine has it: the disk's write-back would time the disk.
    memory = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with FakeHttpServer() as server, tempfile.TemporaryDirectory(dir=memory) as folder:
        server.route("/big.bin", Response(body=body, headers=[("Content-Type", "application/octet-stream")]))
        url = server.url("/big.bin")
        target = os.path.join(folder, "copy.bin")
        # One small fetch first, untimed: the first wine program of a run also starts wine's services.
        server.route("/small.bin", Response(body=body[:100000], headers=[("Content-Type", "application/octet-stream")]))
        run_wine_program(floor_exe, server.url("/small.bin"), target)
        print("file: %d MB from 127.0.0.1, %d rounds" % (args.megabytes, args.rounds))
        for round_number in range(1, args.rounds + 1):
            figures = run_wine_program(floor_exe, url, target)
            if figures is None or digest(target) != expected:
                print("the bare loop did not fetch the file whole", file=sys.stderr)
                return 1
            times["floor"].append(float(figures["seconds"]))

            figures = run_wine_program(ours_exe, url, target)
            if figures is None or digest(target) != expected:
                print("DownloadFile did not fetch the file whole", file=sys.stderr)
                return 1
            times["DownloadFile"].append(float(figures["seconds"]))
            reports.add(figures.get("progress_reports", "?"))

            seconds = subprocess.run(["curl", "--noproxy", "*", "-s", "-o", target, "-w", "%{time_total}", url],
                                     capture_output=True, text=True, check=True).stdout
            if digest(target) != expected:
                print("curl did not fetch the whole file", file=sys.stderr)
                return 1
            times["curl"].append(float(seconds.replace(",", ".")))
            print("round %d: floor %.3f s, DownloadFile %.3f s, curl %.3f s" % (
                round_number, times["floor"][-1], times["DownloadFile"][-1], times["curl"][-1]))

    mb = size / 1e6
    median = {name: statistics.median(values) for name, values in times.items()}
    print("medians:")
    print("  floor (bare InternetReadFile loop, 10,240-byte reads): %.3f s, %.1f MB/s" % (median["floor"], mb / median["floor"]))
    print("  DownloadFile (%s progress reports):%s %.3f s, %.1f MB/s" % (
        "/".join(sorted(reports)), " " * max(0, 20 - len("/".join(sorted(reports)))), median["DownloadFile"],
        mb / median["DownloadFile"]))
    print("  curl:                                                  %.3f s, %.1f MB/s" % (median["curl"], mb / median["curl"]))
    print("ratio DownloadFile time / floor time:  %.2f  (goal <= 1.1)" % (median["DownloadFile"] / median["floor"]))
    print("throughput ratio DownloadFile / curl: %.2f" % (median["curl"] / median["DownloadFile"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
