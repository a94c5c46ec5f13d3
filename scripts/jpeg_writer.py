#!/usr/bin/env python3
"""A small baseline JPEG writer on the standard library alone, for the sample-asset generators.

    from jpeg_writer import write_jpeg
    write_jpeg("assets/stage/50/111.jpg", 2, 1, [[(255, 0, 0), (0, 0, 255)]])

Pixels are rows from the top, each pixel an (r, g, b) tuple of 0..255. The file is a JFIF
baseline JPEG: YCbCr without subsampling, the example quantisation tables of the JPEG standard
at half their size and its example Huffman tables. The arithmetic is plain Python floats and
round(), so the same pixels always give the same bytes.
"""
import math
import os
import struct

# The example tables of the JPEG standard (ITU-T T.81, annex K), in natural (row) order.
LUMA_QUANT = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]
CHROMA_QUANT = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
] + [99] * 32

# (counts of codes of each length 1..16, symbols in code order)
DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
    0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5,
    0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2,
    0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
    0xF9, 0xFA,
])
AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], [
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0,
    0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A, 0x26,
    0x27, 0x28, 0x29, 0x2A, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5,
    0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3,
    0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA,
    0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
    0xF9, 0xFA,
])


def _zigzag():
    """The natural index of each zigzag position: diagonals of the 8 x 8 block in turn."""
    order = []
    for s in range(15):
        cells = [(y, s - y) for y in range(8) if 0 <= s - y < 8]
        if s % 2 == 0:
            cells.reverse()  # even diagonals run up and to the right
        order.extend(y * 8 + x for y, x in cells)
    return order


ZIGZAG = _zigzag()
# cos((2x + 1) u pi / 16) scaled by C(u) / 2, so that a 2D transform is two passes of it.
_BASIS = [[(math.sqrt(0.5) if u == 0 else 1.0) * 0.5 * math.cos((2 * x + 1) * u * math.pi / 16)
           for x in range(8)] for u in range(8)]


def _halved(table):
    return [max(1, (q * 50 + 50) // 100) for q in table]


def _codes(table):
    """symbol -> (code, length) of a Huffman table given as (counts, symbols)."""
    counts, symbols = table
    assert sum(counts) == len(symbols)
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def put(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.acc >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0x00)  # a coded 0xFF is followed by a stuffed 0
        self.acc &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.put(0x7F, 8 - self.count)  # padded with ones


def _category(v):
    v = abs(v)
    n = 0
    while v:
        n += 1
        v >>= 1
    return n


def _put_value(bits, v, n):
    # Negative values are written as v - 1 in n bits (their complement).
    bits.put(v if v >= 0 else v - 1 + (1 << n), n)


def _encode_block(bits, block, quant, dc_codes, ac_codes, previous_dc):
    # Forward transform: rows, then columns.
    rows = [[sum(block[y * 8 + x] * _BASIS[u][x] for x in range(8)) for u in range(8)] for y in range(8)]
    coefficients = [0] * 64
    for v in range(8):
        basis = _BASIS[v]
        for u in range(8):
            value = sum(rows[y][u] * basis[y] for y in range(8))
            coefficients[v * 8 + u] = int(round(value / quant[v * 8 + u]))
    zz = [coefficients[i] for i in ZIGZAG]
    diff = zz[0] - previous_dc
    n = _category(diff)
    bits.put(*dc_codes[n])
    if n:
        _put_value(bits, diff, n)
    run = 0
    for k in range(1, 64):
        c = zz[k]
        if c == 0:
            run += 1
            continue
        while run > 15:
            bits.put(*ac_codes[0xF0])  # sixteen zeros
            run -= 16
        n = _category(c)
        bits.put(*ac_codes[(run << 4) | n])
        _put_value(bits, c, n)
        run = 0
    if run:
        bits.put(*ac_codes[0x00])  # end of block
    return zz[0]


def _segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def _dht(table_class, table_id, table):
    counts, symbols = table
    return bytes([(table_class << 4) | table_id]) + bytes(counts) + bytes(symbols)


def encode_jpeg(width, height, rows):
    """The bytes of a baseline JPEG of the given RGB rows."""
    if width <= 0 or height <= 0 or width > 65535 or height > 65535:
        raise ValueError("a JPEG needs a size of 1 to 65535, not %dx%d" % (width, height))
    if len(rows) != height or any(len(row) != width for row in rows):
        raise ValueError("the pixel rows do not match the size %dx%d" % (width, height))
    planes = [[], [], []]
    for row in rows:
        ys, cbs, crs = [], [], []
        for pixel in row:
            if len(pixel) != 3 or any(not 0 <= c <= 255 for c in pixel):
                raise ValueError("a pixel is three values of 0..255, not %r" % (pixel,))
            r, g, b = pixel
            # Centred on 0 for the transform.
            ys.append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            cbs.append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            crs.append(0.5 * r - 0.418688 * g - 0.081312 * b)
        planes[0].append(ys)
        planes[1].append(cbs)
        planes[2].append(crs)
    quants = [_halved(LUMA_QUANT), _halved(CHROMA_QUANT)]
    dc = [_codes(DC_LUMA), _codes(DC_CHROMA)]
    ac = [_codes(AC_LUMA), _codes(AC_CHROMA)]
    bits = _Bits()
    previous = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            for c in range(3):
                plane = planes[c]
                # Past the picture's edge the edge pixels repeat.
                block = [plane[min(by + y, height - 1)][min(bx + x, width - 1)] for y in range(8) for x in range(8)]
                t = 0 if c == 0 else 1
                previous[c] = _encode_block(bits, block, quants[t], dc[t], ac[t], previous[c])
    bits.flush()

    out = bytearray(b"\xFF\xD8")
    out += _segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for table_id, quant in enumerate(quants):
        out += _segment(0xDB, bytes([table_id]) + bytes(quant[i] for i in ZIGZAG))
    components = b"".join(bytes([c + 1, 0x11, 0 if c == 0 else 1]) for c in range(3))
    out += _segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + components)
    out += _segment(0xC4, _dht(0, 0, DC_LUMA) + _dht(1, 0, AC_LUMA) + _dht(0, 1, DC_CHROMA) + _dht(1, 1, AC_CHROMA))
    scan = b"".join(bytes([c + 1, 0x00 if c == 0 else 0x11]) for c in range(3))
    out += _segment(0xDA, bytes([3]) + scan + bytes([0, 63, 0]))
    out += bits.out
    out += b"\xFF\xD9"
    return bytes(out)


def write_jpeg(path, width, height, rows):
    """Writes the JPEG through a temporary file beside it, replaced only once complete."""
    data = encode_jpeg(width, height, rows)
    folder = os.path.dirname(path) or "."
    os.makedirs(folder, exist_ok=True)
    tmp = path + ".tmp"
    try:
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.remove(tmp)
        raise
