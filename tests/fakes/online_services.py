#!/usr/bin/env python3
"""Local stand-ins for the online services of the player, built on http_fake.py.

One catalogue of torrents and search results serves them all:

- the search site: GET /list/<keyword> answers with the no-result marker ("没有找到有关<keyword>
  的结果") for a keyword it does not know; POST /list/<keyword>/<page>.html gives ten result rows a
  page, each row in the site's one-line form;
- the information service: GET /req_subBT/info_hash/<hash>/req_num/1000/req_offset/0 lists a
  torrent's files (name percent-encoded UTF-8, file_size, index);
- the share-upload service: POST /upload/index.php/upload_c/checkExist with torrent_para=<JSON>
  gives the file's hash and size (forty zeros for a file it cannot offer);
- the offline-download service: POST /handler/lixian/get_http_url.php with hash=<file hash> gives
  the storage path and a fresh access cookie ("00000000" for a hash it does not know);
- storage servers (22 by default): /ftn_handler/<path> serves the file from the server that holds
  it, with Range and HEAD, only to a request carrying the access cookie FTN5K issued for that
  file; the others answer 404;
- the update server: GET /shengji.txt gives the update description in code page 936, by default
  one whose newest version ([版本]) is the player's own (player/shell/product_version.h), so the
  player starts and runs on; GET /Vantiro.exe gives the new player program when one is set (with
  Range and HEAD, and the update server's faults), else 404. With --newer-player the services
  announce a newer version for an automatic update, serve a test-signed copy of the given program
  and name its publisher in the settings; once the copy has been sent whole, the description names
  the player's own version again, so the new player runs on.

Video files are one generated clip (ffmpeg testsrc, MJPEG in AVI), and one of 5 GiB whose bytes
are made as they are sent (generated_video.py: Matroska, never stored).

A control server lets a test program see the requests and script faults:
    GET  /log?server=NAME          one line per request: method, target, Cookie, Range, User-Agent,
                                   body, and the number of the file's bytes sent in reply (storage
                                   servers; 0 elsewhere), separated by tabs (tabs and line breaks
                                   inside become spaces)
    POST /clear                    forgets the requests and the faults
    POST /fault?server=NAME&kind=reset_after&bytes=N[&agent=PREFIX][&times=N]
    POST /fault?server=NAME&kind=ignore_range[&agent=PREFIX]
    POST /fault?server=NAME&kind=status&code=404[&agent=PREFIX]
    POST /fault?server=NAME&kind=head&code=405[&agent=PREFIX]   HEAD answered with that status and
                                   no Content-Length (a server that answers HEAD wrongly)
    POST /fault?server=NAME&kind=silent&ms=N[&agent=PREFIX]     nothing is answered for N ms
    GET  /cookies                  the access cookies issued so far, one a line
    POST /update/description       body = the exact bytes the update server serves from now on
    POST /update/default           the update server serves its default description again
    POST /update/program           body = the bytes GET /Vantiro.exe serves from now on (empty: none)
Server names: search, info, share, offline, storage1 ... storageN, update.

CLI:
    online_services.py run --settings FILE [--names] -- command args...
        writes the player's settings FILE pointing at the services, runs the command with
        VANTIRO_ONLINE_CONTROL_PORT and VANTIRO_UPDATE_SERVER (the update server's address) in its
        environment, stops everything, exits with its code.
    online_services.py run --update-only [--settings FILE] -- command args...
        the same with the update server alone (no clip, no other service): for the tests that
        start the player, which write its address into the settings beside their copy of it.
    online_services.py serve --settings FILE [--pid-file F] [--names] [--newer-player EXE]
        serves until SIGTERM or SIGINT (tools/local-services.sh runs this).
--newer-player EXE (run and serve) signs a copy of EXE with the test publisher's certificate (made
in --signing-folder, kept there) and serves it as the newer player, as told above.
--names addresses the services by the test run's host names (tools/test-hosts) instead of
127.0.0.1, so the offline-download service's cookie reaches the storage servers through its domain.
"""

import argparse
import hashlib
import json
import os
import re
import signal
import secrets
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from http_fake import FakeHttpServer, Response, LOOPBACK, _reset  # noqa: E402
from generated_video import GeneratedVideo, make_frames  # noqa: E402
import test_signing  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
STORAGE_COUNT = 22
UIN = "716358"
ZERO_HASH = "0" * 40
UNAVAILABLE_COOKIE = "00000000"
SEARCH_KEYWORD = "示例"
ROWS_PER_PAGE = 10
# The torrent of tests/online/fixtures/multi.torrent (its info hash as transmission-show gives it).
FIXTURE_INFO_HASH = "a59ff64122f4ec03e0a71fd1d0656b37ab7a1f88"
HOSTILE_NAME = "..\\..\\危险.avi"
LARGE_SIZE = 5 * 2 ** 30  # the large file of the fixture torrent, made as it is sent
SEND_CHUNK = 256 * 1024

NAMES = {"search": "search.vantiro.test", "info": "info.vantiro.test", "share": "share.vantiro.test",
         "offline": "offline.vantiro.test", "storage": "storage.vantiro.test", "update": "update.vantiro.test"}
UPDATE_DESCRIPTION_PATH = "/shengji.txt"
UPDATE_PROGRAM_PATH = "/Vantiro.exe"
VERSION_HEADER = os.path.join(SOURCE, "player", "shell", "product_version.h")


def player_version(header=VERSION_HEADER):
    """The player's own version, as its source defines it."""
    with open(header, encoding="utf-8") as f:
        match = re.search(r'#define\s+VANTIRO_VERSION\s+"([^"]*)"', f.read())
    if not match:
        raise ValueError("no VANTIRO_VERSION in %s" % header)
    return match.group(1)


def description_text(fields):
    """An update description: each (tag, value) as [tag]value[/tag], one a line."""
    return "\r\n".join("[%s]%s[/%s]" % (tag, value, tag) for tag, value in fields) + "\r\n"


def default_description(version, base):
    """The description of a server whose newest version is `version`, in code page 936."""
    return description_text([
        ("版本", version),
        ("更新", "Vantiro %s 已发布，即将启动升级程序。" % version),
        ("消息推送", "欢迎使用 Vantiro 视频播放器！当前已是最新版本 %s。" % version),
        ("地址", base + "/Vantiro.exe"),
        ("日介绍", "本地更新服务的说明文件。"),
        ("完整", base + "/Vantiro_setup.exe"),
        ("自动", "假"),
        ("是否完整", "假"),
        ("文件名", "Vantiro"),
        ("当前版本", version),
        ("mal", "Orvelle"),
    ]).encode("cp936")


def next_version(version):
    """The version after `version`: its last number one higher ("1.0.1.6" -> "1.0.1.7")."""
    head, _, last = version.rpartition(".")
    return (head + "." if head else "") + str(int(last) + 1)


def newer_description(own_version, base):
    """The description of a newer player for an automatic update, in code page 936."""
    newer = next_version(own_version)
    return description_text([
        ("版本", newer),
        ("更新", "Vantiro %s 已发布，即将启动升级程序。" % newer),
        ("消息推送", "欢迎使用 Vantiro 视频播放器！当前已是最新版本 %s。" % newer),
        ("地址", base + UPDATE_PROGRAM_PATH),
        ("日介绍", "本地更新服务提供的新版播放器（测试签名）。"),
        ("完整", base + "/Vantiro_setup.exe"),
        ("自动", "真"),
        ("是否完整", "假"),
        ("文件名", "Vantiro"),
        ("当前版本", own_version),
        ("mal", "Orvelle"),
    ]).encode("cp936")


def make_clip(folder):
    """The generated clip's bytes, made once per folder with ffmpeg."""
    path = os.path.join(folder, "clip.avi")
    if not os.path.exists(path):
        os.makedirs(folder, exist_ok=True)
        partial = "%s.%d.part.avi" % (path, os.getpid())
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc=size=320x240:rate=25", "-t", "4", "-c:v", "mjpeg", partial], check=True)
        os.replace(partial, path)
    with open(path, "rb") as f:
        return f.read()


class Bytes:
    """A file held in memory, read as the generated one is."""

    def __init__(self, data):
        self.data = data
        self.size = len(data)

    def read(self, offset, length):
        return self.data[offset:offset + length]


class VideoFile:
    def __init__(self, name, index, content, holder, available=True, size=None):
        self.name = name
        self.index = index
        self.content = Bytes(content) if isinstance(content, bytes) else content  # .size, .read()
        self.size = self.content.size if size is None else size
        self.holder = holder          # 1-based number of the storage server that has it (0: none)
        self.available = available    # False: the share-upload service answers with zeros
        self.file_hash = hashlib.sha1(("file:%s:%d" % (name, index)).encode("utf-8")).hexdigest()
        self.address_path = hashlib.sha1(self.file_hash.encode()).hexdigest()[:32]


class Torrent:
    def __init__(self, info_hash, name, files):
        self.info_hash = info_hash.lower()
        self.name = name
        self.files = files


class Catalogue:
    """The sample catalogue: a keyword with three pages of ten rows; row 0 is the torrent of the
    fixture file, whose files are held by different storage servers (one cannot be offered, one
    has a hostile name, one of 1.5 GB is held by none, one of 5 GiB is made as it is sent); the
    other rows are torrents of one file each."""

    def __init__(self, clip, large=None):
        self.clip = clip
        self.large = large
        self.torrents = {}
        self.searches = {}
        files = [
            VideoFile("第01集.avi", 0, clip, holder=3),
            VideoFile("第02集.avi", 1, clip, holder=1),
            VideoFile("第03集.avi", 2, clip, holder=2, available=False),
            VideoFile(HOSTILE_NAME, 3, clip, holder=2),
            VideoFile("第04集.mkv", 4, b"", holder=0, size=1610612736),  # listed, held by no server
        ]
        if large is not None:
            files.append(VideoFile("第05集.mkv", 5, large, holder=4))
        main = Torrent(FIXTURE_INFO_HASH, "示例合集", files)
        self.add(main)
        rows = [(main.info_hash, '<span class="mhl">%s</span>合集 全4集' % SEARCH_KEYWORD)]
        for i in range(1, 3 * ROWS_PER_PAGE):
            info_hash = hashlib.sha1(("row:%d" % i).encode()).hexdigest()
            self.add(Torrent(info_hash, "影片%02d" % i,
                             [VideoFile("%s影片%02d.avi" % (SEARCH_KEYWORD, i), 0, clip, holder=1 + i % STORAGE_COUNT)]))
            if i % 3 == 0:  # two highlighted parts in one title
                html = '<span class="mhl">%s</span> 第%02d部 <span class="mhl">高清</span>版' % (SEARCH_KEYWORD, i)
            else:
                html = '<span class="mhl">%s</span>影片%02d.avi' % (SEARCH_KEYWORD, i)
            rows.append((info_hash, html))
        self.searches[SEARCH_KEYWORD] = rows

    def add(self, torrent):
        self.torrents[torrent.info_hash] = torrent

    def file_by_hash(self, file_hash):
        for torrent in self.torrents.values():
            for f in torrent.files:
                if f.file_hash == file_hash:
                    return f
        return None

    def file_by_path(self, address_path):
        for torrent in self.torrents.values():
            for f in torrent.files:
                if f.address_path == address_path:
                    return f
        return None


def row_html(info_hash, title_html):
    return ("<div class=\"T1\"> <a name='file_title' target=\"_blank\" href=\"/filmkey/%s\">%s</a></div>"
            % (info_hash, title_html))


def html_page(body):
    return ("<html><head><meta charset=\"utf-8\"><title>磁力搜索</title></head><body>\r\n%s\r\n</body></html>"
            % body).encode("utf-8")


def clean(text):
    return (text or "").replace("\t", " ").replace("\r", " ").replace("\n", " ")


class Fault:
    def __init__(self, kind, agent="", bytes_=0, code=0, times=1, ms=0):
        self.kind, self.agent, self.bytes, self.code, self.times, self.ms = kind, agent, bytes_, code, times, ms

    def applies(self, request):
        return (request.header("User-Agent") or "").startswith(self.agent)


class OnlineServices:
    """All the services over the catalogue; with catalogue None, the update server alone."""

    def __init__(self, catalogue, storage_count=STORAGE_COUNT, names=False, version=None):
        self.catalogue = catalogue
        self.names = names
        self.version = version or player_version()
        self.lock = threading.Lock()
        self.issued = {}  # access cookie -> the VideoFile it opens
        self.faults = {}  # server name -> [Fault]
        self.servers = {"update": StorageServer()}
        self.storage_count = storage_count if catalogue else 0
        if catalogue:
            for name in ("search", "info", "share", "offline"):
                self.servers[name] = FakeHttpServer()
            for n in range(1, self.storage_count + 1):
                self.servers["storage%d" % n] = StorageServer()
        self.description = None  # the bytes /shengji.txt serves; None: the default description
        self.program = None      # the bytes /Vantiro.exe serves; None: 404
        self.thumbprint = None   # the publisher the settings name ([update] PublisherThumbprint)
        self._route()
        self.control = FakeHttpServer(default=Response(404, b"unknown control request"))
        self.control.route("/log", self._log, method="GET")
        self.control.route("/clear", self._clear, method="POST")
        self.control.route("/fault", self._fault, method="POST")
        self.control.route("/cookies", self._cookies, method="GET")
        self.control.route("/update/description", self._set_description, method="POST")
        self.control.route("/update/default", self._default_description, method="POST")
        self.control.route("/update/program", self._set_program, method="POST")

    # Addresses.
    def base(self, name):
        host = LOOPBACK
        if self.names:
            host = NAMES["storage" if name.startswith("storage") else name]
        return "http://%s:%d" % (host, self.servers[name].port)

    def settings_text(self):
        lines = ["[services]"]
        if self.catalogue:
            lines += ["SearchSite=" + self.base("search"),
                      "InformationService=" + self.base("info"),
                      "ShareUploadService=" + self.base("share"),
                      "OfflineDownloadService=" + self.base("offline"),
                      "Uin=" + UIN]
        lines.append("UpdateServer=" + self.base("update"))
        if self.thumbprint:
            lines += ["[update]", "PublisherThumbprint=" + self.thumbprint]
        if self.catalogue:
            lines.append("[storage]")
            for n in range(1, self.storage_count + 1):
                lines.append("Server%d=%s" % (n, self.base("storage%d" % n)))
        return "\r\n".join(lines) + "\r\n"

    def write_settings(self, path):
        folder = os.path.dirname(os.path.abspath(path))
        with tempfile.NamedTemporaryFile("w", dir=folder, delete=False, encoding="ascii", newline="") as f:
            f.write(self.settings_text())
        os.replace(f.name, path)

    # Life.
    def start(self):
        for server in self.servers.values():
            server.start()
        self.control.start()
        return self

    def stop(self):
        self.control.stop()
        for server in self.servers.values():
            server.stop()

    # Routes.
    def _route(self):
        self.servers["update"].route(UPDATE_DESCRIPTION_PATH, self._update_description, method="GET")
        self.servers["update"].route(UPDATE_PROGRAM_PATH, self._update_program)
        if not self.catalogue:
            return
        self.servers["search"].route("/list/*", self._search)
        self.servers["info"].route("/req_subBT/info_hash/*", self._file_list, method="GET")
        self.servers["share"].route("/upload/index.php/upload_c/checkExist", self._share_check, method="POST")
        self.servers["offline"].route("/handler/lixian/get_http_url.php", self._offline_request, method="POST")
        for n in range(1, self.storage_count + 1):
            self.servers["storage%d" % n].route("/ftn_handler/*", lambda request, n=n: self._storage(n, request))

    def _update_description(self, request):
        with self.lock:
            body = self.description
        if body is None:
            body = default_description(self.version, self.base("update"))
        return Response(200, body, headers=[("Content-Type", "text/plain; charset=gb2312")])

    def serve_newer_player(self, program, thumbprint):
        """Announces a newer version for an automatic update with this program (a signed copy of the
        player), whose publisher the settings name; once it has been sent whole the description
        names the player's own version again."""
        with self.lock:
            self.program = program
            self.thumbprint = thumbprint
            self.description = newer_description(self.version, self.base("update"))

    def _program_sent(self):
        with self.lock:
            if self.thumbprint:
                self.description = None

    def _update_program(self, request):
        silent = self._faults_for("update", request, ("silent",)).get("silent")
        with self.lock:
            program = self.program
        if silent:
            return Response(404 if program is None else 503, b"", delay=silent.ms / 1000.0)
        if program is None or request.method not in ("GET", "HEAD"):
            return Response(404, b"no program")
        faults = self._faults_for("update", request, ("status", "ignore_range", "reset_after"))
        if "status" in faults:
            return Response(faults["status"].code, b"fault")
        size = len(program)
        status, first, length = 200, 0, size
        headers = [("Content-Type", "application/octet-stream"), ("Accept-Ranges", "bytes")]
        wanted = request.header("Range")
        if wanted and "ignore_range" not in faults:
            first, last = parse_range(wanted, size)
            if first is None:
                return Response(416, b"", headers=[("Content-Range", "bytes */%d" % size)])
            headers.append(("Content-Range", "bytes %d-%d/%d" % (first, last, size)))
            status, length = 206, last - first + 1
        response = FileResponse(request, status, headers, Bytes(program), first, length,
                                head_only=request.method == "HEAD",
                                reset_after=faults["reset_after"].bytes if "reset_after" in faults else None)
        if first == 0 and length == size:
            response.on_sent = self._program_sent
        return response

    def _search(self, request):
        parts = request.path[len("/list/"):].split("/")
        keyword = urllib.parse.unquote(parts[0], encoding="utf-8", errors="replace")
        rows = self.catalogue.searches.get(keyword)
        if len(parts) == 1:  # the first query: does anything match?
            if request.method != "GET":
                return Response(405, b"GET only")
            if rows is None:
                return Response(200, html_page("<p>很抱歉，没有找到有关%s的结果。</p>" % keyword),
                                headers=[("Content-Type", "text/html; charset=utf-8")])
            return Response(200, html_page("<p>找到 %d 个与 %s 有关的资源</p>" % (len(rows), keyword)),
                            headers=[("Content-Type", "text/html; charset=utf-8")])
        if request.method != "POST" or len(parts) != 2 or not parts[1].endswith(".html"):
            return Response(404, b"no such page")
        try:
            page = int(parts[1][:-len(".html")])
        except ValueError:
            return Response(404, b"no such page")
        chosen = (rows or [])[(page - 1) * ROWS_PER_PAGE:page * ROWS_PER_PAGE] if page >= 1 else []
        body = "\r\n".join(row_html(h, t) for h, t in chosen)
        return Response(200, html_page(body), headers=[("Content-Type", "text/html; charset=utf-8")])

    def _file_list(self, request):
        parts = request.path.split("/")
        # /req_subBT/info_hash/<hash>/req_num/1000/req_offset/0
        if len(parts) != 8 or parts[4:] != ["req_num", "1000", "req_offset", "0"]:
            return Response(400, b'{"ret":-1}')
        torrent = self.catalogue.torrents.get(urllib.parse.unquote(parts[3]).lower())
        entries = []
        for f in (torrent.files if torrent else []):
            entries.append('{"name": "%s", "file_size":%d, "index":%d, "file_type":1}'
                           % (urllib.parse.quote(f.name.encode("utf-8"), safe=""), f.size, f.index))
        body = '{"ret":0,"msg":"","btname":"%s","subfile_list":[%s]}' % (
            urllib.parse.quote((torrent.name if torrent else "").encode("utf-8"), safe=""), ",".join(entries))
        return Response(200, body.encode("ascii"), headers=[("Content-Type", "application/json")])

    def _share_check(self, request):
        body = request.body.decode("latin-1")
        if not body.startswith("torrent_para=") or "&" in body:
            return Response(400, b'{"ret":-1}')
        try:
            para = json.loads(urllib.parse.unquote_plus(body[len("torrent_para="):], encoding="utf-8"))
            item = para["data"][0]
            ok = (para["uin"] == UIN and para["taskname"] == "M" and isinstance(item["index"], int)
                  and item["filesize"] == "1" and item["filename"] == "M.mkv")
        except (ValueError, KeyError, IndexError, TypeError):
            ok = False
        if not ok:
            return Response(400, b'{"ret":-1}')
        torrent = self.catalogue.torrents.get(str(para["hash"]).lower())
        found = [f for f in (torrent.files if torrent else []) if f.index == item["index"]]
        f = found[0] if found else None
        file_hash, size = (f.file_hash, f.size) if f and f.available else (ZERO_HASH, 0)
        text = ('{\n  "ret" : 0,\n  "file_hash" : "%s",\n  "file_size" : "%d",\n  "file_name" : "M.mkv"\n}\n'
                % (file_hash, size))
        return Response(200, text.encode("ascii"), headers=[("Content-Type", "application/json")])

    def _offline_request(self, request):
        params = urllib.parse.parse_qs(request.body.decode("latin-1"), keep_blank_values=True)
        f = self.catalogue.file_by_hash((params.get("hash") or [""])[0])
        if not f or (params.get("filename") or [""])[0] != "System":
            text = '{"ret":0,"data":{"com_url":"","com_cookie":"%s","com_port":80}}' % UNAVAILABLE_COOKIE
        else:
            cookie = secrets.token_hex(8).upper()
            with self.lock:
                self.issued[cookie] = f
            text = ('{"ret":0,"data":{"com_url":"http://storage/ftn_handler/%s/System","com_cookie":"%s",'
                    '"com_port":80}}' % (f.address_path, cookie))
        return Response(200, text.encode("ascii"), headers=[("Content-Type", "application/json")])

    def _faults_for(self, name, request, kinds):
        """The faults of the server that apply to the request, by kind (one of each of `kinds`);
        a reset_after fault counts its use."""
        found = {}
        with self.lock:
            for fault in list(self.faults.get(name, [])):
                if fault.kind in kinds and fault.kind not in found and fault.applies(request):
                    found[fault.kind] = fault
                    if fault.kind == "reset_after":
                        fault.times -= 1
                        if fault.times <= 0:
                            self.faults[name].remove(fault)
        return found

    def _storage(self, n, request):
        name = "storage%d" % n
        silent = self._faults_for(name, request, ("silent",)).get("silent")
        if silent:  # whether it holds the file or not
            return Response(404, b"", delay=silent.ms / 1000.0)
        f = self.catalogue.file_by_path(request.path[len("/ftn_handler/"):])
        if not f or f.holder != n:
            return Response(404, b"not here")
        with self.lock:
            allowed = self.issued.get(request.cookies().get("FTN5K")) is f
        if not allowed:
            return Response(403, b"no access")
        faults = self._faults_for(name, request, ("status", "head", "ignore_range", "reset_after"))
        if "status" in faults:
            return Response(faults["status"].code, b"fault")
        if "head" in faults and request.method == "HEAD":
            return Response(faults["head"].code, b"", content_length=None)
        size = f.content.size
        status, first, length = 200, 0, size
        headers = [("Content-Type", "video/x-msvideo"), ("Accept-Ranges", "bytes")]
        wanted = request.header("Range")
        if wanted and "ignore_range" not in faults:
            first, last = parse_range(wanted, size)
            if first is None:
                return Response(416, b"", headers=[("Content-Range", "bytes */%d" % size)])
            headers.append(("Content-Range", "bytes %d-%d/%d" % (first, last, size)))
            status, length = 206, last - first + 1
        return FileResponse(request, status, headers, f.content, first, length,
                            head_only=request.method == "HEAD",
                            reset_after=faults["reset_after"].bytes if "reset_after" in faults else None)

    # Control.
    def _log(self, request):
        name = dict(urllib.parse.parse_qsl(request.query)).get("server", "")
        server = self.servers.get(name)
        if not server:
            return Response(404, b"no such server")
        lines = []
        for r in list(server.requests):
            lines.append("\t".join(clean(x) for x in (
                r.method, r.target, r.header("Cookie"), r.header("Range"), r.header("User-Agent"),
                r.body.decode("latin-1"), str(getattr(r, "sent", 0)))))
        return Response(200, "\n".join(lines).encode("latin-1"))

    def _clear(self, request):
        for server in self.servers.values():
            server.requests.clear()
        with self.lock:
            self.faults.clear()
        return Response(200, b"ok")

    def _fault(self, request):
        p = dict(urllib.parse.parse_qsl(request.query))
        kinds = ("reset_after", "ignore_range", "status", "head", "silent")
        if p.get("server") not in self.servers or p.get("kind") not in kinds:
            return Response(400, b"bad fault")
        try:
            fault = Fault(p["kind"], p.get("agent", ""), int(p.get("bytes", 0)), int(p.get("code", 0)),
                          int(p.get("times", 1)), int(p.get("ms", 0)))
        except ValueError:
            return Response(400, b"bad fault")
        if ((fault.kind in ("status", "head") and not 100 <= fault.code <= 599)
                or (fault.kind == "reset_after" and fault.bytes <= 0) or (fault.kind == "silent" and fault.ms <= 0)):
            return Response(400, b"bad fault")
        with self.lock:
            self.faults.setdefault(p["server"], []).append(fault)
        return Response(200, b"ok")

    def _cookies(self, request):
        with self.lock:
            return Response(200, "\n".join(self.issued).encode("ascii"))

    def _set_description(self, request):
        with self.lock:
            self.description = request.body
        return Response(200, b"ok")

    def _default_description(self, request):
        with self.lock:
            self.description = None
        return Response(200, b"ok")

    def _set_program(self, request):
        with self.lock:
            self.program = request.body or None
        return Response(200, b"ok")


class FileResponse:
    """A storage server's reply with (part of) a file: the head, then the bytes [first, first +
    length) read from the file as they are sent, so that a file of any size can be served. The
    number of the file's bytes handed to the connection goes to the request's `sent`."""

    def __init__(self, request, status, headers, content, first, length, head_only=False, reset_after=None):
        self.request, self.status, self.headers = request, status, headers
        self.content, self.first, self.length = content, first, length
        self.head_only, self.reset_after = head_only, reset_after
        self.on_sent = None  # called once every byte has been handed to the connection
        request.sent = 0

    def head(self, keep):
        lines = ["HTTP/1.1 %d %s" % (self.status, Response.REASONS.get(self.status, "OK"))]
        lines += ["%s: %s" % h for h in self.headers]
        lines += ["Content-Length: %d" % self.length, "Connection: %s" % ("keep-alive" if keep else "close")]
        return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1")


class StorageServer(FakeHttpServer):
    """A storage server: sends FileResponses piece by piece, everything else as the fake does."""

    def _send(self, conn, response, wants_close):
        if not isinstance(response, FileResponse):
            return super()._send(conn, response, wants_close)
        keep = not wants_close and response.reset_after is None
        conn.sendall(response.head(keep))
        if response.head_only:
            return keep
        budget = None if response.reset_after is None else response.reset_after
        at, end = response.first, response.first + response.length
        while at < end:
            piece = response.content.read(at, min(SEND_CHUNK, end - at))
            if not piece:
                break
            if budget is not None:
                piece = piece[:budget]
                budget -= len(piece)
            at += len(piece)
            response.request.sent = at - response.first  # counted as it is handed over
            conn.sendall(piece)  # raises when the peer has gone: the connection ends
            if budget == 0:
                time.sleep(1.0)  # the peer reads what was sent, then the connection breaks
                _reset(conn)
                return False
        if at == end and response.on_sent:
            response.on_sent()
        return keep


def parse_range(value, length):
    """(first, last) of a "bytes=first-[last]" range within length bytes; (None, None) when it
    cannot be satisfied. "Range:bytes=" without a space is read the same."""
    text = value.strip()
    if not text.startswith("bytes="):
        return None, None
    first_text, _, last_text = text[len("bytes="):].partition("-")
    try:
        first = int(first_text)
        last = int(last_text) if last_text.strip() else length - 1
    except ValueError:
        return None, None
    if first >= length or last < first:
        return None, None
    return first, min(last, length - 1)


def signed_newer_player(program, signing_folder):
    """(the bytes of a copy of program signed by the test publisher, the publisher's thumbprint)."""
    cert, key = test_signing.make_certificate(signing_folder)
    out = os.path.join(signing_folder, "Vantiro.signed.exe")
    test_signing.sign(program, out, cert, key)
    with open(out, "rb") as f:
        return f.read(), test_signing.thumbprint(cert)


def start_services(settings, names, clip_folder, update_only=False, newer_player=None, signing_folder=None):
    catalogue = None
    if not update_only:
        large = GeneratedVideo(make_frames(clip_folder), LARGE_SIZE)
        catalogue = Catalogue(make_clip(clip_folder), large)
    services = OnlineServices(catalogue, names=names).start()
    if newer_player:
        services.serve_newer_player(*signed_newer_player(newer_player, signing_folder))
    if settings:
        services.write_settings(settings)
    return services


def _main():
    parser = argparse.ArgumentParser(description="local online services of the player")
    sub = parser.add_subparsers(dest="mode", required=True)
    for mode in ("run", "serve"):
        p = sub.add_parser(mode)
        p.add_argument("--settings", required=(mode == "serve"), help="the player's settings file to write")
        p.add_argument("--names", action="store_true", help="address the services by test host names")
        p.add_argument("--clip-folder", default=os.path.join(tempfile.gettempdir(), "vantiro-clip"))
        p.add_argument("--newer-player", metavar="EXE", help="serve a test-signed copy of EXE as a newer player")
        p.add_argument("--signing-folder", default=os.path.join(tempfile.gettempdir(), "vantiro-signing"),
                       help="where the test publisher's certificate is made and kept")
        if mode == "serve":
            p.add_argument("--pid-file")
        else:
            p.add_argument("--update-only", action="store_true", help="the update server alone")
            p.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if args.mode == "run" and not args.settings and not args.update_only:
        parser.error("run needs --settings (or --update-only)")

    services = start_services(args.settings, args.names, args.clip_folder, getattr(args, "update_only", False),
                              args.newer_player, args.signing_folder)
    if args.mode == "serve":
        if args.pid_file:
            with open(args.pid_file, "w") as f:
                f.write(str(os.getpid()))
        print("online services: settings in %s, control port %d" % (args.settings, services.control.port),
              flush=True)
        stop = threading.Event()
        signal.signal(signal.SIGTERM, lambda *a: stop.set())
        signal.signal(signal.SIGINT, lambda *a: stop.set())
        while not stop.wait(3600):
            pass
        services.stop()
        return 0

    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("run needs a command")
    env = dict(os.environ, VANTIRO_ONLINE_CONTROL_PORT=str(services.control.port),
               VANTIRO_UPDATE_SERVER=services.base("update"))
    try:
        return subprocess.call(command, env=env)
    finally:
        services.stop()


if __name__ == "__main__":
    sys.exit(_main())
