"""Game mode: the entry box over values and memos, right presses and hints,
Restart, Clear, Solve, New, and the congratulation on a solved grid."""

import os
import unittest

import puzzles
from harness import (IDM_CLEAR, IDM_HINT, IDM_LOAD, IDM_MODE, IDM_NEW, IDM_RESTART, IDM_SOLVE, IDNO, IDOK, IDYES,
                     TBSTATE_PRESSED, GameTestCase)

RESTART_QUESTION = "本当にやり直しますか？"
CLEAR_QUESTION = "本当にデータ消去しますか？"
NEW_QUESTION = "New Gameを開始しますか？"
SHOW_ANSWER = "解答を確認してください"
LEVEL_LIMIT = "この機能はレベル3以下でのみ使用できます"
SOLVED = "おめでとう、正解です"


def overlap(a, b):
    return len(a & b) / max(1, len(a | b))


class GameModeTest(GameTestCase):

    def start_level3(self, game):
        self.compose(game, puzzles.LEVEL3)
        game.command(IDM_MODE)
        self.assertEqual(game.status(0), "[Game:レベル3]")

    def memo_of(self, game, row, col):
        """The memo as the memo-zone box shows it when opened, then closed."""
        game.press_cell(row, col, zone="memo")
        text = game.entry().text
        game.keys("esc")
        return text

    def test_entry_memos_right_presses_and_hints(self):
        game = self.start_game()
        self.start_level3(game)
        top = game.board_top

        # Value zone: digit keys store at once, Return stores the first
        # character of the box text.
        game.type_in_cell(0, 0, "1", "2", "ret")
        game.type_in_cell(0, 1, "1", "esc")
        game.type_in_cell(0, 2, "3", "esc")
        self.assertEqual([game.cell_ink(0, c) for c in range(3)], ["black"] * 3)
        self.assertEqual(game.glyph(0, 0), game.glyph(0, 1))

        # A given cell opens nothing; the open box stays with its text.
        game.type_in_cell(1, 2, "8")
        game.press_cell(1, 0)
        entry = game.entry()
        self.assertEqual((entry.visible, entry.x, entry.y, entry.text), (True, 40 * 2 + 26, top + 40 + 3, "8"))
        game.keys("esc")
        self.assertEqual(game.cell_ink(1, 0), "blue")
        self.assertEqual(game.cell_ink(1, 2), "black")

        # Memo zone: the box is 4M x N and shows the memo; a digit key stores
        # the text as it stood before the key.
        game.press_cell(1, 1, zone="memo")
        entry = game.entry()
        self.assertEqual((entry.visible, entry.x, entry.y, entry.w, entry.h, entry.text),
                         (True, 40 + 26, top + 40 + 3, 56, 36, ""))
        self.assertTrue(game.focus_entry())
        game.keys("5", "7", "ret")
        self.assertEqual(self.memo_of(game, 1, 1), "57")
        self.assertGreater(game.memo_ink(1, 1), 0)
        game.type_in_cell(1, 1, "9", "esc", zone="memo")
        self.assertEqual(self.memo_of(game, 1, 1), "57")
        game.press_cell(1, 1, zone="memo")
        self.assertTrue(game.focus_entry())
        game.entry_selection(2, 2)
        game.keys("9", "ret")
        self.assertEqual(self.memo_of(game, 1, 1), "579")

        # A digit hides the memo; a right press erases the digit, the memo stays.
        game.type_in_cell(1, 1, "4", "esc")
        self.assertEqual(game.cell_ink(1, 1), "black")
        game.rpress_cell(1, 1)
        self.assertEqual(game.cell_ink(1, 1), "empty")
        self.assertEqual(self.memo_of(game, 1, 1), "579")
        # A right press on a given changes nothing.
        game.rpress_cell(0, 7)
        self.assertEqual(game.cell_ink(0, 7), "blue")

        # Hint: menu item and button follow each other; with it on a right
        # press on an empty cell writes the candidates of the current grid.
        grid = list(puzzles.LEVEL3)
        grid[0], grid[1], grid[2], grid[11] = "1", "1", "3", "8"
        game.command(IDM_HINT)
        self.assertTrue(game.menu_checked(IDM_HINT))
        self.assertTrue(game.toolbar_state(IDM_HINT) & TBSTATE_PRESSED)
        game.rpress_cell(2, 0)
        self.assertEqual(self.memo_of(game, 2, 0), puzzles.candidates(grid, 2, 0))
        game.command(IDM_HINT)
        self.assertFalse(game.menu_checked(IDM_HINT))
        self.assertFalse(game.toolbar_state(IDM_HINT) & TBSTATE_PRESSED)
        game.rpress_cell(2, 2)
        self.assertEqual(self.memo_of(game, 2, 2), "")
        # The button and the menu item switch the one Hint switch, and both show it,
        # whichever switched it last.
        game.command(IDM_HINT)
        self.assertEqual(game.press_button(IDM_HINT), "toolbar")
        self.assertFalse(game.menu_checked(IDM_HINT))
        self.assertFalse(game.toolbar_checked(IDM_HINT))
        game.rpress_cell(2, 2)
        self.assertEqual(self.memo_of(game, 2, 2), "")
        game.press_button(IDM_HINT)
        self.assertTrue(game.menu_checked(IDM_HINT))
        self.assertTrue(game.toolbar_checked(IDM_HINT))
        game.command(IDM_HINT)
        self.assertFalse(game.menu_checked(IDM_HINT))
        self.assertFalse(game.toolbar_checked(IDM_HINT))
        game.rpress_cell(2, 2)
        self.assertEqual(self.memo_of(game, 2, 2), "")

        # Restart keeps the givens and drops the player's digits and memos;
        # a second Restart without a press in between does nothing.
        game.command(IDM_RESTART)
        game.answer(self.expect_box(game, RESTART_QUESTION, buttons=(IDYES, IDNO), icon="question"), IDYES)
        self.assertEqual([game.cell_ink(0, c) for c in (0, 1, 2, 7)], ["empty"] * 3 + ["blue"])
        self.assertEqual(game.memo_ink(1, 1), 0)
        self.assertEqual(game.memo_ink(2, 0), 0)
        game.command(IDM_RESTART)
        self.assertNoBox(game)

        # Clear: No keeps everything, Yes empties the grid and returns to Edit.
        game.command(IDM_CLEAR)
        game.answer(self.expect_box(game, CLEAR_QUESTION, buttons=(IDYES, IDNO), icon="question"), IDNO)
        self.assertEqual(game.cell_ink(0, 7), "blue")
        self.assertEqual(game.status(0), "[Game:レベル3]")
        game.command(IDM_CLEAR)
        game.answer(game.wait_box(), IDYES)
        self.assertEqual(game.cell_ink(0, 7), "empty")
        self.assertEqual(game.status(0), "[Edit]")
        self.assertFalse(game.menu_checked(IDM_MODE))

    def test_solve_new_and_level_limit(self):
        game = self.start_game()
        self.start_level3(game)

        # The answer shows while the notice is up: the empty cell (0, 0) holds
        # the answer's digit, recognised against other empty cells of the
        # upper rows (clear of the box) whose answer digits are known.
        self.assertEqual(game.cell_ink(0, 0), "empty")
        game.command(IDM_SOLVE)
        box = self.expect_box(game, SHOW_ANSWER)
        self.assertNotEqual(game.cell_ink(0, 0), "empty")
        templates = {}
        for index in range(1, 36):
            digit = puzzles.LEVEL3_SOLUTION[index]
            if puzzles.LEVEL3[index] == "0" and digit not in templates:
                templates[digit] = game.glyph(index // 9, index % 9)
        shown = game.glyph(0, 0)
        best = max(templates, key=lambda d: overlap(shown, templates[d]))
        self.assertEqual(best, puzzles.LEVEL3_SOLUTION[0])
        game.answer(box, IDOK)
        self.assertEqual(game.cell_ink(0, 0), "empty")
        self.assertNoBox(game)

        # New in Game mode asks; No changes nothing.
        game.command(IDM_NEW)
        box = self.expect_box(game, NEW_QUESTION, buttons=(IDYES, IDNO), icon="question")
        game.answer(box, IDNO)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.cell_ink(0, 7), "blue")
        self.assertEqual(game.status(1), "")

        # A Level 8 puzzle starts, but Solve refuses it.
        game.command(IDM_CLEAR)
        game.answer(game.wait_box(), IDYES)
        self.compose(game, puzzles.LEVEL8)
        game.command(IDM_MODE)
        self.assertEqual(game.status(0), "[Game:レベル8]")
        game.command(IDM_SOLVE)
        game.answer(self.expect_box(game, LEVEL_LIMIT), IDOK)

        # New in Edit mode asks nothing and starts a rated puzzle.
        game.command(IDM_MODE)
        game.command(IDM_NEW)
        self.assertNoBox(game)
        self.assertEqual(game.status(1), "New game")
        level = game.status(0)
        self.assertRegex(level, r"^\[Game:レベル\d+\]$")
        self.assertEqual(game.status(2), "Level%sの問題です" % level[len("[Game:レベル"):-1])
        self.assertTrue(game.menu_checked(IDM_MODE))
        blue = sum(1 for r in range(9) for c in range(9) if game.cell_ink(r, c) == "blue")
        self.assertTrue(81 - 47 <= blue <= 81 - 43, blue)

    def test_congratulation_on_a_solved_grid(self):
        # The window keeps clear of the boxes in the middle of the screen, so
        # that closing one does not repaint the board.
        game = self.start_game("[system]\nwin_left=0\nwin_top=40\nwin_width=340\n")
        almost = "0" + puzzles.LEVEL1_SOLUTION[1:]
        with open(os.path.join(game.dir, "almost.csv"), "w", newline="") as f:
            f.write(puzzles.puzzle_file(almost))
        game.choose_file(IDM_LOAD, "almost.csv")
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル1]")
        self.assertEqual(game.status(1), "almost.csv")

        game.type_in_cell(0, 0, puzzles.LEVEL1_SOLUTION[0], "esc")
        box = self.expect_box(game, SOLVED, icon="warning")
        game.answer(box, IDOK)
        self.assertNoBox(game)
        # Every paint of the solved grid shows it again.
        game.press_cell(4, 4)
        game.answer(self.expect_box(game, SOLVED, icon="warning"), IDOK)


if __name__ == "__main__":
    unittest.main()
