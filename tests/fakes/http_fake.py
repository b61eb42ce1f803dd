#!/usr/bin/env python3
"""A scriptable HTTP server for tests, bound to loopback only.

It records the exact bytes of every request it receives and answers from a script: a table of
routes (method, host, path) each giving a Response or a handler that makes one. A Response can
be a plain status/headers/body, exact raw bytes (for malformed or oversize replies), a reply
without Content-Length, a slow or dripping reply, or a connection reset.

Use from Python (the fake services of other tests build on this):

    with FakeHttpServer() as server:
        server.route("/hello", Response(body=b"hi", headers=[("Set-Cookie", "a=1; path=/")]))
        server.route("/dyn", lambda request: Response(body=request.path.encode()))
        ... server.port, server.url("/hello", host="a.example.test") ...
        server.requests[0].raw

Use from a test program (C++ under wine) through the control server, which the CLI starts
beside the fake and names in VANTIRO_FAKE_HTTP_CONTROL_PORT:

    POST /route?path=/x[&method=GET][&host=a.example.test][&delay_ms=N][&drip_ms=N&drip_bytes=N]
                [&reset_after=N][&keep_alive=1]     body = the exact response bytes to send
    POST /route?path=/x&file=1[&method=GET][&host=a.example.test]
                                                     body = a file, served as a real server does
                                                     (see ranged_file)
    GET  /requests/count                             body = number of recorded requests
    GET  /requests/N                                 body = exact bytes of request N (0-based;
                                                     negative counts from the end)
    POST /clear                                      forget routes and recorded requests

CLI:
    http_fake.py run [--env-prefix VANTIRO_FAKE_HTTP] -- command args...
        starts the fake and its control server on free ports, runs the command with
        <prefix>_PORT and <prefix>_CONTROL_PORT in its environment, stops both and exits
        with the command's exit code.
    http_fake.py serve [--port N]
        serves until interrupted, printing both ports (for trying things by hand).
"""

import argparse
import os
import socket
import struct
import subprocess
import sys
import threading
import time
import urllib.parse

LOOPBACK = "127.0.0.1"
MAX_REQUEST_HEAD = 1 << 20


class Request:
    """One recorded request: the exact bytes and their parsed parts."""

    def __init__(self, raw, head, body, peer):
        self.raw = raw
        self.body = body
        self.peer = peer
        lines = head.decode("latin-1").split("\r\n")
        parts = lines[0].split(" ")
        self.request_line = lines[0]
        self.method = parts[0] if parts else ""
        self.target = parts[1] if len(parts) > 1 else ""
        self.version = parts[2] if len(parts) > 2 else ""
        self.headers = []
        for line in lines[1:]:
            if not line:
                continue
            name, _, value = line.partition(":")
            self.headers.append((name, value.strip()))
        # A proxy receives the absolute form "http://host:port/path".
        parsed = urllib.parse.urlsplit(self.target)
        if parsed.scheme:
            self.absolute = True
            self.path = parsed.path or "/"
            self.query = parsed.query
            self.host = (parsed.hostname or "").lower()
        else:
            self.absolute = False
            path, _, query = self.target.partition("?")
            self.path, self.query = path, query
            self.host = (self.header("Host") or "").split(":")[0].lower()

    def header(self, name):
        """The value of the first header of that name (any letter case), or None."""
        for key, value in self.headers:
            if key.lower() == name.lower():
                return value
        return None

    def header_all(self, name):
        return [value for key, value in self.headers if key.lower() == name.lower()]

    def cookies(self):
        """The request's Cookie header as a dict."""
        result = {}
        for value in self.header_all("Cookie"):
            for item in value.split(";"):
                key, _, val = item.strip().partition("=")
                if key:
                    result[key] = val
        return result

    def params(self):
        """Query parameters, and for a form POST the body's fields (later ones win)."""
        values = dict(urllib.parse.parse_qsl(self.query, keep_blank_values=True))
        if self.method == "POST" and self.body:
            values.update(urllib.parse.parse_qsl(self.body.decode("latin-1"), keep_blank_values=True))
        return values


class Response:
    """What the server sends back.

    status, reason, headers (list of (name, value), sent in order, duplicates allowed), body.
    content_length: "auto" (the default: Content-Length of the body), None (no Content-Length;
      the connection is closed after the body), or an int/str sent as it stands.
    raw: exact bytes to send instead of status/headers/body (the connection closes afterwards
      unless keep_alive).
    delay: seconds to wait before sending anything.
    drip_bytes, drip_delay: send in pieces of drip_bytes with drip_delay seconds between them.
    reset_after: after sending this many bytes, reset the connection (TCP RST), reset_delay
      seconds later (the peer has read what was sent by then).
    keep_alive: keep the connection open for further requests (the default when a
      Content-Length is sent and the request did not ask to close).
    """

    def __init__(self, status=200, body=b"", headers=None, reason=None, content_length="auto",
                 raw=None, delay=0.0, drip_bytes=0, drip_delay=0.0, reset_after=None,
                 keep_alive=None, reset_delay=0.2):
        self.status = status
        self.body = body.encode("utf-8") if isinstance(body, str) else body
        self.headers = list(headers or [])
        self.reason = reason
        self.content_length = content_length
        self.raw = raw
        self.delay = delay
        self.drip_bytes = drip_bytes
        self.drip_delay = drip_delay
        self.reset_after = reset_after
        self.reset_delay = reset_delay
        self.keep_alive = keep_alive

    REASONS = {200: "OK", 206: "Partial Content", 301: "Moved Permanently", 302: "Found",
               303: "See Other", 304: "Not Modified", 400: "Bad Request", 403: "Forbidden",
               404: "Not Found", 416: "Range Not Satisfiable", 500: "Internal Server Error"}

    def wire_bytes(self, request_wants_close):
        """The bytes to send and whether the connection stays open afterwards."""
        if self.raw is not None:
            return self.raw, bool(self.keep_alive)
        length = self.content_length
        keep = self.keep_alive
        if keep is None:
            keep = length is not None and not request_wants_close
        lines = ["HTTP/1.1 %d %s" % (self.status, self.reason or self.REASONS.get(self.status, "Status"))]
        for name, value in self.headers:
            lines.append("%s: %s" % (name, value))
        names = {name.lower() for name, _ in self.headers}
        if length == "auto":
            length = len(self.body)
        if length is not None and "content-length" not in names:
            lines.append("Content-Length: %s" % length)
        if "connection" not in names:
            lines.append("Connection: %s" % ("keep-alive" if keep else "close"))
        head = ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1")
        return head + self.body, keep


def ranged_file(data, headers=()):
    """A handler serving data as a file server does: 200 with the whole body; for a
    "Range: bytes=first-[last]" request 206 with that part, or 416 with "Content-Range:
    bytes */<length>" when first is at or past the end. headers go with every 200 and 206."""
    extra = list(headers)

    def answer(request):
        wanted = (request.header("Range") or "").strip()
        if not wanted.startswith("bytes="):
            return Response(200, data, headers=list(extra))
        first_text, _, last_text = wanted[len("bytes="):].partition("-")
        try:
            first = int(first_text)
            last = min(int(last_text), len(data) - 1) if last_text.strip() else len(data) - 1
        except ValueError:
            return Response(200, data, headers=list(extra))
        if first >= len(data) or last < first:
            return Response(416, b"", headers=[("Content-Range", "bytes */%d" % len(data))])
        return Response(206, data[first:last + 1],
                        headers=[("Content-Range", "bytes %d-%d/%d" % (first, last, len(data)))] + extra)
    return answer


def _reset(conn):
    try:
        conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    except OSError:
        pass
    conn.close()


class FakeHttpServer:
    """An HTTP server on 127.0.0.1 that records requests and answers from its routes."""

    def __init__(self, port=0, default=None):
        self.requests = []
        self._routes = []
        self._lock = threading.Lock()
        self._changed = threading.Condition(self._lock)
        self._default = default or Response(404, b"no route")
        self._socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self._socket.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self._socket.bind((LOOPBACK, port))
        self._socket.listen(64)
        self.port = self._socket.getsockname()[1]
        self._stopping = False
        self._thread = None
        self._connections = set()

    # Script.
    def route(self, path, answer, method=None, host=None):
        """Answers requests for path with a Response, or with answer(request) -> Response.
        The path matches exactly without the query; a path with "?..." must match the whole
        target; a path ending in "*" matches every path that starts with the rest. Later
        routes win."""
        with self._lock:
            self._routes.insert(0, (method, host.lower() if host else None, path, answer))

    def clear(self):
        with self._lock:
            self._routes.clear()
            self.requests.clear()

    def url(self, path="/", host=LOOPBACK):
        return "http://%s:%d%s" % (host, self.port, path)

    def wait_for_requests(self, count, timeout=10.0):
        deadline = time.monotonic() + timeout
        with self._changed:
            while len(self.requests) < count:
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self._changed.wait(left)
        return True

    # Life.
    def start(self):
        self._thread = threading.Thread(target=self._accept_loop, daemon=True)
        self._thread.start()
        return self

    def stop(self):
        self._stopping = True
        try:
            self._socket.shutdown(socket.SHUT_RDWR)  # wakes the blocked accept()
        except OSError:
            pass
        try:
            self._socket.close()
        except OSError:
            pass
        with self._lock:
            connections = list(self._connections)
        for conn in connections:
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        if self._thread:
            self._thread.join(5)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # Serving.
    def _accept_loop(self):
        while not self._stopping:
            try:
                conn, peer = self._socket.accept()
            except OSError:
                return
            threading.Thread(target=self._serve_connection, args=(conn, peer), daemon=True).start()

    def _find_answer(self, request):
        with self._lock:
            routes = list(self._routes)
        for method, host, path, answer in routes:
            if method and method != request.method:
                continue
            if host and host != request.host:
                continue
            if path.endswith("*"):
                if not request.path.startswith(path[:-1]):
                    continue
            elif "?" in path:
                target = request.path + ("?" + request.query if request.query else "")
                if path != target:
                    continue
            elif path != request.path:
                continue
            return answer
        return self._default

    def _read_request(self, conn, pending):
        while b"\r\n\r\n" not in pending:
            if pending and not pending[:1].isalpha():
                return None, b""  # not HTTP (a TLS handshake, say): close as a plain server would
            if len(pending) > MAX_REQUEST_HEAD:
                return None, b""
            chunk = conn.recv(65536)
            if not chunk:
                return None, b""
            pending += chunk
        end = pending.index(b"\r\n\r\n") + 4
        head, rest = pending[:end], pending[end:]
        length = 0
        for line in head.split(b"\r\n")[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                try:
                    length = int(value.strip())
                except ValueError:
                    length = 0
        while len(rest) < length:
            chunk = conn.recv(65536)
            if not chunk:
                break
            rest += chunk
        body, rest = rest[:length], rest[length:]
        return (head, body), rest

    def _serve_connection(self, conn, peer):
        with self._lock:
            self._connections.add(conn)
        pending = b""
        try:
            while True:
                parsed, pending = self._read_request(conn, pending)
                if parsed is None:
                    return
                head, body = parsed
                request = Request(head + body, head[:-4], body, peer)
                with self._changed:
                    self.requests.append(request)
                    self._changed.notify_all()
                answer = self._find_answer(request)
                response = answer(request) if callable(answer) else answer
                wants_close = (request.header("Connection") or "").lower() == "close"
                if not self._send(conn, response, wants_close):
                    return
        except OSError:
            return
        finally:
            with self._lock:
                self._connections.discard(conn)
            try:
                conn.close()
            except OSError:
                pass

    def _send(self, conn, response, wants_close):
        """Sends one response; True when the connection stays open for another request."""
        data, keep = response.wire_bytes(wants_close)
        if response.delay:
            time.sleep(response.delay)
        if response.reset_after is not None:
            conn.sendall(data[:response.reset_after])
            time.sleep(response.reset_delay)
            _reset(conn)
            return False
        if response.drip_bytes:
            for start in range(0, len(data), response.drip_bytes):
                conn.sendall(data[start:start + response.drip_bytes])
                time.sleep(response.drip_delay)
        else:
            conn.sendall(data)
        if not keep:
            try:
                conn.shutdown(socket.SHUT_WR)
            except OSError:
                pass
            # Let the peer read everything before the socket goes away.
            conn.settimeout(2.0)
            try:
                while conn.recv(65536):
                    pass
            except OSError:
                pass
        return keep


class ControlServer:
    """Lets a test program script a FakeHttpServer over HTTP (see the module text)."""

    def __init__(self, fake, port=0):
        self.fake = fake
        self.server = FakeHttpServer(port, default=Response(404, b"unknown control request"))
        self.server.route("/route", self._route, method="POST")
        self.server.route("/clear", self._clear, method="POST")
        self.server.route("/requests/*", self._request_n, method="GET")
        self.server.route("/requests/count", self._count, method="GET")
        self.port = self.server.port

    def start(self):
        self.server.start()
        return self

    def stop(self):
        self.server.stop()

    def _route(self, request):
        params = dict(urllib.parse.parse_qsl(request.query, keep_blank_values=True))
        path = params.get("path")
        if not path:
            return Response(400, b"path missing")

        def number(name, default=0):
            return int(params.get(name, default))

        if params.get("file") == "1":
            self.fake.route(path, ranged_file(request.body), method=params.get("method") or None,
                            host=params.get("host") or None)
            return Response(200, b"ok")
        response = Response(raw=request.body,
                            delay=number("delay_ms") / 1000.0,
                            drip_bytes=number("drip_bytes"),
                            drip_delay=number("drip_ms") / 1000.0,
                            reset_after=number("reset_after") if "reset_after" in params else None,
                            keep_alive=params.get("keep_alive") == "1")
        self.fake.route(path, response, method=params.get("method") or None, host=params.get("host") or None)
        return Response(200, b"ok")

    def _clear(self, request):
        self.fake.clear()
        return Response(200, b"ok")

    def _count(self, request):
        return Response(200, str(len(self.fake.requests)).encode())

    def _request_n(self, request):
        try:
            n = int(request.path.rsplit("/", 1)[1])
            return Response(200, self.fake.requests[n].raw)
        except (ValueError, IndexError):
            return Response(404, b"no such request")


def start_with_control(port=0, control_port=0):
    """A started fake and the control server that scripts it."""
    fake = FakeHttpServer(port).start()
    control = ControlServer(fake, control_port).start()
    return fake, control


def _main():
    parser = argparse.ArgumentParser(description="scriptable local HTTP test server")
    sub = parser.add_subparsers(dest="mode", required=True)
    run = sub.add_parser("run", help="serve while a command runs")
    run.add_argument("--env-prefix", default="VANTIRO_FAKE_HTTP")
    run.add_argument("command", nargs=argparse.REMAINDER)
    serve = sub.add_parser("serve", help="serve until interrupted")
    serve.add_argument("--port", type=int, default=0)
    args = parser.parse_args()

    if args.mode == "serve":
        fake, control = start_with_control(args.port)
        print("fake http on %s:%d, control on %s:%d" % (LOOPBACK, fake.port, LOOPBACK, control.port), flush=True)
        try:
            while True:
                time.sleep(3600)
        except KeyboardInterrupt:
            pass
        control.stop()
        fake.stop()
        return 0

    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("run needs a command")
    fake, control = start_with_control()
    env = dict(os.environ)
    env[args.env_prefix + "_PORT"] = str(fake.port)
    env[args.env_prefix + "_CONTROL_PORT"] = str(control.port)
    try:
        return subprocess.call(command, env=env)
    finally:
        control.stop()
        fake.stop()


if __name__ == "__main__":
    sys.exit(_main())
