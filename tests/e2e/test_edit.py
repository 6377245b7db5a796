"""Edit mode: composing a puzzle in the entry box, and the Mode command's
checks of the composed puzzle."""

import os
import unittest

import harness

import puzzles
from harness import (IDM_CLEAR, IDM_LOAD, IDM_MODE, IDM_SOLVE, IDNO, IDOK, IDYES, TBSTATE_CHECKED, TBSTATE_PRESSED,
                     DEBUG_TITLE, GameTestCase)

TOO_FEW = "初期値の数が足りないのでゲームが開始できません"
NO_SOLUTION = "解答不可能なのでゲームが開始できません"
SEVERAL = "複数解があるのでゲームが開始できません"
CLEAR_QUESTION = "本当にデータ消去しますか？"


class EditModeTest(GameTestCase):

    def test_entry_box_keys_and_right_press(self):
        game = self.start_game()
        top = game.board_top

        # A press anywhere on a cell, memo zone included, opens the value box.
        game.press_cell(4, 5, zone="memo")
        entry = game.entry()
        self.assertEqual((entry.visible, entry.x, entry.y, entry.w, entry.h, entry.text),
                         (True, 40 * 5 + 26, top + 40 * 4 + 3, 31, 36, ""))
        self.assertTrue(game.focus_entry())
        game.keys("5", "esc")
        self.assertFalse(game.entry().visible)
        self.assertEqual(game.cell_ink(4, 5), "blue")

        # Each digit key sets a given; Return's own store is refused by it.
        game.type_in_cell(0, 0, "1", "2", "ret")
        game.type_in_cell(0, 1, "2", "esc")
        game.type_in_cell(0, 2, "1", "esc")
        self.assertEqual(game.cell_ink(0, 0), "blue")
        self.assertEqual(game.glyph(0, 0), game.glyph(0, 1))
        self.assertNotEqual(game.glyph(0, 0), game.glyph(0, 2))

        # Keypad digits are only read back by Return, and make a given too;
        # a given cell refuses them.
        game.type_in_cell(1, 0, "num7", "ret")
        self.assertEqual(game.cell_ink(1, 0), "blue")
        game.type_in_cell(1, 1, "num7", "esc")
        self.assertEqual(game.cell_ink(1, 1), "empty")
        seven = game.glyph(1, 0)
        game.type_in_cell(0, 1, "num7", "ret")
        self.assertEqual(game.glyph(0, 1), game.glyph(0, 0))
        self.assertNotEqual(game.glyph(0, 1), seven)

        # The digit 0 with Return leaves a given as it is.
        game.type_in_cell(1, 0, "0", "ret")
        self.assertEqual(game.cell_ink(1, 0), "blue")

        # A right press empties a given; on an empty cell it does nothing.
        game.rpress_cell(0, 2)
        self.assertEqual(game.cell_ink(0, 2), "empty")
        game.rpress_cell(0, 2)
        self.assertEqual(game.cell_ink(0, 2), "empty")
        self.assertEqual(game.cell_ink(0, 0), "blue")

        # Solve in Edit mode does nothing at all.
        game.command(IDM_SOLVE)
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Edit]")

        # Digits of the player in Edit mode (a refused file holds them): the
        # digit 0 with Return empties such a cell, a keypad digit makes it a
        # given.
        with open(os.path.join(game.dir, "player.csv"), "wb") as f:
            f.write(puzzles.puzzle_file("2" + "0" * 80, ("0" * 9 + "56").ljust(81, "0")).encode("ascii"))
        game.choose_file(IDM_LOAD, "player.csv")
        game.answer(self.expect_box(game, TOO_FEW), IDOK)
        game.idle()
        self.assertEqual((game.cell_ink(1, 0), game.cell_ink(1, 1)), ("black", "black"))
        game.type_in_cell(1, 0, "0", "ret")
        game.type_in_cell(1, 1, "num8", "ret")
        self.assertEqual((game.cell_ink(1, 0), game.cell_ink(1, 1)), ("empty", "blue"))

    def mode_refused(self, game, text, pane2):
        game.command(IDM_MODE)
        box = self.expect_box(game, text)
        self.assertEqual(game.status(2), pane2)
        self.assertEqual(game.status(0), "[Edit]")
        self.assertFalse(game.menu_checked(IDM_MODE))
        game.answer(box, IDOK)

    def clear(self, game):
        game.command(IDM_CLEAR)
        box = self.expect_box(game, CLEAR_QUESTION, buttons=(IDYES, IDNO), icon="question")
        game.answer(box, IDYES)

    def test_mode_checks_the_composed_puzzle(self):
        game = self.start_game()
        self.compose(game, puzzles.FOURTEEN)
        self.mode_refused(game, TOO_FEW, "初期数=14")
        # The fifteenth digit makes a puzzle without a solution; pane 2 is
        # written only in debug mode then.
        self.compose(game, "0" * 80 + "1")
        self.mode_refused(game, NO_SOLUTION, "初期数=14")
        self.assertEqual(game.cell_ink(8, 8), "blue")

        self.clear(game)
        for r in range(9):
            for c in range(9):
                self.assertEqual(game.cell_ink(r, c), "empty")
        self.compose(game, puzzles.MULTIPLE)
        self.mode_refused(game, SEVERAL, "初期数=14")

        self.clear(game)
        self.compose(game, puzzles.LEVEL3)
        game.command(IDM_MODE)
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.status(2), "Level3の問題です")
        self.assertTrue(game.menu_checked(IDM_MODE))
        self.assertEqual(game.toolbar_state(IDM_MODE) & 3, TBSTATE_CHECKED | TBSTATE_PRESSED)

        # Back to Edit at once, the grid unchanged; a player's digit stays
        # a digit of the player.
        game.type_in_cell(0, 0, "6", "esc")
        game.command(IDM_MODE)
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Edit]")
        self.assertFalse(game.menu_checked(IDM_MODE))
        self.assertEqual(game.toolbar_state(IDM_MODE) & 3, 0)
        self.assertEqual(game.cell_ink(0, 7), "blue")
        self.assertEqual(game.cell_ink(0, 0), "black")

    def test_debug_texts_of_a_start(self):
        game = self.start_game("[debug]\npassword=" + harness.DEBUG_PASSWORD + "\n")
        self.compose(game, puzzles.MULTIPLE)
        game.command(IDM_MODE)
        box = self.expect_box(game, SEVERAL, title=DEBUG_TITLE)
        self.assertEqual(game.status(2), "ansCount=2")
        game.answer(box, IDOK)
        game.command(IDM_CLEAR)
        game.answer(game.wait_box(), IDYES)
        self.compose(game, puzzles.LEVEL3)
        game.command(IDM_MODE)
        self.assertNoBox(game)
        self.assertEqual(game.status(2), "Level:3-%d, Nums=17" % puzzles.LEVEL3_SWEEP)


if __name__ == "__main__":
    unittest.main()
