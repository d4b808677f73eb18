#!/usr/bin/env python3
"""Reads PNG screenshots without any imaging library and checks them.

  png_check.py drawn FILE              the frame is not blank and shows the menu lilac (163, 145, 193)
  png_check.py busy FILE               the frame is not blank and no one colour covers 90 % of it
  png_check.py same FILE_A FILE_B MAX  the two frames have the same size and differ by at most MAX
                                       on average per channel (0..255)
"""
import struct
from collections import Counter
import sys
import zlib

LILAC = (163, 145, 193)


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
        elif tag == b"IDAT":
            idat += body
    channels = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        filter_type = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if filter_type == 1:
                line[i] = (line[i] + left) & 255
            elif filter_type == 2:
                line[i] = (line[i] + up) & 255
            elif filter_type == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif filter_type == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    pixels = [tuple(row[x * channels:x * channels + 3]) for row in rows for x in range(width)]
    return width, height, pixels


def drawn(path):
    width, height, pixels = read_png(path)
    distinct = len(set(pixels[::7]))
    lilac = sum(1 for p in pixels if all(abs(a - b) <= 3 for a, b in zip(p, LILAC)))
    print(f"{path}: {width}x{height}, {distinct} colours sampled, {lilac} lilac pixels")
    if distinct < 16:
        sys.exit(f"{path}: the frame is blank")
    if lilac < 100:
        sys.exit(f"{path}: no menu lilac {LILAC}")


def busy(path):
    width, height, pixels = read_png(path)
    distinct = len(set(pixels[::7]))
    commonest = max(Counter(pixels).values())
    share = commonest / len(pixels)
    print(f"{path}: {width}x{height}, {distinct} colours sampled, the commonest on {share:.0%}")
    if distinct < 16 or share > 0.9:
        sys.exit(f"{path}: the frame is blank")


def same(path_a, path_b, limit):
    wa, ha, a = read_png(path_a)
    wb, hb, b = read_png(path_b)
    if (wa, ha) != (wb, hb):
        sys.exit(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
    total = sum(abs(x - y) for p, q in zip(a, b) for x, y in zip(p, q))
    mean = total / (len(a) * 3)
    print(f"{path_a} and {path_b}: mean difference {mean:.3f} per channel")
    if mean > limit:
        sys.exit(f"the frames differ by {mean:.3f} per channel, more than {limit}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "drawn":
        drawn(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "busy":
        busy(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "same":
        same(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    else:
        sys.exit(__doc__)
