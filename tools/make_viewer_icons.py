#!/usr/bin/env python3
"""Draws the viewer's icons, tool bar bitmap and hand cursors as PNG files.

The pictures are simple drawings of our own: a coloured tile with a letter for
each window kind, a page for the program, a folder and a question mark for the
tool bar, and an open and a closed hand for dragging the page. Run it after
changing a drawing; the PNGs are committed beside the other resources:

    python3 tools/make_viewer_icons.py viewer/windows/res
"""
import struct
import sys
import zlib
from pathlib import Path

# 5 x 7 capitals, one string per row, '#' set.
LETTERS = {
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "J": ["..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
}

# Window-kind icons: resource id, letter, tile colour.
KIND_ICONS = [
    (150, "H", (139, 90, 43)),    # horses
    (151, "S", (46, 125, 50)),    # sires
    (152, "J", (21, 101, 192)),   # jockeys
    (153, "K", (106, 27, 154)),   # stables
    (154, "D", (0, 121, 107)),    # race cards
    (155, "R", (198, 40, 40)),    # race results
    (156, "C", (96, 125, 139)),   # comments
    (157, "T", (239, 108, 0)),    # special registrations, direct index
    (158, "O", (173, 20, 87)),    # odds
    (159, "P", (85, 139, 47)),    # pedigrees
]

OPEN_HAND = """
......##........
...##.#..#......
..#..##..#.##...
..#..##..##..#..
...#..#..#...#..
...#..#..#..#.#.
.##.#.......#..#
#..##..........#
#...#.........#.
.#............#.
..#...........#.
..#..........#..
...#.........#..
....#.......#...
.....#......#...
.....#......#...
"""

CLOSED_HAND = """
................
................
................
....##.##.##....
...#..#..#..##..
...#.........#..
....#.........#.
...##.........#.
..#.#.........#.
..#...........#.
..#..........#..
...#.........#..
....#.......#...
.....#......#...
.....#......#...
................
"""


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = rgba

    def fill(self, x0, y0, x1, y1, rgba):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, rgba)

    def frame(self, x0, y0, x1, y1, rgba):
        for x in range(x0, x1):
            self.put(x, y0, rgba)
            self.put(x, y1 - 1, rgba)
        for y in range(y0, y1):
            self.put(x0, y, rgba)
            self.put(x1 - 1, y, rgba)

    def letter(self, ch, x0, y0, rgba, scale=1):
        for row, bits in enumerate(LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    self.fill(x0 + col * scale, y0 + row * scale,
                              x0 + (col + 1) * scale, y0 + (row + 1) * scale, rgba)

    def art(self, text, x0, y0, outline, inside):
        rows = [r for r in text.strip("\n").split("\n")]
        for y, row in enumerate(rows):
            xs = [x for x, c in enumerate(row) if c == "#"]
            for x, c in enumerate(row):
                if c == "#":
                    self.put(x0 + x, y0 + y, outline)
                elif xs and xs[0] < x < xs[-1]:
                    self.put(x0 + x, y0 + y, inside)

    def png(self):
        raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in self.pixels)

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)


def kind_icon(letter, colour):
    c = Canvas(16, 16)
    c.fill(1, 1, 15, 15, colour + (255,))
    c.frame(1, 1, 15, 15, tuple(v // 2 for v in colour) + (255,))
    c.letter(letter, 6, 4, WHITE)
    return c


def app_icon():
    c = Canvas(32, 32)
    c.fill(2, 2, 30, 30, (0, 105, 92, 255))
    c.fill(7, 5, 25, 27, WHITE)
    c.frame(7, 5, 25, 27, (40, 40, 40, 255))
    for y in (9, 12):
        c.fill(10, y, 22, y + 1, (120, 120, 120, 255))
    c.letter("R", 10, 15, (0, 105, 92, 255))
    c.letter("D", 16, 15, (198, 40, 40, 255))
    return c


def toolbar_strip():
    c = Canvas(32, 15)
    # Button 0, File Open: a yellow folder.
    c.fill(1, 4, 6, 6, (230, 180, 40, 255))
    c.fill(1, 5, 15, 13, (250, 210, 80, 255))
    c.frame(1, 5, 15, 13, (150, 110, 20, 255))
    # Button 1, About: a blue question mark.
    c.letter("?", 21, 3, (21, 101, 192, 255), 1)
    c.fill(19, 1, 29, 2, (21, 101, 192, 255))
    return c


def cursor(art):
    c = Canvas(32, 32)
    c.art(art, 2, 2, BLACK, WHITE)
    return c


def main(out_dir):
    out = Path(out_dir)
    (out / "viewer").mkdir(parents=True, exist_ok=True)
    (out / "vistrel").mkdir(parents=True, exist_ok=True)
    for rid, letter, colour in KIND_ICONS:
        (out / "viewer" / f"icon{rid}.png").write_bytes(kind_icon(letter, colour).png())
    (out / "vistrel" / "icon128.png").write_bytes(app_icon().png())
    (out / "viewer" / "bitmap128.png").write_bytes(toolbar_strip().png())
    (out / "viewer" / "cursor131.png").write_bytes(cursor(OPEN_HAND).png())
    (out / "viewer" / "cursor132.png").write_bytes(cursor(CLOSED_HAND).png())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "viewer/windows/res")
