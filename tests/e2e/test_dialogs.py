"""Help and About dialogs, and the Save and Load dialogs with the puzzle
file they write and read."""

import os
import unittest

import puzzles
from harness import IDCANCEL, IDM_ABOUT, IDM_HELP, IDM_LOAD, IDM_MODE, IDM_SAVE, IDOK, GameTestCase

HELP_CAPTION = "Usage ZUXナンバープレイス"
ABOUT_CAPTION = "About ZUXナンバープレイス"


class DialogTest(GameTestCase):

    def test_help_and_about_close_only_with_ok(self):
        game = self.start_game()
        game.command(IDM_HELP)
        dialog = game.wait_dialog(HELP_CAPTION)
        exists, visible, enabled, owner = game.window_info(dialog)
        self.assertEqual((exists, visible, owner), (1, 1, game.hwnd))
        self.assertEqual(game.window_info(game.hwnd)[2], 0, "main window usable during the dialog")
        text = game.item_text(dialog, 2000)
        lines = text.split("\r\n")
        self.assertEqual(lines[0], " " * 24 + "ZUXナンバープレイス Ver0.13 使い方")
        self.assertEqual(lines[36], "      判定するLevelは1～10の範囲です")
        self.assertFalse(text.endswith("\r\n"))
        self.assertEqual(game.item_selection(dialog, 2000), (0, 0, 0))

        # Escape, the close box's command and IDCANCEL leave it open.
        game.dialog_key(dialog, "esc")
        game.sysclose(dialog)
        game.dialog_command(dialog, IDCANCEL)
        self.assertEqual(game.window_info(dialog)[:2], (1, 1))
        game.dialog_command(dialog, IDOK)
        game.wait_gone(dialog)
        self.assertEqual(game.window_info(game.hwnd)[2], 1)

        game.command(IDM_ABOUT)
        dialog = game.wait_dialog(ABOUT_CAPTION)
        self.assertEqual(game.item_text(dialog, 2010), "ZUX ナンバープレイス Ver 0.13")
        game.dialog_key(dialog, "esc")
        self.assertEqual(game.window_info(dialog)[:2], (1, 1))
        game.dialog_command(dialog, IDOK)
        game.wait_gone(dialog)

    def test_save_and_load_round_trip(self):
        game = self.start_game()
        self.compose(game, puzzles.LEVEL3)
        game.command(IDM_MODE)
        game.type_in_cell(0, 0, "6", "esc")
        game.type_in_cell(0, 1, "1", "2", "ret", zone="memo")

        dialog = game.file_dialog(IDM_SAVE)
        self.assertEqual(game.file_name(dialog), "L03-01.csv")
        game.submit_file(dialog, "saved.csv")
        game.wait_gone(dialog)
        self.assertNoBox(game)
        path = os.path.join(game.dir, "saved.csv")
        with open(path, "rb") as f:
            saved = f.read().decode("ascii")
        player = "6" + "0" * 80
        self.assertEqual(saved, puzzles.puzzle_file(puzzles.LEVEL3, player, {(0, 1): "12"}))

        # Loading it back into a cleared board restores digits and memos.
        game.command(IDM_MODE)
        game.rpress_cell(0, 0)
        game.choose_file(IDM_LOAD, "saved.csv")
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.status(1), "saved.csv")
        self.assertEqual(game.cell_ink(0, 0), "black")
        game.press_cell(0, 1, zone="memo")
        self.assertEqual(game.entry().text, "12")


if __name__ == "__main__":
    unittest.main()
