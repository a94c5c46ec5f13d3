"""The start-up screens' pictures, for generate_sample_graphics.py: each one a PNG in
assets/graphic/ with a side file whose one section "main" covers it, pivoted at its middle.

  ui_logo.png          the maker's logo of the logo page, 320 x 160: a golden spark in a red
                       ring over the letters "VOP WORKS" on transparent ground
  ui_title.png         the title picture, 900 x 506 (the screen): a dusk sky over two ridges of
                       mountains, a spark rising from the far one, and "VOPFIGHT" across it
  ui_button.png        a button, 240 x 72: a rounded golden plate with a dark rim
  ui_button_pressed.png  the same plate pressed: darker and one step lower in its light
  ui_dialog.png        a dialog's frame, 600 x 360: a night-blue rounded panel, golden rim
  ui_slider_back.png   the loading bar's groove, 480 x 24
  ui_slider_fill.png   the loading bar's fill, 480 x 24: warm orange to yellow
  ui_checkbox_on.png   a ticked box, 48 x 48
  ui_checkbox_off.png  an empty box, 48 x 48
  ui_inbox_row.png     an inbox row's plate, 760 x 170

Letters come from a 5 x 7 pixel font of this module's own. Everything is drawn from formulas;
running it again gives the same files.
"""
import math
import os

from png_writer import write_png, write_text

FONT = {
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ### "],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    " ": ["     "] * 7,
}


def blank(width, height, colour=(0, 0, 0, 0)):
    return [[colour] * width for _ in range(height)]


def over(dst, src):
    """src (r, g, b, a) laid over dst."""
    sa = src[3] / 255.0
    da = dst[3] / 255.0
    a = sa + da * (1.0 - sa)
    if a <= 0.0:
        return (0, 0, 0, 0)
    mix = [int(round((src[i] * sa + dst[i] * da * (1.0 - sa)) / a)) for i in range(3)]
    return (mix[0], mix[1], mix[2], int(round(a * 255)))


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def text(rows, word, left, top, scale, colour, outline=None):
    """Writes the word in the pixel font, `scale` pixels a font pixel, with a one-step outline."""
    ink = set()
    for n, letter in enumerate(word):
        glyph = FONT[letter]
        for gy, line in enumerate(glyph):
            for gx, cell in enumerate(line):
                if cell == "#":
                    ink.add((left + (n * 6 + gx) * scale, top + gy * scale))
    height, width = len(rows), len(rows[0])

    def fill(x0, y0, c):
        for y in range(max(0, y0), min(height, y0 + scale)):
            for x in range(max(0, x0), min(width, x0 + scale)):
                rows[y][x] = over(rows[y][x], c)

    if outline:
        step = max(1, scale // 3)
        for x0, y0 in ink:
            for dx, dy in ((-step, 0), (step, 0), (0, -step), (0, step)):
                fill(x0 + dx, y0 + dy, outline)
    for x0, y0 in ink:
        fill(x0, y0, colour)


def text_width(word, scale):
    return (len(word) * 6 - 1) * scale


def rounded(width, height, radius, inside, rim=None, rim_width=0):
    """A rounded rectangle: inside(x, y) colours its body, the rim its border."""
    rows = blank(width, height)
    for y in range(height):
        for x in range(width):
            qx = max(radius - x - 0.5, x + 0.5 - (width - radius), 0.0)
            qy = max(radius - y - 0.5, y + 0.5 - (height - radius), 0.0)
            d = math.hypot(qx, qy) - radius  # <= 0 inside
            if d > 0.5:
                continue
            alpha = 1.0 if d <= -0.5 else 0.5 - d
            colour = rim if rim and d > -rim_width else inside(x, y)
            rows[y][x] = colour[:3] + (int(round(colour[3] * alpha)),)
    return rows


def spark(rows, cx, cy, size, hot=(255, 250, 215), warm=(255, 170, 40)):
    height, width = len(rows), len(rows[0])
    for y in range(max(0, int(cy - size)), min(height, int(cy + size) + 1)):
        for x in range(max(0, int(cx - size)), min(width, int(cx + size) + 1)):
            u, v = (x - cx) / size, (y - cy) / size
            d = math.hypot(u, v)
            s = max(0.0, 1.0 - abs(u * v) * 14.0 - d * 0.95)
            if s > 0.02:
                c = lerp(warm, hot, min(1.0, s * 2.2))
                rows[y][x] = over(rows[y][x], c + (int(255 * min(1.0, s * 4.0)),))


def logo():
    w, h = 320, 160
    rows = blank(w, h)
    cx, cy = w / 2.0, 56.0
    for y in range(h):
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            if 34.0 <= d <= 44.0:
                edge = min(d - 34.0, 44.0 - d, 1.0)
                rows[y][x] = (220, 56, 40, int(255 * edge))
    spark(rows, cx, cy, 52.0)
    word = "VOP WORKS"
    scale = 4
    text(rows, word, int(cx - text_width(word, scale) / 2), 118, scale, (250, 240, 220, 255), (40, 30, 60, 255))
    return w, h, rows


def ridge(x, base, amplitude, seed):
    return base - amplitude * (0.55 * math.sin(x * 0.011 + seed) + 0.3 * math.sin(x * 0.027 + seed * 2.1) +
                               0.15 * math.sin(x * 0.063 + seed * 3.7))


def title():
    w, h = 900, 506
    rows = []
    for y in range(h):
        t = y / (h - 1)
        sky = lerp((28, 24, 72), (236, 120, 84), min(1.0, t * 1.35)) + (255,)
        rows.append([sky] * w)
    # Stars in the upper sky, from a fixed pattern.
    for i in range(140):
        x = (i * 379) % w
        y = (i * 211) % (h // 3)
        rows[y][x] = over(rows[y][x], (255, 250, 230, 160 + (i * 37) % 90))
    spark(rows, 610.0, 250.0, 70.0)
    for x in range(w):
        far = int(ridge(x, 360, 60, 0.4))
        near = int(ridge(x, 440, 45, 2.3))
        for y in range(max(0, far), h):
            rows[y][x] = (70, 46, 92, 255)
        for y in range(max(0, near), h):
            rows[y][x] = lerp((36, 26, 56), (18, 14, 30), (y - near) / max(1, h - near)) + (255,)
    word = "VOPFIGHT"
    scale = 12
    text(rows, word, int((w - text_width(word, scale)) / 2), 92, scale, (255, 236, 170, 255), (90, 24, 30, 255))
    return w, h, rows


def button(pressed):
    w, h = 240, 72
    top, bottom = ((255, 214, 96), (222, 138, 34)) if not pressed else ((214, 160, 60), (170, 98, 22))

    def body(x, y):
        c = lerp(top, bottom, y / (h - 1))
        # A band of light along the top half, lower when pressed.
        band = (12 if pressed else 6) <= y <= (30 if pressed else 24)
        return (lerp(c, (255, 250, 230), 0.25) if band else c) + (255,)

    return w, h, rounded(w, h, 22, body, (70, 36, 20, 255), 4)


def dialog():
    w, h = 600, 360

    def body(x, y):
        return lerp((34, 44, 96), (16, 20, 48), y / (h - 1)) + (236,)

    return w, h, rounded(w, h, 28, body, (232, 186, 84, 255), 6)


def slider(fill):
    w, h = 480, 24

    def body(x, y):
        if fill:
            return lerp((255, 120, 40), (255, 226, 90), x / (w - 1)) + (255,)
        return (24, 20, 40, 200)

    return w, h, rounded(w, h, 12, body, (250, 240, 220, 255) if not fill else None, 2)


def checkbox(ticked):
    w, h = 48, 48
    rows = rounded(w, h, 8, lambda x, y: (250, 246, 236, 255), (70, 36, 20, 255), 4)
    if ticked:
        for y in range(h):
            for x in range(w):
                # Two strokes of a tick: down-right from (12, 24) to (21, 34), up-right to (37, 13).
                d1 = abs((x - 12) * 10 - (y - 24) * 9) / math.hypot(10, 9) if 12 <= x <= 21 else 99
                d2 = abs((x - 21) * -21 - (y - 34) * 16) / math.hypot(21, 16) if 21 <= x <= 37 else 99
                if min(d1, d2) <= 3.0:
                    rows[y][x] = (214, 60, 44, 255)
    return w, h, rows


def inbox_row():
    w, h = 760, 170

    def body(x, y):
        return lerp((252, 244, 226), (236, 220, 190), y / (h - 1)) + (255,)

    return w, h, rounded(w, h, 18, body, (170, 120, 60, 255), 4)


PICTURES = [
    ("ui_logo", logo),
    ("ui_title", title),
    ("ui_button", lambda: button(False)),
    ("ui_button_pressed", lambda: button(True)),
    ("ui_dialog", dialog),
    ("ui_slider_back", lambda: slider(False)),
    ("ui_slider_fill", lambda: slider(True)),
    ("ui_checkbox_on", lambda: checkbox(True)),
    ("ui_checkbox_off", lambda: checkbox(False)),
    ("ui_inbox_row", inbox_row),
]


def write_ui_graphics(folder):
    for name, draw in PICTURES:
        w, h, rows = draw()
        write_png(os.path.join(folder, name + ".png"), w, h, rows)
        # key: indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY; the pivot in the middle, top up.
        write_text(os.path.join(folder, name + "_sec.txt"),
                   "main: 0, 0, %d, %d, %d, %d, %d, %d" % (w, h, w // 2, h // 2, w // 2, h // 2 - 1))
