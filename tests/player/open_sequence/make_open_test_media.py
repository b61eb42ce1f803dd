#!/usr/bin/env python3
"""Writes the open-sequence tests' media into a folder (ffmpeg from the system).

clip.avi       320x240, 25 fps, 8 s, MJPEG (ffmpeg's test picture).
truncated.avi  the first 40% of clip.avi.
not_media.avi  a text file with a media file's name.
"""
import os
import subprocess
import sys


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    clip = os.path.join(out, "clip.avi")
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25",
                    "-t", "8", "-c:v", "mjpeg", clip], check=True)
    with open(clip, "rb") as f:
        data = f.read()
    with open(os.path.join(out, "truncated.avi"), "wb") as f:
        f.write(data[: len(data) * 2 // 5])
    with open(os.path.join(out, "not_media.avi"), "w") as f:
        f.write("Only the name of this file says video.\n")


if __name__ == "__main__":
    main()
