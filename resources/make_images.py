#!/usr/bin/env python3
"""Draws the toolbar strip (toolbar.bmp) and the program icon (sudoku.ico).

Standard library only, deterministic: running it again gives the same bytes.
The build uses the committed images; run this after changing a picture:

    python3 resources/make_images.py            # writes beside this script
    python3 resources/make_images.py OUTDIR     # writes into OUTDIR
"""

import math
import os
import struct
import sys

# ---------------------------------------------------------------- colours

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
FACE = (192, 192, 192)        # button face: the strip's background
SHADOW = (128, 128, 128)
DARK_RED = (128, 0, 0)
RED = (255, 0, 0)
DARK_GREEN = (0, 128, 0)
GREEN = (0, 204, 0)
DARK_BLUE = (0, 0, 128)
BLUE = (0, 0, 255)
MID_BLUE = (51, 102, 204)
SKY = (153, 204, 255)
LENS = (204, 255, 255)
YELLOW = (255, 255, 0)
OCHRE = (204, 153, 0)
BROWN = (102, 51, 0)
ORANGE = (255, 153, 0)
PURPLE = (153, 51, 204)
CYAN = (0, 204, 204)
PAPER = (255, 255, 255)
LIGHT = (204, 204, 204)


class Canvas:
    """A pixel grid of RGB tuples (None = transparent), origin top left."""

    def __init__(self, width, height, fill=None):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]
        self.ox = 0  # drawing origin, so a tile can be drawn in its own coordinates
        self.oy = 0

    def put(self, x, y, c):
        x += self.ox
        y += self.oy
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def fill_rect(self, x0, y0, x1, y1, c):
        """Inclusive corners."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        """Bresenham; a wider line stamps a square of `width` pixels."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        lo = -((width - 1) // 2)
        hi = width // 2
        while True:
            for ty in range(lo, hi + 1):
                for tx in range(lo, hi + 1):
                    self.put(x0 + tx, y0 + ty, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, pts, c, width=1):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            self.line(x0, y0, x1, y1, c, width)

    def fill_polygon(self, pts, c):
        """Even-odd fill of the pixels whose centres lie inside."""
        ys = [p[1] for p in pts]
        for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for xl, xr in zip(xs[::2], xs[1::2]):
                for x in range(int(math.ceil(xl - 0.5)), int(math.floor(xr - 0.5)) + 1):
                    self.put(x, y, c)

    def outlined_polygon(self, pts, fill, outline):
        """Filled polygon with a clean one-pixel border: the shape is first
        stamped in the outline colour at each of its eight neighbours."""
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if dx or dy:
                    self.fill_polygon([(x + dx, y + dy) for x, y in pts], outline)
        self.fill_polygon(pts, fill)

    def polygon(self, pts, c, fill=None):
        if fill is not None:
            self.fill_polygon(pts, fill)
        ipts = [(int(round(x)), int(round(y))) for x, y in pts]
        self.polyline(ipts + ipts[:1], c)

    def _ring_pixels(self, cx, cy, r_out, r_in, a0=None, a1=None):
        """Pixels whose centres lie between the radii (and the angles, in
        degrees counter-clockwise from east, as on paper)."""
        for y in range(int(cy - r_out) - 1, int(cy + r_out) + 2):
            for x in range(int(cx - r_out) - 1, int(cx + r_out) + 2):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                d = math.hypot(dx, dy)
                if d > r_out or d <= r_in:
                    continue
                if a0 is not None:
                    a = math.degrees(math.atan2(-dy, dx)) % 360
                    if (a - a0) % 360 > (a1 - a0) % 360:
                        continue
                yield x, y

    def disc(self, cx, cy, r, c):
        for x, y in self._ring_pixels(cx, cy, r, -1):
            self.put(x, y, c)

    def ring(self, cx, cy, r_out, r_in, c):
        for x, y in self._ring_pixels(cx, cy, r_out, r_in):
            self.put(x, y, c)

    def arc(self, cx, cy, r_out, r_in, a0, a1, c):
        """Part of a ring from angle a0 counter-clockwise to a1."""
        for x, y in self._ring_pixels(cx, cy, r_out, r_in, a0, a1):
            self.put(x, y, c)

    def circle(self, cx, cy, r, c, fill=None):
        """Outlined disc, outline one pixel wide."""
        if fill is not None:
            self.disc(cx, cy, r, fill)
        self.ring(cx, cy, r, r - 1, c)


def point_on(cx, cy, r, a):
    """Point at angle a (degrees, counter-clockwise from east) on a circle."""
    return cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))


def arrow_head(cv, bx, by, ux, uy, half, length, c, outline):
    """Triangle with its base centred on (bx, by), pointing along the unit
    vector (ux, uy); drawn once enlarged in the outline colour, then filled."""
    nx, ny = -uy, ux
    tri = [(bx + ux * length, by + uy * length),
           (bx + nx * half, by + ny * half),
           (bx - nx * half, by - ny * half)]
    if outline is None:
        cv.fill_polygon(tri, c)
    else:
        cv.outlined_polygon(tri, c, outline)


def straight_arrow(cv, x0, y0, x1, y1, shaft, half, length, c, outline):
    """Arrow from (x0, y0) with its tip at (x1, y1); shaft is the half width
    of the shaft, half and length size the head."""
    d = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / d, (y1 - y0) / d
    nx, ny = -uy, ux
    bx, by = x1 - ux * length, y1 - uy * length
    pts = [(x0 + nx * shaft, y0 + ny * shaft), (bx + nx * shaft, by + ny * shaft),
           (bx + nx * half, by + ny * half), (x1, y1),
           (bx - nx * half, by - ny * half), (bx - nx * shaft, by - ny * shaft),
           (x0 - nx * shaft, y0 - ny * shaft)]
    cv.outlined_polygon(pts, c, outline)


def arc_arrow(cv, cx, cy, r, a0, a1, c, outline, thick=2.0, half=3.0, length=3.5):
    """A curved arrow along a circle from angle a0 to a1 (counter-clockwise
    when a1 > a0, clockwise when a1 < a0), arrowhead at a1."""
    lo, hi = (a0, a1) if a1 > a0 else (a1, a0)
    if outline is not None:
        cv.arc(cx, cy, r + thick / 2 + 0.8, r - thick / 2 - 1, lo, hi, outline)
    cv.arc(cx, cy, r + thick / 2 - 0.2, r - thick / 2, lo, hi, c)
    bx, by = point_on(cx, cy, r, a1)
    # direction of travel at a1, in screen coordinates (y down)
    sign = 1 if a1 > a0 else -1
    t = math.radians(a1 + 90 * sign)
    arrow_head(cv, bx, by, math.cos(t), -math.sin(t), half, length, c, outline)


# ---------------------------------------------------------------- toolbar pictures
# Each picture is drawn in a 24 x 23 tile with its own origin.

def page(cv, x0, y0, x1, y1, fold=4):
    """White page with its top right corner folded."""
    cv.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)],
               BLACK, fill=PAPER)
    cv.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)],
               BLACK, fill=LIGHT)


def magnifier(cv, cx, cy, r, handle):
    """Lens centred at cx, cy; handle running down to the right."""
    hx, hy = int(cx + r * 0.7), int(cy + r * 0.7)
    cv.line(hx, hy, hx + handle, hy + handle, BLACK, 3)
    cv.line(hx + 1, hy + 1, hx + handle - 1, hy + handle - 1, BROWN, 1)
    cv.disc(cx, cy, r, BLACK)
    cv.disc(cx, cy, r - 1.5, LENS)
    cv.arc(cx, cy, r - 2.2, r - 3.4, 100, 170, WHITE)


def draw_cross(cv):
    # thick red X with a dark edge
    for dx in (-2, -1, 0, 1, 2):
        c = DARK_RED if abs(dx) == 2 else RED
        cv.line(5 + dx, 4, 18 + dx, 17, c)
        cv.line(18 + dx, 4, 5 + dx, 17, c)
    for dx in (-1, 0, 1):
        cv.line(5 + dx, 4, 18 + dx, 17, RED)
        cv.line(18 + dx, 4, 5 + dx, 17, RED)


def draw_curved_arrow(cv):
    # arrow rising from the lower left, arching over and coming down on the right
    cv.fill_rect(4, 12, 8, 20, DARK_BLUE)
    arc_arrow(cv, 11.5, 12, 5.5, 180, 0, BLUE, DARK_BLUE, thick=3, half=5, length=5.5)
    cv.fill_rect(5, 12, 7, 19, BLUE)


def draw_window_tiles(cv):
    cv.fill_rect(3, 3, 20, 19, BLACK)
    cv.fill_rect(4, 4, 19, 6, DARK_BLUE)
    cv.fill_rect(17, 4, 18, 5, WHITE)
    cv.fill_rect(4, 7, 19, 18, FACE)
    tiles = [RED, GREEN, BLUE, YELLOW, ORANGE, CYAN]
    for i, c in enumerate(tiles):
        tx = 5 + (i % 3) * 5
        ty = 8 + (i // 3) * 5
        cv.fill_rect(tx, ty, tx + 3, ty + 3, c)


def draw_page_refresh(cv):
    page(cv, 2, 1, 20, 21, fold=5)
    arc_arrow(cv, 11.5, 11.5, 5, 50, 160, GREEN, DARK_GREEN, half=3.5, length=3.8)
    arc_arrow(cv, 11.5, 11.5, 5, 230, 340, GREEN, DARK_GREEN, half=3.5, length=3.8)


def draw_magnifier(cv):
    magnifier(cv, 10, 9, 6.5, 7)


def draw_clock(cv):
    cv.circle(12, 10, 7, BLACK, fill=WHITE)
    for x, y in ((11, 4), (17, 9), (11, 15), (5, 9)):
        cv.put(x, y, BLACK)
    cv.line(11, 9, 11, 5, BLACK)
    cv.line(11, 9, 15, 9, BLACK)
    cv.put(11, 9, DARK_RED)
    arc_arrow(cv, 12, 10, 9.5, 195, 335, GREEN, DARK_GREEN, half=2.8, length=3.2)


def draw_open_folder(cv):
    # back of the folder with its tab
    cv.polygon([(2, 7), (3, 5), (8, 5), (9, 7), (17, 7), (17, 19), (2, 19)],
               BLACK, fill=OCHRE)
    # opened front flap
    cv.polygon([(2, 19), (6, 11), (21, 11), (17, 19)], BLACK, fill=YELLOW)
    # green arrow leaving the folder towards the upper right
    straight_arrow(cv, 10.5, 12.5, 20.5, 2.5, 1.3, 3.8, 5, GREEN, DARK_GREEN)


def draw_floppy(cv):
    cv.polygon([(3, 2), (19, 2), (21, 4), (21, 20), (3, 20)], BLACK, fill=DARK_BLUE)
    # metal shutter with its slot
    cv.fill_rect(7, 3, 17, 8, FACE)
    cv.rect(7, 2, 17, 8, BLACK)
    cv.fill_rect(13, 4, 15, 7, DARK_BLUE)
    # label
    cv.fill_rect(6, 12, 18, 20, WHITE)
    cv.rect(6, 12, 18, 20, BLACK)
    for y in (14, 16, 18):
        cv.line(8, y, 16, y, SHADOW)


def draw_blank_page(cv):
    page(cv, 5, 2, 18, 20, fold=5)


def draw_page_search(cv):
    page(cv, 3, 2, 15, 19)
    for y in range(6, 17, 2):
        cv.line(5, y, 11, y, SHADOW)
    magnifier(cv, 14, 13, 4.6, 4)


# Pictures no button shows: a few simple shapes.

def draw_disc(c):
    return lambda cv: cv.circle(11.5, 11.5, 7.5, BLACK, fill=c)


def draw_square(c):
    def f(cv):
        cv.fill_rect(5, 4, 18, 17, c)
        cv.rect(5, 4, 18, 17, BLACK)
    return f


def draw_triangle(c):
    return lambda cv: cv.polygon([(12, 3), (20, 18), (4, 18)], BLACK, fill=c)


def draw_diamond(c):
    return lambda cv: cv.polygon([(12, 2), (20, 11), (12, 20), (4, 11)], BLACK, fill=c)


def draw_star(cv):
    pts = []
    for i in range(10):
        r = 8.5 if i % 2 == 0 else 3.6
        pts.append(point_on(12, 11.5, r, 90 + 36 * i))
    cv.polygon(pts, OCHRE, fill=YELLOW)


def draw_check(cv):
    cv.line(5, 11, 9, 15, DARK_GREEN, 3)
    cv.line(9, 15, 18, 5, DARK_GREEN, 3)


def draw_plus(cv):
    cv.fill_rect(10, 4, 13, 18, BLUE)
    cv.fill_rect(4, 10, 19, 13, BLUE)


def draw_minus(cv):
    cv.fill_rect(4, 10, 19, 13, RED)


def draw_straight_arrow(direction):
    base = [(4, 10), (12, 10), (12, 5), (19, 11), (12, 17), (12, 12), (4, 12)]

    def f(cv):
        pts = base
        if direction == "left":
            pts = [(23 - x, y) for x, y in base]
        elif direction == "up":
            pts = [(y + 1, 23 - x - 1) for x, y in base]
        elif direction == "down":
            pts = [(y + 1, x) for x, y in base]
        cv.polygon(pts, DARK_GREEN if direction in ("left", "right") else DARK_BLUE,
                   fill=GREEN if direction in ("left", "right") else MID_BLUE)
    return f


def draw_grid(cv):
    cv.fill_rect(3, 2, 20, 19, WHITE)
    for i in range(4):
        cv.line(3 + 6 * i - (1 if i == 3 else 0), 2, 3 + 6 * i - (1 if i == 3 else 0), 19, BLACK)
        cv.line(3, 2 + 6 * i - (1 if i == 3 else 0), 20, 2 + 6 * i - (1 if i == 3 else 0), BLACK)
    cv.fill_rect(10, 9, 13, 12, SKY)


def draw_heart(cv):
    cv.disc(8.5, 8.5, 4.5, RED)
    cv.disc(15.5, 8.5, 4.5, RED)
    cv.fill_polygon([(4.2, 10), (19.8, 10), (12, 19)], RED)


def draw_question(cv):
    cv.circle(11.5, 11.5, 8.5, DARK_BLUE, fill=MID_BLUE)
    cv.arc(11.5, 9, 3.6, 1.8, -90, 180, WHITE)
    cv.fill_rect(11, 11, 12, 13, WHITE)
    cv.fill_rect(11, 15, 12, 16, WHITE)


def draw_ring(c):
    return lambda cv: cv.ring(11.5, 11.5, 7.6, 4.6, c)


TOOLBAR = {
    0: draw_cross,
    1: draw_curved_arrow,
    2: draw_disc(RED),
    3: draw_triangle(GREEN),
    4: draw_square(MID_BLUE),
    5: draw_star,
    6: draw_check,
    7: draw_straight_arrow("left"),
    8: draw_window_tiles,
    9: draw_straight_arrow("right"),
    10: draw_straight_arrow("up"),
    11: draw_straight_arrow("down"),
    12: draw_page_refresh,
    13: draw_plus,
    14: draw_magnifier,
    15: draw_minus,
    16: draw_clock,
    17: draw_grid,
    18: draw_diamond(PURPLE),
    19: draw_heart,
    20: draw_question,
    21: draw_ring(ORANGE),
    22: draw_open_folder,
    23: draw_floppy,
    24: draw_disc(GREEN),
    25: draw_blank_page,
    26: draw_page_search,
}

TILE_W, TILE_H, TILE_COUNT = 24, 23, 27


def toolbar_canvas():
    cv = Canvas(TILE_W * TILE_COUNT, TILE_H, FACE)
    for i in range(TILE_COUNT):
        cv.ox = TILE_W * i
        # a tile draws only inside itself
        tile = Canvas(TILE_W, TILE_H, FACE)
        TOOLBAR[i](tile)
        for y in range(TILE_H):
            for x in range(TILE_W):
                cv.put(x, y, tile.px[y][x])
    cv.ox = 0
    return cv


# ---------------------------------------------------------------- icon picture

def icon_canvas(size):
    """A small window: dark blue title bar, grey frame, white squares, one
    square ringed in dark red. Transparent around it."""
    cv = Canvas(size, size, None)
    if size == 32:
        x0, y0, x1, y1 = 1, 1, 30, 30
        cv.rect(x0, y0, x1, y1, BLACK)
        cv.fill_rect(x0 + 1, y0 + 1, x1 - 1, y0 + 4, DARK_BLUE)        # title bar
        cv.fill_rect(x1 - 4, y0 + 2, x1 - 2, y0 + 3, FACE)            # close box
        cv.fill_rect(x0 + 1, y0 + 5, x1 - 1, y1 - 1, FACE)
        cell, step = 6, 8
        gx, gy = 5, 7
        for r in range(3):
            for c in range(3):
                sx, sy = gx + c * step, gy + r * step
                cv.fill_rect(sx, sy, sx + cell - 1, sy + cell - 1, WHITE)
        sx, sy = gx + step, gy + step
        cv.rect(sx - 1, sy - 1, sx + cell, sy + cell, DARK_RED)
        cv.rect(sx, sy, sx + cell - 1, sy + cell - 1, DARK_RED)
    else:
        x0, y0, x1, y1 = 0, 1, 15, 14
        cv.fill_rect(x0, y0, x1, y1, SHADOW)
        cv.rect(x0, y0, x1, y1, BLACK)
        cv.fill_rect(x0 + 1, y0 + 1, x1 - 1, y0 + 2, DARK_BLUE)
        cv.fill_rect(x0 + 1, y0 + 3, x1 - 1, y1 - 1, FACE)
        for r in range(3):
            for c in range(3):
                sx, sy = 2 + c * 4, 5 + r * 3
                cv.fill_rect(sx, sy, sx + 2, sy + 1, WHITE)
        sx, sy = 2 + 4, 5 + 3
        cv.rect(sx - 1, sy - 1, sx + 3, sy + 2, DARK_RED)
    return cv


# ---------------------------------------------------------------- file formats

# The 16 colours of the icon, in the usual order of the standard 16-colour set.
VGA16 = [BLACK, DARK_RED, DARK_GREEN, (128, 128, 0), DARK_BLUE, (128, 0, 128),
         (0, 128, 128), FACE, SHADOW, RED, (0, 255, 0), YELLOW, BLUE,
         (255, 0, 255), (0, 255, 255), WHITE]


def palette256():
    """16 standard colours, a 6x6x6 colour cube and a grey ramp."""
    pal = list(VGA16)
    levels = (0, 51, 102, 153, 204, 255)
    pal += [(r, g, b) for r in levels for g in levels for b in levels]
    pal += [(8 + 10 * i,) * 3 for i in range(24)]
    assert len(pal) == 256
    return pal


def index_of(pal, c):
    try:
        return pal.index(c)
    except ValueError:
        raise SystemExit("colour %r is not in the palette" % (c,))


def bitmap_info_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0,
                       image_size, 2835, 2835, colours, 0)


def rgbquads(pal):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in pal)


def write_bmp8(path, cv):
    pal = palette256()
    stride = (cv.width + 3) & ~3
    rows = []
    for y in reversed(range(cv.height)):  # bottom-up
        row = bytes(index_of(pal, c) for c in cv.px[y])
        rows.append(row + b"\0" * (stride - cv.width))
    pixels = b"".join(rows)
    header_size = 14 + 40 + 4 * len(pal)
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    with open(path, "wb") as f:
        f.write(file_header)
        f.write(bitmap_info_header(cv.width, cv.height, 8, len(pixels), len(pal)))
        f.write(rgbquads(pal))
        f.write(pixels)


def icon_image(cv):
    """BITMAPINFOHEADER (height doubled), palette, XOR mask, AND mask."""
    size = cv.width
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor_rows, and_rows = [], []
    for y in reversed(range(size)):
        nibbles = [0 if c is None else index_of(VGA16, c) for c in cv.px[y]]
        row = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
        xor_rows.append(row + b"\0" * (xor_stride - len(row)))
        bits = 0
        for x, c in enumerate(cv.px[y]):
            if c is None:
                bits |= 1 << (and_stride * 8 - 1 - x)
        and_rows.append(bits.to_bytes(and_stride, "big"))
    xor, mask = b"".join(xor_rows), b"".join(and_rows)
    return (bitmap_info_header(size, size * 2, 4, len(xor) + len(mask), 16)
            + rgbquads(VGA16) + xor + mask)


def write_ico(path, canvases):
    images = [icon_image(cv) for cv in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for cv, img in zip(canvases, images):
        out += struct.pack("<BBBBHHII", cv.width, cv.height, 16, 0, 1, 4, len(img), offset)
        offset += len(img)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_bmp8(os.path.join(outdir, "toolbar.bmp"), toolbar_canvas())
    write_ico(os.path.join(outdir, "sudoku.ico"), [icon_canvas(32), icon_canvas(16)])


if __name__ == "__main__":
    main()
