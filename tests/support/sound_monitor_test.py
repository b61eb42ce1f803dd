#!/usr/bin/env python3
"""Checks of sound_monitor.py's measurement: a tone reads at its level also where the stream
breaks (a few milliseconds skipped or played twice, as the sound renderer does where it settles
on the clock), and one tone does not read on a channel that carries only the other."""

import array
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sound_monitor as sm  # noqa: E402


def sine(freq, amplitude, start, count):
    return array.array("h", (int(round(amplitude * math.sin(2 * math.pi * freq * (start + i) / sm.RATE)))
                             for i in range(count)))


def broken(freq, amplitude, seconds, at, jump_ms):
    """seconds of a tone whose stream jumps by jump_ms at `at` seconds (back where negative)."""
    count = int(seconds * sm.RATE)
    first = int(at * sm.RATE)
    return sine(freq, amplitude, 0, first) + sine(freq, amplitude, first + jump_ms * sm.RATE // 1000, count - first)


class ToneLevelTest(unittest.TestCase):
    def test_level_of_a_tone_with_and_without_breaks(self):
        cases = [
            # (what, samples, freq, expected amplitude)
            ("steady 440 Hz", sine(440, 4096, 0, 4800), 440, 4096),
            ("steady 1000 Hz", sine(1000, 2048, 0, 4800), 1000, 2048),
            ("440 Hz, 10 ms skipped in the middle", broken(440, 4096, 0.3, 0.13, 10), 440, 4096),
            ("440 Hz, 5 ms played twice", broken(440, 4096, 0.3, 0.04, -5), 440, 4096),
            ("440 Hz, 1 ms skipped, a 200 ms window", broken(440, 4096, 0.2, 0.11, 1), 440, 4096),
            ("1000 Hz on a channel with only 440 Hz", sine(440, 4096, 0, 4800), 1000, 0),
            ("silence", array.array("h", bytes(2 * 4800)), 440, 0),
        ]
        for what, samples, freq, expected in cases:
            with self.subTest(what):
                self.assertAlmostEqual(expected, sm.tone_level(samples, freq), delta=max(expected * 0.01, 5))

    def test_a_whole_window_reads_a_break_as_a_lower_level(self):
        # Why the level is taken per block: over the whole window the two sides of the break cancel.
        samples = broken(440, 4096, 0.3, 0.13, 10)
        self.assertLess(sm.tone(samples, 440), 4096 * 0.5)


if __name__ == "__main__":
    unittest.main()
