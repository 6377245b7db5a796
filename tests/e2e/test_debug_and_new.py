"""The ReduceNumber setting of New, and what debug mode lifts or adds."""

import unittest

import harness

import puzzles
from harness import (DEBUG_TITLE, IDCANCEL, IDM_LOAD, IDM_MODE, IDM_NEW, IDM_RESTART, IDM_SOLVE, IDNO, IDOK, IDYES,
                     GameTestCase)


def givens(game):
    return sum(1 for r in range(9) for c in range(9) if game.cell_ink(r, c) == "blue")


class NewAndDebugTest(GameTestCase):

    def test_reduce_number_range(self):
        # (ini, digits removed before the random change of -2 to +2)
        cases = [
            ("", 45),
            ("[game]\nReduceNumber=0\n", 45),
            ("[game]\nReduceNumber=30\n", 30),
            ("[game]\nReduceNumber=60\n", 45),
            ("[game]\nReduceNumber=55\n[debug]\npassword=" + harness.DEBUG_PASSWORD + "\n", 55),
        ]
        for ini, removed in cases:
            with self.subTest(ini=ini):
                game = self.start_game(ini)
                game.command(IDM_NEW)
                self.assertNoBox(game)
                self.assertEqual(game.status(1), "New game")
                count = givens(game)
                self.assertTrue(81 - removed - 2 <= count <= 81 - removed + 2, count)
                game.shutdown()

    def test_debug_mode_solves_any_level_and_shows_the_data_folder(self):
        game = self.start_game("[system]\nDataDir=puzzles\n[debug]\npassword=" + harness.DEBUG_PASSWORD + "\n")
        self.compose(game, puzzles.LEVEL8)
        game.command(IDM_MODE)
        self.assertEqual(game.status(0), "[Game:レベル8]")
        game.command(IDM_SOLVE)
        box = self.expect_box(game, "解答を確認してください", title=DEBUG_TITLE)
        self.assertNotEqual(game.cell_ink(0, 1), "empty")
        game.answer(box, IDOK)
        self.assertEqual(game.cell_ink(0, 1), "empty")

        dialog = game.file_dialog(IDM_LOAD)
        game.dialog_command(dialog, IDCANCEL)
        game.wait_gone(dialog)
        folder = "Z:" + game.dir.replace("/", "\\") + "\\puzzles"
        self.assertEqual(game.status(2), "DataDir=" + folder)
        self.assertEqual(game.status(0), "[Game:レベル8]")

    def test_restart_needs_a_press_on_the_window(self):
        game = self.start_game()
        self.compose(game, puzzles.LEVEL3)
        game.command(IDM_MODE)
        game.command(IDM_RESTART)
        game.answer(game.wait_box(), IDYES)
        game.command(IDM_RESTART)
        self.assertNoBox(game)
        # A press on the grid's left border line hits no cell but counts.
        game.press(20, game.board_top + 100)
        self.assertFalse(game.entry().visible)
        game.command(IDM_RESTART)
        game.answer(self.expect_box(game, "本当にやり直しますか？", buttons=(IDYES, IDNO), icon="question"), IDNO)


if __name__ == "__main__":
    unittest.main()
