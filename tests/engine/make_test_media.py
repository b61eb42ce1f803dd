#!/usr/bin/env python3
"""Writes the engine tests' media into a folder (ffmpeg from the system).

clip.avi       320x240, 25 fps, 3 s, MJPEG with a PCM sound track. The top 192
               rows are four coloured quadrants (red, green / blue, yellow); the
               bottom 48 rows show the frame number in binary as eight blocks
               of 40 pixels (white = 1, most significant first).
stereo.avi     like clip.avi but 20 s long, its stereo sound a 440 Hz tone on the left and a
               1000 Hz tone on the right.
letterbox.avi  320x240, 1 s: black bars of 40 rows above and below a picture
               whose left half is red and right half green.
long.avi       like clip.avi but 12 s long (frame numbers up to 299, shown modulo 256),
               big enough to be read over HTTP in several blocks.
dense.avi      like clip.avi but 8 s long with noise over the quadrants, about 40 KB a
               frame: big enough that the network tests can break its body in the middle.
truncated.avi  the first 40% of clip.avi.
not_media.avi  a text file.
With --large: big.avi, 1280x720, 25 fps, 10 s, the same layout scaled up, and big1080.avi,
               the same at 1920x1080.
"""
import os
import random
import subprocess
import sys

RED, GREEN, BLUE, YELLOW = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def run_row(segments):
    """segments: [(width, colour)] -> one row of rgb24 bytes."""
    return b"".join(bytes(c) * w for w, c in segments)


def quadrant_frame(width, height, number):
    top = height * 4 // 5
    half_w, half_h = width // 2, top // 2
    upper = run_row([(half_w, RED), (width - half_w, GREEN)])
    lower = run_row([(half_w, BLUE), (width - half_w, YELLOW)])
    block = width // 8
    bits = run_row([(block if k < 7 else width - 7 * block, WHITE if ((number % 256) >> (7 - k)) & 1 else BLACK)
                    for k in range(8)])
    return upper * half_h + lower * (top - half_h) + bits * (height - top)


def dense_frame(width, height, number):
    """quadrant_frame with every colour byte of the top part jittered (hard to compress)."""
    frame = bytearray(quadrant_frame(width, height, number))
    top = width * (height * 4 // 5) * 3
    noise = random.Random(number).randbytes(top)
    for i in range(top):
        frame[i] = (frame[i] & 0xC0) | (noise[i] & 0x3F)
    return bytes(frame)


def letterbox_frame(width, height, _number):
    bar = run_row([(width, BLACK)])
    middle = run_row([(width // 2, RED), (width - width // 2, GREEN)])
    return bar * 40 + middle * (height - 80) + bar * 40


def encode(path, width, height, fps, frames, make_frame, with_sound, quality):
    cmd = ["ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24",
           "-s", f"{width}x{height}", "-r", str(fps), "-i", "-"]
    if with_sound:
        cmd += ["-f", "lavfi", "-i", f"sine=frequency=440:sample_rate=22050:duration={frames / fps}"]
    cmd += ["-c:v", "mjpeg", "-q:v", str(quality), "-pix_fmt", "yuvj420p"]
    if with_sound:
        cmd += ["-c:a", "pcm_s16le", "-shortest"]
    cmd += [path]
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    for n in range(frames):
        p.stdin.write(make_frame(width, height, n))
    p.stdin.close()
    if p.wait() != 0:
        sys.exit(f"ffmpeg failed for {path}")


def encode_stereo(path, seconds):
    """quadrant_frame pictures with a different tone on each side of the sound."""
    width, height, fps = 320, 240, 25
    cmd = ["ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24",
           "-s", f"{width}x{height}", "-r", str(fps), "-i", "-",
           "-f", "lavfi", "-i", f"sine=frequency=440:sample_rate=44100:duration={seconds}",
           "-f", "lavfi", "-i", f"sine=frequency=1000:sample_rate=44100:duration={seconds}",
           "-filter_complex", "[1:a][2:a]join=inputs=2:channel_layout=stereo[a]",
           "-map", "0:v", "-map", "[a]", "-c:v", "mjpeg", "-q:v", "2", "-pix_fmt", "yuvj420p",
           "-c:a", "pcm_s16le", "-shortest", path]
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    for n in range(seconds * fps):
        p.stdin.write(quadrant_frame(width, height, n))
    p.stdin.close()
    if p.wait() != 0:
        sys.exit(f"ffmpeg failed for {path}")


def main():
    args = sys.argv[1:]
    large = "--large" in args
    args = [a for a in args if a != "--large"]
    out = args[0]
    os.makedirs(out, exist_ok=True)
    if large:
        encode(os.path.join(out, "big.avi"), 1280, 720, 25, 250, quadrant_frame, False, 5)
        encode(os.path.join(out, "big1080.avi"), 1920, 1080, 25, 250, quadrant_frame, False, 5)
        return
    clip = os.path.join(out, "clip.avi")
    encode(clip, 320, 240, 25, 75, quadrant_frame, True, 2)
    encode(os.path.join(out, "long.avi"), 320, 240, 25, 300, quadrant_frame, False, 1)
    encode_stereo(os.path.join(out, "stereo.avi"), 20)
    encode(os.path.join(out, "dense.avi"), 320, 240, 25, 200, dense_frame, False, 2)
    encode(os.path.join(out, "letterbox.avi"), 320, 240, 25, 25, letterbox_frame, False, 2)
    with open(clip, "rb") as f:
        data = f.read()
    with open(os.path.join(out, "truncated.avi"), "wb") as f:
        f.write(data[: len(data) * 2 // 5])
    with open(os.path.join(out, "not_media.avi"), "w") as f:
        f.write("This file only looks like a video by its name.\n")


if __name__ == "__main__":
    main()
