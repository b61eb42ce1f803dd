#!/usr/bin/env python3
"""tools/debian-src-entries.sh on sample apt configurations: the deb-src entries it gives for
the machine's own Debian entries, whatever their mirror, suites, options or keys."""
import os
import subprocess
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.environ.get("VANTIRO_SOURCE", os.path.join(os.path.dirname(__file__), "..", "..")),
                      "tools", "debian-src-entries.sh")


def entries(fmt, files, codename="bookworm"):
    with tempfile.TemporaryDirectory() as etc:
        os.makedirs(os.path.join(etc, "sources.list.d"))
        for name, text in files.items():
            with open(os.path.join(etc, name), "w") as f:
                f.write(textwrap.dedent(text))
        out = subprocess.run(["bash", SCRIPT, fmt, etc, codename], capture_output=True, text=True, check=True)
        return out.stdout


class OneLineEntries(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("the mirror, suite and components as they stand",
             "deb http://mirror.example/debian/ bookworm main contrib\n",
             "deb-src http://mirror.example/debian/ bookworm main contrib\n"),
            ("the security suite keeps its key and loses its architecture",
             "deb [arch=amd64 signed-by=/k.gpg] http://m.example/debian-security bookworm-security main\n",
             "deb-src [signed-by=/k.gpg] http://m.example/debian-security bookworm-security main\n"),
            ("an entry that has its sources already",
             "deb http://m.example/debian bookworm main\ndeb-src http://m.example/debian/ bookworm main\n", ""),
            ("another release, a disc, another vendor and comments are left out",
             "# deb http://m.example/debian bookworm main\ndeb http://m.example/debian testing main\n"
             "deb cdrom:[Debian 12]/ bookworm main\ndeb https://vendor.example/apt nodistro main\n", ""),
            ("an entry named twice gives one",
             "deb http://m.example/debian bookworm main\ndeb http://m.example/debian bookworm main # again\n",
             "deb-src http://m.example/debian bookworm main\n"),
        ]
        for name, config, expected in cases:
            with self.subTest(name):
                self.assertEqual(entries("list", {"sources.list": config}), expected)

    def test_list_files_beside_sources_list_count_and_the_scripts_own_does_not(self):
        files = {"sources.list.d/mirror.list": "deb http://a.example/debian bookworm-updates main\n",
                 "sources.list.d/vantiro-src.list": "deb http://own.example/debian bookworm main\n"}
        self.assertEqual(entries("list", files), "deb-src http://a.example/debian bookworm-updates main\n")


class Deb822Entries(unittest.TestCase):
    def test_stanzas(self):
        config = """\
            Types: deb
            # a snapshot
            URIs: http://m.example/debian
            Suites: bookworm bookworm-updates sid
            Components: main non-free-firmware
            Architectures: amd64 i386
            Signed-By:
             -----BEGIN PGP PUBLIC KEY BLOCK-----
             .
             mQINBGPL0BUBEADmW5NlOCFH
             -----END PGP PUBLIC KEY BLOCK-----

            Types: deb deb-src
            URIs: http://has-sources.example/debian
            Suites: bookworm
            Components: main

            Enabled: no
            Types: deb
            URIs: http://disabled.example/debian
            Suites: bookworm
            Components: main

            Types: deb
            URIs: https://vendor.example/node
            Suites: nodistro
            Components: main
            """
        security = """\
            Types: deb
            URIs: http://m.example/debian-security
            Suites: bookworm-security
            Components: main
            Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
            """
        got = entries("sources", {"sources.list.d/debian.sources": config,
                                  "sources.list.d/security.sources": security,
                                  "sources.list.d/vantiro-src.sources": "Types: deb\nURIs: http://own/\n"
                                                                         "Suites: bookworm\nComponents: main\n"})
        self.assertEqual(got, textwrap.dedent("""\
            Types: deb-src
            URIs: http://m.example/debian
            Suites: bookworm bookworm-updates
            Components: main non-free-firmware
            Signed-By:
             -----BEGIN PGP PUBLIC KEY BLOCK-----
             .
             mQINBGPL0BUBEADmW5NlOCFH
             -----END PGP PUBLIC KEY BLOCK-----

            Types: deb-src
            URIs: http://m.example/debian-security
            Suites: bookworm-security
            Components: main
            Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
            """))

    def test_no_entries_of_this_release_give_nothing(self):
        self.assertEqual(entries("sources", {"sources.list.d/a.sources":
                                             "Types: deb\nURIs: http://m/debian\nSuites: trixie\nComponents: main\n"}),
                         "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
