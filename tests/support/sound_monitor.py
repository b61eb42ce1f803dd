"""Measures what is played into the test run's PulseAudio null sink, for test programs under wine.

parec records the sink's monitor ($VANTIRO_SOUND_MONITOR, set by tools/in-test-env.sh) without a
break, 16-bit stereo at 16 kHz. A test program connects to 127.0.0.1 on the monitor's port and
sends one line per measurement:

    measure MS F1 F2

The monitor takes the MS milliseconds recorded from the moment the line arrived and answers one
line of six numbers: the RMS level of the left and the right channel, then the amplitude of the
tone F1 Hz on the left and on the right, then of F2 Hz on the left and on the right (all in
sample units, full scale 32768).

A tone's amplitude is the median of its amplitudes in the window's blocks of 50 ms: the sound
renderer skips or repeats a few milliseconds where it settles on the clock (just after playback
starts, and when the machine is busy), and over a whole window the two sides of such a break
partly cancel, so one break would read as a much lower level of the tone.

As a wrapper: sound_monitor.py COMMAND... starts the monitor, runs COMMAND with the port in
VANTIRO_SOUND_PORT and passes its exit code on.
"""
import array
import math
import os
import socket
import subprocess
import sys
import threading
import time

RATE = 16000


class Monitor:
    def __init__(self, source):
        self.lock = threading.Condition()
        self.base = 0                   # the number of the first frame kept
        self.frames = array.array("h")  # interleaved left, right
        self.parec = subprocess.Popen(
            ["parec", "-d", source, "--format=s16le", "--rate=%d" % RATE, "--channels=2",
             "--latency-msec=20", "--raw"], stdout=subprocess.PIPE)
        threading.Thread(target=self._record, daemon=True).start()

    def _record(self):
        while True:
            chunk = self.parec.stdout.read(640)
            if not chunk:
                with self.lock:
                    self.lock.notify_all()
                return
            samples = array.array("h")
            samples.frombytes(chunk[: len(chunk) // 4 * 4])
            with self.lock:
                self.frames.extend(samples)
                if len(self.frames) > 2 * RATE * 60:  # a minute is more than any measurement
                    drop = len(self.frames) // 4 * 2
                    del self.frames[:drop]
                    self.base += drop // 2
                self.lock.notify_all()

    def now(self):
        """The number of the next frame to arrive."""
        with self.lock:
            return self.base + len(self.frames) // 2

    def take(self, first, count, limit_s):
        """Frames [first, first + count) as interleaved samples, waiting up to limit_s seconds."""
        deadline = time.monotonic() + limit_s
        with self.lock:
            while self.base + len(self.frames) // 2 < first + count and self.parec.poll() is None:
                left = deadline - time.monotonic()
                if left <= 0:
                    break
                self.lock.wait(left)
            at = max(0, first - self.base)
            return self.frames[2 * at: 2 * (at + count)]

    def stop(self):
        self.parec.terminate()
        self.parec.wait()


def tone(samples, freq):
    """Amplitude of the sine of freq Hz in samples (Goertzel)."""
    n = len(samples)
    if n == 0:
        return 0.0
    k = 2 * math.cos(2 * math.pi * freq / RATE)
    s1 = s2 = 0.0
    for x in samples:
        s1, s2 = x + k * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - k * s1 * s2
    return 2 * math.sqrt(max(power, 0.0)) / n


BLOCK = RATE // 20  # 50 ms: a whole number of periods of 440 Hz and of 1000 Hz


def tone_level(samples, freq):
    """Amplitude of the sine of freq Hz in samples: the median over blocks of BLOCK samples."""
    blocks = len(samples) // BLOCK
    if blocks < 2:
        return tone(samples, freq)
    amplitudes = sorted(tone(samples[i * BLOCK: (i + 1) * BLOCK], freq) for i in range(blocks))
    middle = blocks // 2
    return amplitudes[middle] if blocks % 2 else (amplitudes[middle - 1] + amplitudes[middle]) / 2


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples)) if samples else 0.0


def serve(monitor, sock):
    def answer(conn):
        with conn, conn.makefile("rw") as f:
            for line in f:
                parts = line.split()
                if len(parts) != 4 or parts[0] != "measure":
                    f.write("error\n")
                    f.flush()
                    continue
                ms, f1, f2 = int(parts[1]), float(parts[2]), float(parts[3])
                part = monitor.take(monitor.now(), RATE * ms // 1000, ms / 1000 + 5)
                left, right = part[0::2], part[1::2]
                values = [rms(left), rms(right), tone_level(left, f1), tone_level(right, f1), tone_level(left, f2),
                          tone_level(right, f2)]
                f.write(" ".join("%.1f" % v for v in values) + "\n")
                f.flush()

    while True:
        try:
            conn, _ = sock.accept()
        except OSError:
            return
        threading.Thread(target=answer, args=(conn,), daemon=True).start()


def main():
    source = os.environ.get("VANTIRO_SOUND_MONITOR")
    if not source:
        sys.exit("sound_monitor: VANTIRO_SOUND_MONITOR is not set (run inside tools/in-test-env.sh)")
    monitor = Monitor(source)
    sock = socket.socket()
    sock.bind(("127.0.0.1", 0))
    sock.listen(8)
    threading.Thread(target=serve, args=(monitor, sock), daemon=True).start()
    env = dict(os.environ)
    env["VANTIRO_SOUND_PORT"] = str(sock.getsockname()[1])
    rc = subprocess.call(sys.argv[1:], env=env)
    sock.close()
    monitor.stop()
    sys.exit(rc)


if __name__ == "__main__":
    main()
