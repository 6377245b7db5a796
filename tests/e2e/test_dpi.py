"""The window at the screen's DPI: the board, the status panes and the zones of
a cell grow with it, and at 96 DPI every pixel is where it always was.

NUMPL_E2E_DPI names the DPI of the prefix (its HKCU\\Control Panel\\Desktop
LogPixels); the test command runs this scenario in the prefix of every test
(96) and in one each at 120 and 144.
"""

import os
import unittest

import puzzles
from harness import BLACK, IDM_LOAD, WHITE, GameTestCase

DPI = int(os.environ.get("NUMPL_E2E_DPI", "96"))


def scaled(value):
    """A length of the 96-DPI layout at the prefix's DPI, rounded as MulDiv rounds."""
    return (value * DPI + 48) // 96


CELL = scaled(40)
LEFT = scaled(20)
MEMO_ZONE = scaled(16)
STATUS_BAR = 2500


def line_ink(position, i):
    """The pixels a grid line covers across its length: every third line is 3
    layout pixels wide, the others 1, and GDI centres a pen of width w drawn at p
    on p - w // 2 to p - w // 2 + w - 1."""
    width = scaled(3 if i % 3 == 0 else 1)
    return range(position - width // 2, position - width // 2 + width)


def dark(pixel):
    return sum(pixel) < 3 * 100


class DpiTest(GameTestCase):

    def assertGridLinesWhole(self, game, board_top):
        """Every pixel of every grid line is dark, along the whole grid: no digit's
        background has wiped a row or a column of one."""
        size = 9 * CELL
        for i in range(10):
            columns = line_ink(LEFT + CELL * i, i)
            strip = game.grab(columns[0], board_top, len(columns), size)
            light = [(columns[0] + x, board_top + y) for y, line in enumerate(strip)
                     for x, pixel in enumerate(line) if not dark(pixel)]
            self.assertEqual(len(light), 0, "vertical line %d light at %r" % (i, light[:8]))
            rows = line_ink(board_top + CELL * i, i)
            strip = game.grab(LEFT, rows[0], size, len(rows))
            light = [(LEFT + x, rows[0] + y) for y, line in enumerate(strip)
                     for x, pixel in enumerate(line) if not dark(pixel)]
            self.assertEqual(len(light), 0, "horizontal line %d light at %r" % (i, light[:8]))

    def ink_columns(self, game, rect):
        """The columns of a rectangle (inside its border) that hold dark pixels."""
        left, top, right, bottom = rect
        rows = game.grab(left + 2, top + 3, right - left - 4, bottom - top - 6)
        return [left + 2 + x for x in range(len(rows[0])) if any(sum(line[x]) < 3 * 100 for line in rows)]

    def test_board_panes_and_zones_follow_the_dpi(self):
        game = self.start_game()
        board_top = game.toolbar_height() + scaled(20)
        _, _, width, height = game.client()
        status_top = game.child_rect(STATUS_BAR)[1]
        # All 81 cells inside the client area and above the status bar.
        self.assertLessEqual(LEFT + 9 * CELL, width)
        self.assertLessEqual(board_top + 9 * CELL, status_top)

        # The grid lines of an empty board, every CELL pixels; white between them.
        middle = CELL // 2
        for i in range(10):
            self.assertEqual(game.pixel(LEFT + CELL * i, board_top + middle), BLACK, "vertical line %d" % i)
            self.assertEqual(game.pixel(LEFT + middle, board_top + CELL * i), BLACK, "horizontal line %d" % i)
        for i in range(9):
            self.assertEqual(game.pixel(LEFT + CELL * i + middle, board_top + middle), WHITE, "cell %d" % i)

        with open(os.path.join(game.dir, "L08-01.csv"), "wb") as f:
            f.write(puzzles.puzzle_file(puzzles.LEVEL8).encode("ascii"))
        game.choose_file(IDM_LOAD, "L08-01.csv")
        self.assertNoBox(game)
        self.assertGridLinesWhole(game, board_top)

        # The panes at their scaled edges, each text whole: ink ends before the border.
        self.assertEqual([game.status(0), game.status(1)], ["[Game:レベル8]", "L08-01.csv"])
        for pane, right_edge in ((0, scaled(105)), (1, scaled(180))):
            rect = tuple(int(v) for v in game.call("pane_rect", pane))
            self.assertLessEqual(abs(rect[2] - right_edge), 2, "pane %d ends at %r" % (pane, rect))
            ink = self.ink_columns(game, rect)
            self.assertTrue(ink, "pane %d shows its text" % pane)
            self.assertLess(ink[-1], rect[2] - 4, "pane %d text cut at its right edge" % pane)

        # Row 1, column 1 is empty: the last row of its memo zone opens the memo box,
        # the first row of its value zone the digit box, both at their scaled places.
        cell_left, cell_top = LEFT + CELL, board_top + CELL
        for offset, width_of_box in ((MEMO_ZONE - 1, scaled(4 * 14)), (MEMO_ZONE, scaled(36 - 5))):
            game.press(cell_left + middle, cell_top + offset)
            entry = game.entry()
            self.assertEqual((entry.visible, entry.x, entry.y, entry.w, entry.h),
                             (True, cell_left + scaled(6), cell_top + scaled(3), width_of_box, scaled(36)),
                             "press at offset %d" % offset)
            game.keys("esc")
        # The grid's last pixel row is the value zone of row 8 (empty in column 0).
        game.press(LEFT + middle, board_top + 9 * CELL - 1)
        entry = game.entry()
        self.assertEqual((entry.visible, entry.x, entry.y, entry.w),
                         (True, LEFT + scaled(6), board_top + 8 * CELL + scaled(3), scaled(31)))
        game.keys("esc")


if __name__ == "__main__":
    unittest.main()
