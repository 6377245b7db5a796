#!/usr/bin/env python3
"""Copies a UTF-8 source with every non-ASCII character written as the octal escapes of
its Shift-JIS (code page 932) bytes, which is what -fexec-charset=CP932 makes of it with
gcc; clang has no such option. Octal escapes take at most three digits, so a following
digit stays itself, and a trail byte 0x5C becomes the escape \\134, not a backslash."""
import sys

source, target = sys.argv[1], sys.argv[2]
with open(source, encoding="utf-8") as f:
    text = f.read()
out = []
for ch in text:
    if ord(ch) < 0x80:
        out.append(ch)
    else:
        out.append("".join("\\%03o" % b for b in ch.encode("cp932")))
with open(target, "w", encoding="ascii", newline="") as f:
    f.write("".join(out))
