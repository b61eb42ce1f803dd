#!/usr/bin/env python3
"""Checks of the generated video: exactly the size asked for, the same bytes however it is read,
and a Matroska file that a demuxer reads with its duration, decodes and seeks in."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_video as gv  # noqa: E402


class GeneratedVideoTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.frames = gv.make_frames(cls.folder)

    def test_size_and_pieces(self):
        for size in (3 * 2 ** 20, 20000001, 5 * 2 ** 30):
            video = gv.GeneratedVideo(self.frames, size)
            self.assertEqual(size, video.size)
            self.assertEqual(b"", video.read(size, 10))
            self.assertEqual(7, len(video.read(size - 7, 100)))
        video = gv.GeneratedVideo(self.frames, 3 * 2 ** 20)
        whole = video.read(0, video.size)
        self.assertEqual(video.size, len(whole))
        # Pieces that cross the head, the clusters and the index give the same bytes.
        step = 99991
        self.assertEqual(whole, b"".join(video.read(at, step) for at in range(0, video.size, step)))
        self.assertEqual(gv.FRAME_BYTES, len(gv.pad_jpeg(self.frames[0], gv.FRAME_BYTES)))

    def test_a_demuxer_reads_decodes_and_seeks(self):
        video = gv.GeneratedVideo(self.frames, 12 * 2 ** 20)
        path = os.path.join(self.folder, "small.mkv")
        with open(path, "wb") as f:
            f.write(video.read(0, video.size))
        duration = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path],
                                  check=True, capture_output=True, text=True).stdout.strip()
        self.assertAlmostEqual(video.duration_ms / 1000.0, float(duration), places=2)
        for seek in ("0", str(video.duration_ms // 1000 - 2)):
            run = subprocess.run(["ffmpeg", "-v", "error", "-ss", seek, "-i", path, "-frames:v", "5", "-f", "null", "-"],
                                 capture_output=True, text=True)
            self.assertEqual(0, run.returncode, run.stderr)
            self.assertEqual("", run.stderr)


if __name__ == "__main__":
    unittest.main()
