#!/usr/bin/env python3
"""A video of any size that is never stored: a Matroska file of MJPEG frames, every frame padded
to one size, so that each byte's place follows from arithmetic and any byte range is made when it
is asked for.

Layout: EBML header, Segment (SeekHead, Info with the duration, one video track "V_MJPEG"),
clusters of one second each (the cluster's time code and 25 key frames as SimpleBlocks), Cues
with one point per cluster, and a Void element that makes the file exactly the size asked for.
The frames come from a short generated clip (ffmpeg testsrc) and repeat; each one carries its
padding in JPEG comment segments, which decoders pass over.

    video = GeneratedVideo(frames, size=5 * 2**30)
    video.size, video.duration_ms, video.read(offset, length)
    generated_video.py check FILE_SIZE OUT   writes a small one to OUT, for trying a player on it
"""

import os
import struct
import subprocess
import sys
import threading

FPS = 25
FRAME_BYTES = 65536          # every frame, padded (about 13 Mbit/s at 25 frames a second)
WIDTH, HEIGHT = 320, 240
TIME_SCALE_NS = 1000000      # time codes in milliseconds


def _size_vint(size, width=None):
    """An EBML size: the shortest form, or `width` bytes."""
    if width is None:
        width = 1
        while size >= (1 << (7 * width)) - 1:
            width += 1
    return bytes([(1 << (8 - width)) | (size >> (8 * (width - 1)))]) + size.to_bytes(width, "big")[1:]


def element(element_id, payload, size_width=None):
    return element_id + _size_vint(len(payload), size_width) + payload


def uint(element_id, value, width=None):
    if width is None:
        width = max(1, (value.bit_length() + 7) // 8)
    return element(element_id, value.to_bytes(width, "big"))


def text(element_id, value):
    return element(element_id, value.encode("ascii"))


EBML = b"\x1a\x45\xdf\xa3"
SEGMENT = b"\x18\x53\x80\x67"
SEEK_HEAD, SEEK, SEEK_ID, SEEK_POSITION = b"\x11\x4d\x9b\x74", b"\x4d\xbb", b"\x53\xab", b"\x53\xac"
INFO, TIMECODE_SCALE, DURATION = b"\x15\x49\xa9\x66", b"\x2a\xd7\xb1", b"\x44\x89"
MUXING_APP, WRITING_APP = b"\x4d\x80", b"\x57\x41"
TRACKS, TRACK_ENTRY = b"\x16\x54\xae\x6b", b"\xae"
CLUSTER, CLUSTER_TIME, SIMPLE_BLOCK = b"\x1f\x43\xb6\x75", b"\xe7", b"\xa3"
CUES, CUE_POINT, CUE_TIME = b"\x1c\x53\xbb\x6b", b"\xbb", b"\xb3"
CUE_POSITIONS, CUE_TRACK, CUE_CLUSTER = b"\xb7", b"\xf7", b"\xf1"
VOID = b"\xec"


def pad_jpeg(jpeg, size):
    """The JPEG with comment segments after its start marker, `size` bytes in all."""
    if jpeg[:2] != b"\xff\xd8" or len(jpeg) + 4 > size:
        raise ValueError("frame of %d bytes cannot be padded to %d" % (len(jpeg), size))
    padding = []
    missing = size - len(jpeg)
    while missing:
        # A segment is FF FE, a two-byte length counting itself, and up to 65533 bytes.
        payload = min(missing - 4, 65533)
        if missing - (payload + 4) in (1, 2, 3):  # leave room for one more whole segment
            payload -= 4
        padding.append(b"\xff\xfe" + struct.pack(">H", payload + 2) + b"\0" * payload)
        missing -= payload + 4
    return jpeg[:2] + b"".join(padding) + jpeg[2:]


class GeneratedVideo:
    """The file's bytes as arithmetic over fixed-size clusters."""

    def __init__(self, frames, size):
        self.frames = [pad_jpeg(f, FRAME_BYTES) for f in frames]
        self.size = size
        self._lock = threading.Lock()
        self._cached = (None, b"")

        self.cluster_bytes = len(self._cluster(0))
        head_without_info = len(self._head(0, 0))
        cue_point = len(self._cue_point(0))
        cues_head = len(CUES) + 8  # an eight-byte size
        void_head = len(VOID) + 8
        room = size - head_without_info - cues_head - void_head
        self.clusters = room // (self.cluster_bytes + cue_point)
        if self.clusters < 1:
            raise ValueError("%d bytes hold no second of video" % size)
        self.duration_ms = self.clusters * 1000
        self.clusters_at = head_without_info
        cues_at = self.clusters_at + self.clusters * self.cluster_bytes
        self._header = self._head(self.clusters, cues_at)
        assert len(self._header) == self.clusters_at
        points = b"".join(self._cue_point(n) for n in range(self.clusters))
        self._tail = element(CUES, points, 8)
        void = size - cues_at - len(self._tail) - void_head
        self._tail += VOID + _size_vint(void, 8) + b"\0" * void
        self.cues_at = cues_at
        assert cues_at + len(self._tail) == size

    def _segment_offset(self, absolute):
        return absolute - (len(self._ebml()) + len(SEGMENT) + 8)

    @staticmethod
    def _ebml():
        return element(EBML, uint(b"\x42\x86", 1) + uint(b"\x42\xf7", 1) + uint(b"\x42\xf2", 4) +
                       uint(b"\x42\xf3", 8) + text(b"\x42\x82", "matroska") + uint(b"\x42\x87", 2) +
                       uint(b"\x42\x85", 2))

    def _head(self, clusters, cues_at):
        """Everything before the first cluster; its length does not depend on the arguments."""
        ebml = self._ebml()
        info = element(INFO, uint(TIMECODE_SCALE, TIME_SCALE_NS) +
                       element(DURATION, struct.pack(">d", float(clusters * 1000))) +
                       text(MUXING_APP, "vantiro-test") + text(WRITING_APP, "vantiro-test"))
        video = element(b"\xe0", uint(b"\xb0", WIDTH, 2) + uint(b"\xba", HEIGHT, 2))
        tracks = element(TRACKS, element(TRACK_ENTRY,
                                         uint(b"\xd7", 1) + uint(b"\x73\xc5", 1) + uint(b"\x83", 1) +
                                         uint(b"\x9c", 0) + text(b"\x86", "V_MJPEG") +
                                         uint(b"\x23\xe3\x83", 1000000000 // FPS, 4) + video))

        def seek(target_id, position):
            return element(SEEK, element(SEEK_ID, target_id) + uint(SEEK_POSITION, position, 8))

        seek_head_bytes = len(element(SEEK_HEAD, seek(INFO, 0) * 3))
        segment_start = len(ebml) + len(SEGMENT) + 8
        info_at = segment_start + seek_head_bytes
        tracks_at = info_at + len(info)
        seek_head = element(SEEK_HEAD, seek(INFO, info_at - segment_start) +
                            seek(TRACKS, tracks_at - segment_start) +
                            seek(CUES, max(cues_at - segment_start, 0)))
        segment_size = self.size - segment_start
        return ebml + SEGMENT + _size_vint(segment_size, 8) + seek_head + info + tracks

    def _cluster(self, n):
        blocks = []
        for i in range(FPS):
            frame = self.frames[(n * FPS + i) % len(self.frames)]
            blocks.append(element(SIMPLE_BLOCK, b"\x81" + struct.pack(">hB", i * 1000 // FPS, 0x80) + frame, 8))
        return element(CLUSTER, uint(CLUSTER_TIME, n * 1000, 4) + b"".join(blocks), 8)

    def _cue_point(self, n):
        position = self._segment_offset(self.clusters_at + n * self.cluster_bytes) if hasattr(self, "clusters_at") else 0
        return element(CUE_POINT, uint(CUE_TIME, n * 1000, 8) +
                       element(CUE_POSITIONS, uint(CUE_TRACK, 1) + uint(CUE_CLUSTER, position, 8)))

    def _cluster_cached(self, n):
        with self._lock:
            if self._cached[0] == n:
                return self._cached[1]
        data = self._cluster(n)
        with self._lock:
            self._cached = (n, data)
        return data

    def read(self, offset, length):
        """The bytes [offset, offset + length) of the file (fewer at its end)."""
        end = min(self.size, offset + length)
        parts = []
        while offset < end:
            if offset < self.clusters_at:
                piece = self._header[offset:end]
            elif offset < self.cues_at:
                n, inside = divmod(offset - self.clusters_at, self.cluster_bytes)
                piece = self._cluster_cached(n)[inside:inside + end - offset]
            else:
                inside = offset - self.cues_at
                piece = self._tail[inside:inside + end - offset]
            parts.append(piece)
            offset += len(piece)
        return b"".join(parts)


def make_frames(folder, seconds=4):
    """JPEG frames of a generated clip, made once per folder with ffmpeg."""
    frames_folder = os.path.join(folder, "frames")
    if not os.path.isdir(frames_folder):
        partial = "%s.%d.part" % (frames_folder, os.getpid())
        os.makedirs(partial, exist_ok=True)
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc=size=%dx%d:rate=%d" % (WIDTH, HEIGHT, FPS), "-t", str(seconds),
                        "-c:v", "mjpeg", "-q:v", "5", os.path.join(partial, "%03d.jpg")], check=True)
        try:
            os.rename(partial, frames_folder)
        except OSError:  # another process made them meanwhile
            pass
    frames = []
    for name in sorted(os.listdir(frames_folder)):
        with open(os.path.join(frames_folder, name), "rb") as f:
            frames.append(f.read())
    return frames


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "check":
        import tempfile
        video = GeneratedVideo(make_frames(tempfile.gettempdir() + "/vantiro-frames"), int(sys.argv[2]))
        with open(sys.argv[3], "wb") as out:
            for at in range(0, video.size, 1 << 20):
                out.write(video.read(at, 1 << 20))
        print("%d bytes, %d s" % (video.size, video.duration_ms // 1000))
    else:
        sys.exit(__doc__)
