#!/usr/bin/env python3
"""Checks of the local online services: the replies carry what the player's patterns and markers
look for, and the storage servers serve a file only with its access cookie."""

import json
import os
import sys
import tempfile
import unittest
import urllib.error
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import online_services as svc  # noqa: E402

ROW = ("<div class=\"T1\"> <a name='file_title' target=\"_blank\" href=\"/filmkey/")
NO_PROXY = urllib.request.build_opener(urllib.request.ProxyHandler({}))


def fetch(url, data=None, headers=None):
    request = urllib.request.Request(url, data=data, headers=headers or {})
    try:
        with NO_PROXY.open(request, timeout=10) as reply:
            return reply.status, dict(reply.headers), reply.read()
    except urllib.error.HTTPError as error:
        return error.code, dict(error.headers), error.read()


class OnlineServicesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        large = svc.GeneratedVideo(svc.make_frames(cls.folder), svc.LARGE_SIZE)
        cls.services = svc.OnlineServices(svc.Catalogue(svc.make_clip(cls.folder), large)).start()

    @classmethod
    def tearDownClass(cls):
        cls.services.stop()

    def url(self, name, path):
        return self.services.base(name) + path

    def test_search_marker_and_pages(self):
        keyword = urllib.parse.quote(svc.SEARCH_KEYWORD.encode("utf-8"))
        status, _, body = fetch(self.url("search", "/list/%78%79"))
        self.assertIn("没有找到有关xy的结果", body.decode("utf-8"))
        status, _, body = fetch(self.url("search", "/list/" + keyword))
        self.assertNotIn("没有找到有关", body.decode("utf-8"))
        counts = [fetch(self.url("search", "/list/%s/%d.html" % (keyword, page)), data=b"")[2].decode("utf-8")
                  .count(ROW) for page in (1, 2, 3, 4)]
        self.assertEqual([10, 10, 10, 0], counts)
        self.assertEqual(405, fetch(self.url("search", "/list/" + keyword), data=b"")[0])

    def test_cloud_play_chain_needs_the_cookie(self):
        status, _, body = fetch(self.url("info", "/req_subBT/info_hash/%s/req_num/1000/req_offset/0"
                                         % svc.FIXTURE_INFO_HASH))
        self.assertIn('"name": "%E7%AC%AC01%E9%9B%86.avi", "file_size":', body.decode("ascii"))
        para = json.dumps({"uin": svc.UIN, "hash": svc.FIXTURE_INFO_HASH, "taskname": "M",
                           "data": [{"index": 0, "filesize": "1", "filename": "M.mkv"}]}, separators=(",", ":"))
        _, _, reply = fetch(self.url("share", "/upload/index.php/upload_c/checkExist"),
                            data=("torrent_para=" + para).encode())
        text = reply.decode("ascii")
        file_hash = text.split('"file_hash" : "')[1].split('",')[0]
        size = text.split('"file_size" : "')[1].split('",\n')[0]
        self.assertEqual(str(len(self.services.catalogue.clip)), size)
        _, _, reply = fetch(self.url("offline", "/handler/lixian/get_http_url.php"),
                            data=("hash=%s&filename=System" % file_hash).encode())
        text = reply.decode("ascii")
        path = text.split("ftn_handler/")[1].split("/System")[0]
        cookie = text.split('com_cookie":"')[1].split('",')[0]
        probe = "/ftn_handler/%s?compressed=0&dtype=1&fname=m.mkv" % path
        self.assertEqual(403, fetch(self.url("storage3", probe))[0])
        self.assertEqual(404, fetch(self.url("storage1", probe), headers={"Cookie": "FTN5K=" + cookie})[0])
        status, headers, body = fetch(self.url("storage3", probe),
                                      headers={"Cookie": "FTN5K=" + cookie, "Range": "bytes=100-"})
        self.assertEqual(206, status)
        self.assertEqual(self.services.catalogue.clip[100:], body)
        # An unavailable file gives forty zeros; an unknown hash the unavailable cookie.
        para = para.replace('"index":0', '"index":2')
        _, _, reply = fetch(self.url("share", "/upload/index.php/upload_c/checkExist"),
                            data=("torrent_para=" + para).encode())
        self.assertIn('"file_hash" : "%s",' % svc.ZERO_HASH, reply.decode("ascii"))
        _, _, reply = fetch(self.url("offline", "/handler/lixian/get_http_url.php"), data=b"hash=&filename=System")
        self.assertIn('com_cookie":"00000000",', reply.decode("ascii"))

    def test_settings_name_every_service_with_the_update_server(self):
        text = self.services.settings_text()
        self.assertIn("UpdateServer=%s\r\n" % self.services.base("update"), text)
        self.assertIn("Server22=", text)

    def grant(self, index):
        """The storage path and access cookie of the fixture torrent's file `index`."""
        para = json.dumps({"uin": svc.UIN, "hash": svc.FIXTURE_INFO_HASH, "taskname": "M",
                           "data": [{"index": index, "filesize": "1", "filename": "M.mkv"}]}, separators=(",", ":"))
        _, _, reply = fetch(self.url("share", "/upload/index.php/upload_c/checkExist"),
                            data=("torrent_para=" + para).encode())
        text = reply.decode("ascii")
        file_hash = text.split('"file_hash" : "')[1].split('",')[0]
        size = int(text.split('"file_size" : "')[1].split('",\n')[0])
        _, _, reply = fetch(self.url("offline", "/handler/lixian/get_http_url.php"),
                            data=("hash=%s&filename=System" % file_hash).encode())
        text = reply.decode("ascii")
        path = text.split("ftn_handler/")[1].split("/System")[0]
        cookie = text.split('com_cookie":"')[1].split('",')[0]
        return "/ftn_handler/%s?compressed=0&dtype=1&fname=m.mkv" % path, cookie, size

    def test_the_large_file_is_made_as_it_is_sent(self):
        probe, cookie, size = self.grant(5)
        self.assertEqual(svc.LARGE_SIZE, size)
        large = self.services.catalogue.large
        server = self.services.servers["storage4"]
        server.requests.clear()
        # HEAD: the length, and no byte of the file.
        request = urllib.request.Request(self.url("storage4", probe), method="HEAD", headers={"Cookie": "FTN5K=" + cookie})
        with NO_PROXY.open(request, timeout=10) as reply:
            self.assertEqual(200, reply.status)
            self.assertEqual(str(svc.LARGE_SIZE), reply.headers["Content-Length"])
            self.assertEqual(b"", reply.read())
        self.assertEqual(0, server.requests[-1].sent)
        # Ranges anywhere, the last bytes included, as the file's arithmetic gives them.
        for first, last in ((0, 0), (1000, 300000), (svc.LARGE_SIZE // 10 * 9, svc.LARGE_SIZE // 10 * 9 + 99999),
                            (svc.LARGE_SIZE - 5000, svc.LARGE_SIZE - 1)):
            status, headers, body = fetch(self.url("storage4", probe),
                                          headers={"Cookie": "FTN5K=" + cookie, "Range": "bytes=%d-%d" % (first, last)})
            self.assertEqual(206, status)
            self.assertEqual("bytes %d-%d/%d" % (first, last, svc.LARGE_SIZE), headers["Content-Range"])
            self.assertEqual(large.read(first, last - first + 1), body)
            self.assertEqual(last - first + 1, server.requests[-1].sent)
        # A reply the client stops reading ends the connection, not the server.
        request = urllib.request.Request(self.url("storage4", probe), headers={"Cookie": "FTN5K=" + cookie})
        with NO_PROXY.open(request, timeout=10) as reply:
            self.assertEqual(str(svc.LARGE_SIZE), reply.headers["Content-Length"])
            self.assertEqual(large.read(0, 65536), reply.read(65536))
        self.assertEqual(206, fetch(self.url("storage4", probe),
                                    headers={"Cookie": "FTN5K=" + cookie, "Range": "bytes=0-0"})[0])

    def test_range_forms(self):
        self.assertEqual((1000, 1999), svc.parse_range("bytes=1000-", 2000))
        self.assertEqual((0, 9), svc.parse_range("bytes=0-9", 2000))
        self.assertEqual((None, None), svc.parse_range("bytes=2000-", 2000))


class UpdateServerTest(unittest.TestCase):
    """The update server alone, as the tests that start the player run it."""

    @classmethod
    def setUpClass(cls):
        cls.services = svc.OnlineServices(None).start()

    @classmethod
    def tearDownClass(cls):
        cls.services.stop()

    def control(self, path, body=b""):
        return fetch("http://127.0.0.1:%d%s" % (self.services.control.port, path), data=body)[0]

    def test_default_description_names_the_players_own_version_in_code_page_936(self):
        with open(svc.VERSION_HEADER, encoding="utf-8") as f:
            version = f.read().split('VANTIRO_VERSION "')[1].split('"')[0]
        status, _, body = fetch(self.services.base("update") + "/shengji.txt")
        self.assertEqual(200, status)
        text = body.decode("cp936")
        self.assertIn("[版本]%s[/版本]" % version, text)
        self.assertIn("[消息推送]", text)
        self.assertIn("[地址]%s/Vantiro.exe[/地址]" % self.services.base("update"), text)
        self.assertNotEqual(body, text.encode("utf-8"))

    def test_scripted_description_until_the_default_is_asked_for(self):
        scripted = "[版本]9.9.9.9[/版本]".encode("cp936")
        self.assertEqual(200, self.control("/update/description", scripted))
        self.assertEqual(scripted, fetch(self.services.base("update") + "/shengji.txt")[2])
        self.assertEqual(200, self.control("/update/default"))
        self.assertIn("[版本]%s[/版本]" % svc.player_version(),
                      fetch(self.services.base("update") + "/shengji.txt")[2].decode("cp936"))

    def test_only_the_update_server_is_named_in_the_settings(self):
        text = self.services.settings_text()
        self.assertEqual("[services]\r\nUpdateServer=%s\r\n" % self.services.base("update"), text)

    def test_the_program_with_ranges_and_faults(self):
        url = self.services.base("update") + "/Vantiro.exe"
        self.assertEqual(404, fetch(url)[0])
        program = bytes(range(256)) * 100
        self.assertEqual(200, self.control("/update/program", program))
        try:
            self.assertEqual((200, program), fetch(url)[::2])
            status, headers, body = fetch(url, headers={"Range": "bytes=1000-"})
            self.assertEqual((206, program[1000:]), (status, body))
            self.assertEqual("bytes 1000-25599/25600", headers["Content-Range"])
            self.assertEqual(416, fetch(url, headers={"Range": "bytes=25600-"})[0])
            self.assertEqual(200, self.control("/fault?server=update&kind=ignore_range"))
            self.assertEqual((200, program), fetch(url, headers={"Range": "bytes=1000-"})[::2])
            self.assertEqual(200, self.control("/clear"))
            self.assertEqual(200, self.control("/fault?server=update&kind=status&code=404"))
            self.assertEqual(404, fetch(url)[0])
            self.assertEqual(404, fetch(url)[0])  # the fault stays until the faults are cleared
            self.assertEqual(200, self.control("/clear"))
            self.assertEqual(200, fetch(url)[0])
        finally:
            self.control("/clear")
            self.control("/update/program")


class NewerPlayerTest(unittest.TestCase):
    """The services of the run command's --newer-player: a test-signed copy as an automatic update."""

    def test_signed_copy_announced_until_sent_whole(self):
        folder = tempfile.mkdtemp()
        program = os.path.join(folder, "player.exe")
        # Enough of a PE file for osslsigncode: the stand-in made by the build is not at hand here.
        with open(program, "wb") as f:
            f.write(svc_test_program())
        services = svc.OnlineServices(None).start()
        try:
            signed, thumbprint = svc.signed_newer_player(program, os.path.join(folder, "signing"))
            services.serve_newer_player(signed, thumbprint)
            self.assertIn("[update]\r\nPublisherThumbprint=%s\r\n" % thumbprint, services.settings_text())
            base = services.base("update")
            text = fetch(base + "/shengji.txt")[2].decode("cp936")
            self.assertIn("[版本]%s[/版本]" % svc.next_version(svc.player_version()), text)
            self.assertIn("[自动]真[/自动]", text)
            self.assertIn("[地址]%s/Vantiro.exe[/地址]" % base, text)
            # A part of it leaves the announcement; the whole program ends it.
            self.assertEqual(206, fetch(base + "/Vantiro.exe", headers={"Range": "bytes=10-"})[0])
            self.assertIn("[自动]真[/自动]", fetch(base + "/shengji.txt")[2].decode("cp936"))
            self.assertEqual((200, signed), fetch(base + "/Vantiro.exe")[::2])
            text = fetch(base + "/shengji.txt")[2].decode("cp936")
            self.assertIn("[版本]%s[/版本]" % svc.player_version(), text)
            self.assertIn("[自动]假[/自动]", text)
        finally:
            services.stop()

    def test_next_version(self):
        self.assertEqual("1.0.1.7", svc.next_version("1.0.1.6"))
        self.assertEqual("2.10", svc.next_version("2.9"))


def svc_test_program():
    """The smallest PE32 image osslsigncode signs: DOS header, PE header, one empty section."""
    import struct
    dos = b"MZ" + b"\0" * 58 + struct.pack("<I", 64)
    file_header = struct.pack("<HHIIIHH", 0x14C, 1, 0, 0, 0, 224, 0x0102)
    optional = struct.pack("<HBBIIIIIIIIIHHHHHHIIIIHHIIIIII", 0x10B, 1, 0, 512, 0, 0, 0x1000, 0x1000, 0x1000,
                           0x400000, 0x1000, 0x200, 4, 0, 0, 0, 4, 0, 0, 0x2000, 0x200, 0, 2, 0, 0x100000, 0x1000,
                           0x100000, 0x1000, 0, 16) + b"\0" * 128
    section = b".text\0\0\0" + struct.pack("<IIIIIIHHI", 0x1000, 0x1000, 0x200, 0x200, 0, 0, 0, 0, 0x60000020)
    head = dos + b"PE\0\0" + file_header + optional + section
    return head + b"\0" * (0x200 - len(head)) + b"\xC3" + b"\0" * 0x1FF


if __name__ == "__main__":
    unittest.main()
