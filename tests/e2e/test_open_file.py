"""Puzzle files opened from outside the game: named on the command line, as
the shell's Open passes them, and dropped on the window."""

import os
import shutil
import tempfile

import puzzles
from harness import IDOK, GameTestCase, windows_path

CANNOT_READ = "ファイルを読み込めませんでした"
WS_EX_ACCEPTFILES = 0x10

# A game in progress: the player's 6 in row 0, column 0, and two memos.
IN_PROGRESS = puzzles.puzzle_file(puzzles.LEVEL3, "6" + "0" * 80, {(0, 1): "12", (4, 4): "26"})
NAME = "問題 ソ表.csv"


class OpenFileTest(GameTestCase):

    def setUp(self):
        # Blanks and Japanese in the folder and the file name, and characters whose
        # second byte in Shift-JIS is a backslash.
        self.folder = tempfile.mkdtemp(prefix="パズル 集 ")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(text.encode("ascii"))
        return path

    def assertInProgressLoaded(self, game):
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.status(1), NAME)
        self.assertEqual(game.status(2), "Level3の問題です")
        self.assertEqual(game.cell_ink(0, 0), "black")
        self.assertEqual(game.cell_ink(0, 7), "blue")
        self.assertEqual(game.cell_ink(0, 2), "empty")
        for cell, memo in (((0, 1), "12"), ((4, 4), "26"), ((0, 2), "")):
            game.press_cell(*cell, zone="memo")
            self.assertEqual(game.entry().text, memo)
            game.keys("esc")

    def test_file_named_on_the_command_line_starts_its_game(self):
        path = self.write(NAME, IN_PROGRESS)
        # Absolute as the shell passes it, and relative to the current folder
        # (the game's own folder, beside this one).
        relative = "..\\" + os.path.basename(self.folder) + "\\" + NAME
        for argument in (windows_path(path), relative):
            with self.subTest(argument=argument):
                game = self.start_game(args=[argument])
                self.assertInProgressLoaded(game)
                game.shutdown()

    def test_missing_file_gives_the_notice_and_leaves_the_empty_board(self):
        game = self.start_game(args=[windows_path(os.path.join(self.folder, "無い.csv"))])
        box = self.expect_box(game, CANNOT_READ)
        game.answer(box, IDOK)
        game.wait_gone(box.hwnd)
        game.idle()
        self.assertEqual(game.status(0), "[Edit]")
        self.assertEqual(game.status(1), "")
        self.assertEqual(game.cell_ink(0, 7), "empty")

    def test_dropped_file_loads_the_first_of_several_without_a_question(self):
        level1 = self.write("L01.csv", puzzles.puzzle_file(puzzles.LEVEL1))
        in_progress = self.write(NAME, IN_PROGRESS)
        game = self.start_game()
        # The shell drops only on windows that take files.
        self.assertTrue(game.ex_style() & WS_EX_ACCEPTFILES)
        self.assertEqual(game.status(0), "[Edit]")
        game.drop([windows_path(in_progress)])
        self.assertInProgressLoaded(game)
        # Over a game in progress, as the Load command does.
        game.drop([windows_path(level1), windows_path(in_progress)])
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル1]")
        self.assertEqual(game.status(1), "L01.csv")
        self.assertEqual(game.cell_ink(0, 1), "blue")
        self.assertEqual(game.cell_ink(0, 0), "empty")
