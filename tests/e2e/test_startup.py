"""Start-up with and without numpl.ini, the window, the grid lines and the
close question with its write-back."""

import unittest

import harness

from harness import (BLACK, CELL, CLOSE_QUESTION, DEBUG_TITLE, GRID_LEFT, IDM_EXIT, IDM_HINT, IDM_MODE, IDNO, IDYES, TITLE,
                     WHITE, GameTestCase)

TBSTATE_ENABLED = 4


def dark_runs(line):
    """(start, length) of each run of black pixels in a list of pixels."""
    runs, start = [], None
    for i, p in enumerate(line + [WHITE]):
        if p == BLACK and start is None:
            start = i
        elif p != BLACK and start is not None:
            runs.append((start, i - start))
            start = None
    return runs


class StartupTest(GameTestCase):

    def test_defaults_lines_and_close_flow(self):
        game = self.start_game()
        self.assertEqual(game.title(), TITLE)
        self.assertEqual(game.window_rect(), (50, 50, 470, 550))
        self.assertEqual(game.status(0), "[Edit]")
        for command in (IDM_MODE, IDM_HINT):
            self.assertFalse(game.menu_checked(command))
            self.assertEqual(game.toolbar_state(command), TBSTATE_ENABLED)

        # Lines at i = 0, 3, 6, 9 are 3 pixels wide (centred on the line), the
        # others 1 pixel; checked across the middle of column 0 and of row 0.
        top = game.board_top
        expected = [(40 * i - 1, 3) if i % 3 == 0 else (40 * i, 1) for i in range(10)]
        column = [line[0] for line in game.grab(GRID_LEFT + CELL // 2, top - 3, 1, 367)]
        self.assertEqual([(s - 3, n) for s, n in dark_runs(column)], expected)
        row = game.grab(GRID_LEFT - 3, top + CELL // 2, 367, 1)[0]
        self.assertEqual([(s - 3, n) for s, n in dark_runs(row)], expected)

        # No keeps the window and writes nothing; the Exit command asks the
        # same question as the close box.
        game.command(IDM_EXIT)
        box = self.expect_box(game, CLOSE_QUESTION, buttons=(IDYES, IDNO), icon="question")
        game.answer(box, IDNO)
        self.assertNoBox(game)
        self.assertEqual(game.title(), TITLE)
        self.assertIsNone(game.read_ini())

        # Yes ends the program and writes exactly the position.
        game.request_close()
        box = self.expect_box(game, CLOSE_QUESTION, buttons=(IDYES, IDNO), icon="question")
        game.answer(box, IDYES)
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.ini_values(), {"system": {"win_left": "50", "win_top": "50"}})

    def test_settings_file_and_moved_window(self):
        ini = ("[system]\nwin_left=120\nwin_top=80\nwin_width=500\nwin_height=560\n"
               "FontSize_Number=30\nFontSize_Memo=10\nFontFace=\n[debug]\npassword=" + harness.DEBUG_PASSWORD + "\n")
        game = self.start_game(ini)
        self.assertEqual(game.title(), DEBUG_TITLE)
        self.assertEqual(game.window_rect(), (120, 80, 620, 640))

        # The entry box takes its size from the font sizes: (N - 5) x N.
        game.press_cell(2, 3)
        entry = game.entry()
        self.assertEqual((entry.visible, entry.x, entry.y, entry.w, entry.h),
                         (True, 40 * 3 + 26, game.board_top + 40 * 2 + 3, 25, 30))
        # In debug mode each key shows its code and key data.
        self.assertTrue(game.focus_entry())
        game.keys("1")
        self.assertRegex(game.status(2), r"^Key:\[31,[0-9A-F]{2,8}\]$")
        game.keys("esc")

        game.move(200, 150)
        self.assertEqual(game.window_rect(), (200, 150, 700, 710))
        self.assertEqual(game.status(2), "win_rect:200,150,500,560")
        game.request_close()
        box = self.expect_box(game, CLOSE_QUESTION, buttons=(IDYES, IDNO), icon="question", title=DEBUG_TITLE)
        game.answer(box, IDYES)
        self.assertEqual(game.wait_exit(), 0)
        values = game.ini_values()
        self.assertEqual(values["system"]["win_left"], "200")
        self.assertEqual(values["system"]["win_top"], "150")
        self.assertEqual(values["system"]["win_width"], "500")
        self.assertEqual(values["debug"], {"password": harness.DEBUG_PASSWORD})

    def test_out_of_range_values_and_pass_phrase_case(self):
        cases = [
            ("[system]\nwin_left=-20\nwin_top=70\nwin_width=-1\n[debug]\npassword=" + harness.DEBUG_PASSWORD.upper() + "\n",
             TITLE, (50, 70, 470, 570)),
            ("[system]\nwin_left=0\nwin_top=0\nwin_height=450\n[debug]\npassword=" + harness.DEBUG_PASSWORD + "4\n",
             TITLE, (0, 0, 420, 450)),
        ]
        for ini, title, rect in cases:
            with self.subTest(ini=ini):
                game = self.start_game(ini)
                self.assertEqual(game.title(), title)
                self.assertEqual(game.window_rect(), rect)
                game.shutdown()


if __name__ == "__main__":
    unittest.main()
