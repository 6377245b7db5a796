"""numpl-cli book printed to PDF by a real browser (Chromium's headless shell) and
read back with poppler's pdfinfo, pdftotext -bbox and pdftoppm: the page count and
paper size for each --per-page and --paper, every given a text digit inside its own
cell, the Level labels, the solutions pages holding every solution, a last page
with its grids where a full page has them, all 81 cells of a grid the same size
with box lines that grow with the cell, a long title wrapped inside its band, and
no header or footer of the browser's own.

    python3 tests/book/test_book.py build/native/numpl-cli
"""

import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLI = None  # set from the command line
# Puzzles of every Level from the shipped book; 13 leaves the last page of each kind part full.
FILES = ["L%02d-01.csv" % level for level in range(1, 11)] + ["L05-02.csv", "L07-03.csv", "L10-05.csv"]
PAPERS = {"a4": (594.96, 841.92), "letter": (612.0, 792.0)}
MM = 72 / 25.4
SOLUTIONS_PER_PAGE = 12


def puzzle_givens(path):
    """The 81 digits of a puzzle file's nine digit rows, '0' for an empty cell."""
    with open(path, encoding="ascii") as f:
        rows = [line.strip().split(",")[:9] for line in f][:9]
    return "".join(value if value != "" else "0" for row in rows for value in row)


def expected_puzzles():
    """(givens, solution, level) of each puzzle, as numpl-cli rate finds them."""
    out = []
    for name in FILES:
        path = os.path.join(ROOT, "puzzles", name)
        rated = subprocess.run([CLI, "rate", path], capture_output=True, text=True, check=True).stdout.split()
        out.append((puzzle_givens(path), rated[4], int(rated[0])))
    return out


def cell_centres(css):
    """The centres of the nine cells of a row from the grid's outer edge, in points, and
    the size of a cell, from the puzzle pages' CSS: the frame, then each cell's track (the
    cell and the line after it)."""
    rule = re.search(r"\.puzzles \.grid\{border:(\d+)px solid #000;grid-template-columns:([^;]+);", css)
    px = 25.4 / 96
    frame = int(rule.group(1)) * px
    tracks = [float(mm) + (int(pixels) * px if pixels else 0)
              for mm, pixels in re.findall(r"(?:calc\()?([\d.]+)mm(?: \+ (\d+)px\))?", rule.group(2))]
    cell = tracks[-1]  # the last cell has no line after it
    starts = [frame + sum(tracks[:k]) for k in range(9)]
    return [(x + cell / 2) * MM for x in starts], cell * MM


def gray_page(pdf, page, dpi):
    """The page rendered in grey: (width, height, rows of bytes)."""
    data = subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-f", str(page), "-l", str(page), pdf],
                          capture_output=True, check=True).stdout
    match = re.match(rb"P5\s+(\d+)\s+(\d+)\s+\d+\s", data)
    width, height = int(match.group(1)), int(match.group(2))
    pixels = data[match.end():]
    return width, height, [pixels[y * width:(y + 1) * width] for y in range(height)]


def runs(line, dark=128):
    """(is_dark, length) of each run of a line of pixels."""
    out = []
    for value in line:
        d = value < dark
        if out and out[-1][0] == d:
            out[-1][1] += 1
        else:
            out.append([d, 1])
    return out


def grid_runs(rows):
    """The first grid of a rendered page, from the left: the widths of its lines and its
    cells along a row of pixels just inside its frame, above the digits."""
    width = len(rows[0])
    # The frame's top: the first row dark over a fifth of the page.
    top = next(y for y, row in enumerate(rows) if max((n for d, n in runs(row) if d), default=0) > width / 5)
    frame = next(k for k in range(1, 200) if max((n for d, n in runs(rows[top + k]) if d), default=0) < width / 5)
    line = runs(rows[top + frame + 3])
    start = next(k for k, (d, n) in enumerate(line) if d and n < width / 20)  # the frame's left side
    inside = line[start:start + 19]
    return [n for d, n in inside if d], [n for d, n in inside if not d]


class Word:
    def __init__(self, x0, y0, x1, y1, text):
        self.x0, self.y0, self.x1, self.y1, self.text = x0, y0, x1, y1, text

    @property
    def xc(self):
        return (self.x0 + self.x1) / 2

    @property
    def yc(self):
        return (self.y0 + self.y1) / 2


class PrintedBookTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="numpl-book-")
        cls.puzzles = expected_puzzles()
        cls.files = [os.path.join(ROOT, "puzzles", name) for name in FILES]
        cls.printed = {}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, True)

    def book(self, *options, header_footer=False):
        """The PDF of the book of the puzzles with these options, printed once; with
        header_footer, as a browser prints by default, its header and footer allowed."""
        key = options + (header_footer,)
        if key in self.printed:
            return self.printed[key]
        name = "book%d" % len(self.printed)
        html = os.path.join(self.tmp, name + ".html")
        pdf = os.path.join(self.tmp, name + ".pdf")
        subprocess.run([CLI, "book", "--output", html] + list(options) + self.files, check=True)
        command = ["chromium-headless-shell", "--headless", "--disable-gpu",
                   "--user-data-dir=" + os.path.join(self.tmp, "profile"), "--print-to-pdf=" + pdf,
                   "file://" + html]
        if not header_footer:
            command.insert(1, "--no-pdf-header-footer")
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # the sandbox refuses to run as root
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        with open(html, encoding="utf-8") as f:
            css = f.read()
        self.printed[key] = (pdf, css)
        return pdf, css

    def info(self, pdf):
        out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        pages = int(re.search(r"^Pages:\s+(\d+)", out, re.M).group(1))
        size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", out, re.M)
        return pages, (float(size.group(1)), float(size.group(2)))

    def words(self, pdf, page):
        out = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-bbox", pdf, "-"],
                             capture_output=True, text=True, check=True).stdout
        pattern = r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>'
        return [Word(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in re.findall(pattern, out)]

    def label(self, words, number):
        """The text on the line of the heading "No.N": the heading and its Level."""
        head = [w for w in words if w.text == "No.%d" % number]
        self.assertEqual(len(head), 1, "No.%d" % number)
        head = head[0]
        # Boxes reach far above and below the glyphs: a word is on the line by its centre.
        line = [w for w in words if head.y0 < w.yc < head.y1 and w.x0 >= head.x0 and w.x0 - head.x1 < 30]
        return head, " ".join(w.text for w in sorted(line, key=lambda w: w.x0))

    def test_pages_and_paper_for_each_layout(self):
        n = len(self.puzzles)
        for paper in PAPERS:
            for per_page in (1, 2, 4, 6):
                with self.subTest(paper=paper, per_page=per_page):
                    pdf, _ = self.book("--paper", paper, "--per-page", str(per_page))
                    pages, size = self.info(pdf)
                    self.assertEqual(pages, math.ceil(n / per_page) + math.ceil(n / SOLUTIONS_PER_PAGE))
                    self.assertAlmostEqual(size[0], PAPERS[paper][0], delta=0.5)
                    self.assertAlmostEqual(size[1], PAPERS[paper][1], delta=0.5)
        pdf, _ = self.book("--no-solutions")
        self.assertEqual(self.info(pdf)[0], math.ceil(n / 4))

    def test_each_given_is_a_text_digit_in_its_own_cell(self):
        for paper in PAPERS:
            pdf, css = self.book("--paper", paper, "--per-page", "1", "--no-solutions")
            centre, cell = cell_centres(css)
            width, height = PAPERS[paper]
            for number, (givens, _, level) in enumerate(self.puzzles, 1):
                with self.subTest(paper=paper, page=number):
                    words = self.words(pdf, number)
                    head, label = self.label(words, number)
                    self.assertEqual(label, "No.%d レベル%d" % (number, level))
                    digits = [w for w in words if re.fullmatch(r"[1-9]", w.text)]
                    cells = [(i // 9, i % 9, d) for i, d in enumerate(givens) if d != "0"]
                    self.assertEqual(len(digits), len(cells))
                    # Each digit in reading order is the given of its cell, its centre within
                    # a quarter cell of that cell's centre on a grid of the page's cell size.
                    digits.sort(key=lambda w: (round(w.yc), w.xc))
                    self.assertEqual("".join(w.text for w in digits), "".join(d for _, _, d in cells))
                    left = statistics.median(w.xc - centre[c] for w, (_, c, _) in zip(digits, cells))
                    top = statistics.median(w.yc - centre[r] for w, (r, _, _) in zip(digits, cells))
                    for w, (r, c, _) in zip(digits, cells):
                        self.assertLess(abs(w.xc - left - centre[c]), cell / 4, (r, c))
                        self.assertLess(abs(w.yc - top - centre[r]), cell / 4, (r, c))
                        self.assertLess(w.x1 - w.x0, cell, (r, c))
                    # The grid: under its heading, the page's width less the margins, on the page.
                    size = centre[8] + centre[0]
                    self.assertGreater(top, head.y0)
                    self.assertAlmostEqual(left, 15 * MM, delta=cell / 4)
                    self.assertLessEqual(left + size, width - 15 * MM + 1)
                    self.assertLessEqual(top + size, height - 15 * MM + cell / 4)

    def test_level_labels_on_the_puzzle_pages(self):
        pdf, _ = self.book("--per-page", "6")
        for number, (_, _, level) in enumerate(self.puzzles, 1):
            words = self.words(pdf, (number - 1) // 6 + 1)
            self.assertEqual(self.label(words, number)[1], "No.%d レベル%d" % (number, level))

    def test_the_solution_pages_hold_every_solution(self):
        pdf, _ = self.book()
        first = math.ceil(len(self.puzzles) / 4) + 1
        found = {}
        for page in range(first, first + math.ceil(len(self.puzzles) / SOLUTIONS_PER_PAGE)):
            words = self.words(pdf, page)
            heads = [w for w in words if re.fullmatch(r"No\.\d+", w.text)]
            grids = {h.text: [] for h in heads}
            # A digit belongs to the nearest heading above it and to its left.
            for w in words:
                if not re.fullmatch(r"[1-9]", w.text):
                    continue
                above = [h for h in heads if h.y0 < w.yc and h.x0 <= w.xc]
                self.assertTrue(above, w.text)
                grids[max(above, key=lambda h: (round(h.y0), h.x0)).text].append(w)
            for head, digits in grids.items():
                digits.sort(key=lambda w: w.yc)
                rows = [sorted(digits[k:k + 9], key=lambda w: w.xc) for k in range(0, len(digits), 9)]
                found[head] = "".join(w.text for row in rows for w in row)
        self.assertEqual(found, {"No.%d" % n: solution for n, (_, solution, _) in enumerate(self.puzzles, 1)})

    def test_a_last_page_keeps_its_grids_where_a_full_page_has_them(self):
        n = len(self.puzzles)
        for per_page in (1, 2, 4, 6):
            with self.subTest(per_page=per_page):
                pdf, _ = self.book("--per-page", str(per_page))
                last = (n - 1) // per_page * per_page + 1  # the first puzzle of the last page
                first_head, _ = self.label(self.words(pdf, 1), 1)
                last_head, _ = self.label(self.words(pdf, (n - 1) // per_page + 1), last)
                self.assertAlmostEqual(last_head.x0, first_head.x0, delta=1)
                self.assertAlmostEqual(last_head.y0, first_head.y0, delta=1)
        # The solutions: 13 leave one on their second page, where the first page has its first.
        pdf, _ = self.book("--per-page", "4")
        first = math.ceil(n / 4) + 1
        one = [w for w in self.words(pdf, first) if w.text == "No.1"][0]
        thirteen = [w for w in self.words(pdf, first + 1) if w.text == "No.13"][0]
        self.assertAlmostEqual(thirteen.x0, one.x0, delta=1)
        self.assertAlmostEqual(thirteen.y0, one.y0, delta=1)

    def test_cells_alike_and_box_lines_that_grow_with_them(self):
        thick = {}
        for per_page in ("1", "4"):
            pdf, _ = self.book("--per-page", per_page, "--no-solutions")
            lines, cells = grid_runs(gray_page(pdf, 1, 300)[2])
            with self.subTest(per_page=per_page):
                self.assertEqual(len(cells), 9, (lines, cells))
                # Within a pixel of the page's (four at 300 dpi): a box line taken out of
                # its cells made them a twelfth smaller, 8 pixels and more.
                self.assertLessEqual(max(cells) - min(cells), 4, cells)
                self.assertEqual(len(lines), 10, (lines, cells))  # the frame on either side
                inner = lines[1:3] + lines[4:6] + lines[7:9]
                self.assertGreater(min(lines[3], lines[6]), max(inner), lines)
                thick[per_page] = min(lines[3], lines[6])
        self.assertGreater(thick["1"], thick["4"])

    def test_a_long_title_wraps_inside_its_band(self):
        title = "Puzzles for the long winter evenings by the fire " * 4 + "数独" * 20
        pdf, _ = self.book("--title", title.strip(), "--per-page", "2")
        width = PAPERS["a4"][0]
        for page in (1, 2):
            words = self.words(pdf, page)
            head = [w for w in words if re.fullmatch(r"No\.\d+", w.text)][0]
            above = [w for w in words if w.yc < head.y0]
            self.assertEqual("".join(w.text for w in sorted(above, key=lambda w: (round(w.yc), w.x0))),
                             title.replace(" ", ""))
            self.assertGreater(len({round(w.yc) for w in above}), 1, "the title is on one line")
            for w in above:
                self.assertGreaterEqual(w.x0, 15 * MM - 1)
                self.assertLessEqual(w.x1, width - 15 * MM + 1)

    def test_no_header_or_footer_of_the_browser(self):
        pdf, _ = self.book("--per-page", "4", header_footer=True)
        pages, _ = self.info(pdf)
        for page in (1, pages):
            text = " ".join(w.text for w in self.words(pdf, page))
            self.assertNotIn("file:", text)
            self.assertNotIn(".html", text)
            self.assertIsNone(re.search(r"\b\d+/\d+\b", text), text)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_book.py NUMPL_CLI")
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main()
