#!/usr/bin/env python3
"""Test code-signing with Debian's openssl and osslsigncode: self-signed publisher certificates,
Authenticode signatures on Windows programs, and the SHA-1 thumbprint the updater pins.

    test_signing.py fixtures OUT_DIR PROGRAM
        makes two certificates (the trusted test publisher and a foreign one) and from PROGRAM:
        signed.exe (by the trusted one), foreign.exe (by the foreign one), tampered.exe (signed by
        the trusted one, then one byte of its code changed) and unsigned.exe; writes
        thumbprints.txt with the lines "trusted=<40 hex>" and "foreign=<40 hex>".
    test_signing.py sign PROGRAM OUT CERT_FOLDER
        signs PROGRAM into OUT with the certificate of CERT_FOLDER (made there when missing) and
        prints its thumbprint.
"""

import os
import shutil
import subprocess
import sys
import tempfile

SUBJECT_TRUSTED = "/CN=Vantiro Test Publisher"
SUBJECT_FOREIGN = "/CN=Someone Else"


def _run(args):
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        raise RuntimeError("%s failed: %s" % (args[0], result.stdout.strip()))
    return result.stdout


def make_certificate(folder, subject=SUBJECT_TRUSTED):
    """A self-signed code-signing certificate and its key in folder (kept when already there);
    returns (certificate path, key path)."""
    os.makedirs(folder, exist_ok=True)
    cert, key = os.path.join(folder, "publisher.pem"), os.path.join(folder, "publisher.key")
    if not (os.path.exists(cert) and os.path.exists(key)):
        _run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "3650",
              "-subj", subject, "-addext", "extendedKeyUsage=codeSigning",
              "-keyout", key + ".part", "-out", cert + ".part"])
        os.replace(key + ".part", key)
        os.replace(cert + ".part", cert)
    return cert, key


def thumbprint(cert):
    """The certificate's SHA-1 thumbprint, 40 lower-case hex digits."""
    out = _run(["openssl", "x509", "-in", cert, "-noout", "-fingerprint", "-sha1"])
    return out.strip().split("=", 1)[1].replace(":", "").lower()


def sign(program, out, cert, key):
    """An Authenticode-signed copy of program at out."""
    partial = out + ".part"
    if os.path.exists(partial):
        os.remove(partial)
    _run(["osslsigncode", "sign", "-certs", cert, "-key", key, "-n", "Vantiro", "-h", "sha256",
          "-in", program, "-out", partial])
    os.replace(partial, out)


def tamper(signed, out):
    """A copy of signed with one byte of its code changed (the signature no longer matches)."""
    with open(signed, "rb") as f:
        data = bytearray(f.read())
    data[len(data) // 3] ^= 0x5A
    with open(out, "wb") as f:
        f.write(data)


def fixtures(out_dir, program):
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(dir=out_dir)
    try:
        trusted = make_certificate(os.path.join(work, "trusted"), SUBJECT_TRUSTED)
        foreign = make_certificate(os.path.join(work, "foreign"), SUBJECT_FOREIGN)
        sign(program, os.path.join(out_dir, "signed.exe"), *trusted)
        sign(program, os.path.join(out_dir, "foreign.exe"), *foreign)
        tamper(os.path.join(out_dir, "signed.exe"), os.path.join(out_dir, "tampered.exe"))
        shutil.copyfile(program, os.path.join(out_dir, "unsigned.exe"))
        with open(os.path.join(out_dir, "thumbprints.txt"), "w") as f:
            f.write("trusted=%s\nforeign=%s\n" % (thumbprint(trusted[0]), thumbprint(foreign[0])))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main(argv):
    if len(argv) == 4 and argv[1] == "fixtures":
        fixtures(argv[2], argv[3])
        return 0
    if len(argv) == 5 and argv[1] == "sign":
        cert, key = make_certificate(argv[4])
        sign(argv[2], argv[3], cert, key)
        print(thumbprint(cert))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
