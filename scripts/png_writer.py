#!/usr/bin/env python3
"""A small PNG writer on the standard library alone, for the sample-asset generators.

    from png_writer import write_png, write_text
    write_png("assets/graphic/dot.png", 2, 1, [[(255, 0, 0, 255), (0, 0, 255, 128)]])
    write_text("assets/graphic/dot_sec.txt", "main: 0, 0, 2, 1, 1, 0, 1, -1")

Pixels are rows from the top, each pixel an (r, g, b, a) tuple of 0..255. The file is 8-bit
RGBA, non-interlaced, every row with filter 0, compressed at the highest zlib level, so the same
pixels always give the same bytes.

Both writers write a temporary file beside the target and rename it over the target once it is
complete, so that an interrupted run never leaves half a file in assets/.
"""
import os
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, rows):
    """The bytes of a PNG of the given RGBA rows."""
    if width <= 0 or height <= 0:
        raise ValueError("a PNG needs a positive size, not %dx%d" % (width, height))
    if len(rows) != height or any(len(row) != width for row in rows):
        raise ValueError("the pixel rows do not match the size %dx%d" % (width, height))
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            if len(pixel) != 4 or any(not 0 <= c <= 255 for c in pixel):
                raise ValueError("a pixel is four values of 0..255, not %r" % (pixel,))
            raw.extend(pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            _chunk(b"IEND", b""))


def write_bytes(path, data):
    """Writes data to path through a temporary file in the same folder, creating the folder."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    temporary = path + ".tmp"
    try:
        with open(temporary, "wb") as f:
            f.write(data)
        os.replace(temporary, path)
    except BaseException:
        if os.path.exists(temporary):
            os.remove(temporary)
        raise


def write_png(path, width, height, rows):
    """Writes the PNG to path, creating its folder."""
    write_bytes(path, encode_png(width, height, rows))


def write_text(path, text):
    """Writes UTF-8 text with Unix line ends to path, creating its folder."""
    write_bytes(path, text.encode("utf-8"))
