#!/usr/bin/env python3
"""Prints the registry settings of the test prefix as a .reg text (UTF-8; the caller converts)."""
CJK = "WenQuanYi Zen Hei Sharp"
faces = {
    "宋体": CJK, "SimSun": CJK, "新宋体": CJK, "NSimSun": CJK,
    "黑体": CJK, "SimHei": CJK, "微软雅黑": CJK,
    "Microsoft YaHei": CJK, "Microsoft YaHei UI": CJK,
    "Tahoma": CJK, "Arial": CJK, "Microsoft Sans Serif": CJK,
}
lines = ["Windows Registry Editor Version 5.00", "",
         "[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]"]
lines += ['"%s"="%s"' % (k, v) for k, v in faces.items()]
lines += ["", "[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]", '"Managed"="N"', '"Decorated"="N"',
          "", "[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]", '"ShowCrashDialog"=dword:00000000',
          "", "[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]", '"winemenubuilder.exe"=""',
          '"mscoree"=""', '"mshtml"=""', ""]
print("\r\n".join(lines))
