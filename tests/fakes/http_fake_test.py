#!/usr/bin/env python3
"""Checks of the fake HTTP server that the other tests rely on."""

import os
import socket
import sys
import time
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from http_fake import FakeHttpServer, Response, start_with_control  # noqa: E402


def exchange(port, data, read_until_close=True):
    with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
        s.sendall(data)
        chunks = []
        while read_until_close:
            chunk = s.recv(65536)
            if not chunk:
                break
            chunks.append(chunk)
        return b"".join(chunks)


class FakeHttpServerTest(unittest.TestCase):
    def setUp(self):
        self.server = FakeHttpServer().start()

    def tearDown(self):
        self.server.stop()

    def test_records_exact_bytes_and_parses_them(self):
        self.server.route("/p", Response(body=b"ok"))
        raw = (b"POST /p?x=1 HTTP/1.1\r\nHost: a.example.test:81\r\nCookie: a=1; b=2\r\n"
               b"Content-Length: 5\r\nConnection: close\r\n\r\nk=v&w")
        reply = exchange(self.server.port, raw)
        self.assertTrue(reply.startswith(b"HTTP/1.1 200 OK\r\n"))
        self.assertTrue(reply.endswith(b"\r\n\r\nok"))
        request = self.server.requests[0]
        self.assertEqual(raw, request.raw)
        self.assertEqual(("POST", "/p", "x=1", "a.example.test"),
                         (request.method, request.path, request.query, request.host))
        self.assertEqual({"a": "1", "b": "2"}, request.cookies())
        self.assertEqual({"x": "1", "k": "v", "w": ""}, request.params())

    def test_keep_alive_serves_several_requests_on_one_connection(self):
        self.server.route("/k", lambda r: Response(body=r.query.encode()))
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=5) as s:
            s.sendall(b"GET /k?1 HTTP/1.1\r\nHost: h\r\n\r\nGET /k?2 HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n")
            data = b""
            while True:
                chunk = s.recv(65536)
                if not chunk:
                    break
                data += chunk
        self.assertEqual(2, data.count(b"HTTP/1.1 200"))
        self.assertTrue(data.endswith(b"\r\n\r\n2"))
        self.assertEqual(2, len(self.server.requests))

    def test_routes_by_method_host_prefix_and_query(self):
        self.server.route("/r", Response(body=b"any"))
        self.server.route("/r", Response(body=b"b-host"), host="b.example.test")
        self.server.route("/r", Response(body=b"post"), method="POST")
        self.server.route("/files/*", lambda r: Response(body=r.path.encode()))
        self.server.route("/q?page=2", Response(body=b"page two"))

        def get(target, host="a.example.test", method="GET"):
            reply = exchange(self.server.port, ("%s %s HTTP/1.1\r\nHost: %s\r\nContent-Length: 0\r\n"
                                                "Connection: close\r\n\r\n" % (method, target, host)).encode())
            return reply.split(b"\r\n\r\n", 1)[1]

        self.assertEqual(b"any", get("/r"))
        self.assertEqual(b"b-host", get("/r", host="b.example.test:8080"))
        self.assertEqual(b"post", get("/r", method="POST"))
        self.assertEqual(b"/files/x/y.mkv", get("/files/x/y.mkv"))
        self.assertEqual(b"page two", get("/q?page=2"))
        self.assertEqual(b"no route", get("/q?page=3"))
        # A proxy's absolute target routes by its path and names its host.
        self.assertEqual(b"b-host", get("http://b.example.test:80/r", host="ignored"))
        self.assertTrue(self.server.requests[-1].absolute)

    def test_reply_without_length_closes_and_reset_resets(self):
        self.server.route("/n", Response(body=b"to the end", content_length=None))
        reply = exchange(self.server.port, b"GET /n HTTP/1.1\r\nHost: h\r\n\r\n")
        self.assertNotIn(b"Content-Length", reply)
        self.assertTrue(reply.endswith(b"to the end"))

        self.server.route("/reset", Response(body=b"x" * 1000, reset_after=50))
        with self.assertRaises(ConnectionResetError):
            exchange(self.server.port, b"GET /reset HTTP/1.1\r\nHost: h\r\n\r\n")

    def test_closes_a_connection_that_does_not_speak_http(self):
        self.assertEqual(b"", exchange(self.server.port, b"\x16\x03\x01\x02\x00\x01\x00"))
        self.assertEqual([], self.server.requests)

    def test_delay_and_drip(self):
        self.server.route("/slow", Response(body=b"abcdef", delay=0.3, drip_bytes=20, drip_delay=0.05))
        start = time.monotonic()
        reply = exchange(self.server.port, b"GET /slow HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n")
        self.assertGreaterEqual(time.monotonic() - start, 0.3)
        self.assertTrue(reply.endswith(b"abcdef"))


class ControlServerTest(unittest.TestCase):
    def test_scripts_routes_and_returns_recorded_requests(self):
        fake, control = start_with_control()
        try:
            base = "http://127.0.0.1:%d" % control.port
            raw = b"HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n"
            urllib.request.urlopen(urllib.request.Request(base + "/route?path=/go&method=GET", data=raw))
            self.assertEqual(raw, exchange(fake.port, b"GET /go HTTP/1.1\r\nHost: h\r\n\r\n"))
            self.assertEqual(b"1", urllib.request.urlopen(base + "/requests/count").read())
            self.assertEqual(b"GET /go HTTP/1.1\r\nHost: h\r\n\r\n",
                             urllib.request.urlopen(base + "/requests/-1").read())
            urllib.request.urlopen(urllib.request.Request(base + "/clear", data=b""))
            self.assertEqual(b"0", urllib.request.urlopen(base + "/requests/count").read())
        finally:
            control.stop()
            fake.stop()

    def test_serves_a_file_with_ranges(self):
        fake, control = start_with_control()
        try:
            base = "http://127.0.0.1:%d" % control.port
            urllib.request.urlopen(urllib.request.Request(base + "/route?path=/f&file=1", data=b"0123456789"))
            cases = [
                ("", b"HTTP/1.1 200 OK\r\n", None, b"0123456789"),
                ("Range: bytes=4-\r\n", b"HTTP/1.1 206 ", b"Content-Range: bytes 4-9/10\r\n", b"456789"),
                ("Range:bytes=2-3\r\n", b"HTTP/1.1 206 ", b"Content-Range: bytes 2-3/10\r\n", b"23"),
                ("Range: bytes=10-\r\n", b"HTTP/1.1 416 ", b"Content-Range: bytes */10\r\n", b""),
                ("Range: bytes=25-\r\n", b"HTTP/1.1 416 ", b"Content-Range: bytes */10\r\n", b""),
            ]
            for range_line, status, header, body in cases:
                with self.subTest(range_line):
                    reply = exchange(fake.port, ("GET /f HTTP/1.1\r\nHost: h\r\n%sConnection: close\r\n\r\n"
                                                 % range_line).encode())
                    self.assertTrue(reply.startswith(status), reply)
                    if header:
                        self.assertIn(header, reply)
                    self.assertEqual(body, reply.split(b"\r\n\r\n", 1)[1])
        finally:
            control.stop()
            fake.stop()


if __name__ == "__main__":
    unittest.main()
