"""Folders and files named with letters that Shift-JIS lacks: the game keeps
its paths in UTF-16, so that numpl.ini beside it, its file dialogs, Load and
Save, a file named on the command line and a dropped file work in any folder,
while the bytes of its files (numpl.ini, puzzles) stay Shift-JIS.

Run in the Japanese prefix and in prefixes of other code pages; texts travel
from the driver as UTF-8 (read through the W calls), so a name that went
through a code page that lacks its letters reads back with them lost.
"""

import contextlib
import os
import shutil
import tempfile
import unittest

import puzzles
from harness import IDCANCEL, IDM_LOAD, IDM_SAVE, IDOK, Game, GameTestCase, windows_path

# (what the name holds, the name); a name may be a folder inside a folder.
NAMES = [
    ("é", "José"),
    ("ü", "Müller"),
    ("ł", "Michał"),
    # Cyrillic is in JIS X 0208 and so in Shift-JIS too.
    ("Cyrillic", "Дмитрий"),
    ("a CJK letter outside JIS X 0208", "说明"),
    ("a letter outside the BMP", "🧩"),
    ("all of them, with blanks, in two folders", "josé/Дмитрий 说 🧩"),
]
# Shift-JIS holds it, a second byte 0x5C included: works as it always did.
JAPANESE = ("Japanese", "ナンプレ ソ表")

# A game in progress: the player's 6 in row 0, column 0, and two memos.
IN_PROGRESS = puzzles.puzzle_file(puzzles.LEVEL3, "6" + "0" * 80, {(0, 1): "12", (4, 4): "26"})
# DataDir is read as Shift-JIS text and taken below the program's folder.
DATA_DIR = "保存 表"


def file_name(name):
    """The puzzle file of a case: named after its last folder."""
    return name.split("/")[-1] + ".csv"


def write_puzzle(path, text=IN_PROGRESS):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("ascii"))
    return path


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class AnyPathTest(GameTestCase):

    def setUp(self):
        # The games start from here, an empty folder of its own, so that a program
        # folder or DataDir the game lost cannot pass for found in the current one.
        self.elsewhere = tempfile.mkdtemp(prefix="numpl-e2e-cwd-")
        self.addCleanup(shutil.rmtree, self.elsewhere, ignore_errors=True)

    @contextlib.contextmanager
    def started(self, **options):
        """A game that is ended when the block is left, also by a failed
        subtest, so that the next case does not find it."""
        game = Game(utf8=True, **options)
        try:
            yield game
        finally:
            game.shutdown()

    def game_in(self, name, ini=None):
        """The game from a copy in a folder of that name."""
        return self.started(ini=ini, folder=name, cwd=self.elsewhere)

    def assertInProgressLoaded(self, game, name):
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.status(1), name)
        self.assertEqual(game.cell_ink(0, 0), "black")
        self.assertEqual(game.cell_ink(0, 7), "blue")
        game.press_cell(0, 1, zone="memo")
        self.assertEqual(game.entry().text, "12")
        game.keys("esc")

    def open_and_cancel(self, game, command):
        """Opens Load's or Save's dialog, cancels it; answers its folder."""
        dialog = game.file_dialog(command)
        folder = game.dialog_folder(dialog)
        game.dialog_command(dialog, IDCANCEL)
        game.wait_gone(dialog)
        game.idle()
        return folder

    def test_settings_file_beside_the_program_and_dialogs_in_data_dir_below_it(self):
        ini = "[system]\nwin_left=120\nwin_top=130\nDataDir=%s\n" % DATA_DIR
        for what, name in NAMES + [JAPANESE]:
            with self.subTest(what), self.game_in(name, ini) as game:
                # Read at the start: the window where the file puts it.
                self.assertEqual(game.window_rect()[:2], (120, 130))
                os.mkdir(os.path.join(game.dir, DATA_DIR))
                data_dir = windows_path(os.path.join(game.dir, DATA_DIR))
                # On its own, so that a wrong folder does not hide what the close writes.
                with self.subTest(what, part="dialogs"):
                    self.assertEqual(self.open_and_cancel(game, IDM_LOAD), data_dir)
                    self.assertEqual(self.open_and_cancel(game, IDM_SAVE), data_dir)
                    self.assertNoBox(game)

                # Written at the close: the new position, the rest as it was, in Shift-JIS.
                game.move(200, 150)
                self.assertEqual(game.close_with_yes(), 0)
                written = "[system]\r\nwin_left=200\r\nwin_top=150\r\nDataDir=%s\r\n" % DATA_DIR
                self.assertEqual(read_bytes(game.ini_path), written.encode("cp932"))

    def test_load_and_save_round_trip_in_the_program_folder(self):
        for what, name in NAMES + [JAPANESE]:
            with self.subTest(what), self.game_in(name) as game:
                loaded = file_name(name)
                saved = "saved " + loaded
                write_puzzle(os.path.join(game.dir, loaded))

                # Without DataDir the dialogs start in the program's folder: a bare name is found there.
                dialog = game.file_dialog(IDM_LOAD)
                self.assertEqual(game.dialog_folder(dialog), windows_path(game.dir))
                game.submit_file(dialog, loaded)
                game.wait_gone(dialog)
                game.idle()
                self.assertInProgressLoaded(game, loaded)

                dialog = game.file_dialog(IDM_SAVE)
                self.assertEqual(game.dialog_folder(dialog), windows_path(game.dir))
                game.submit_file(dialog, saved)
                game.wait_gone(dialog)
                game.idle()
                self.assertNoBox(game)
                self.assertEqual(read_bytes(os.path.join(game.dir, saved)), IN_PROGRESS.encode("ascii"))
                # The safe save's temporary file is gone.
                self.assertEqual(sorted(os.listdir(game.dir)), sorted(["numpl.exe", loaded, saved]))

                # The saved game back, by its full name.
                game.choose_file(IDM_LOAD, windows_path(os.path.join(game.dir, saved)))
                self.assertInProgressLoaded(game, saved)

    def test_file_named_on_the_command_line_starts_its_game(self):
        for what, name in NAMES:
            path = write_puzzle(os.path.join(self.elsewhere, name, file_name(name)))
            # Absolute, as the shell's Open passes it, and bare from its folder, as typed there.
            for argument, cwd in ((windows_path(path), None), (file_name(name), os.path.dirname(path))):
                with self.subTest(what, argument=argument), self.started(args=[argument], cwd=cwd) as game:
                    self.assertInProgressLoaded(game, file_name(name))

    def test_dropped_files_load_one_after_the_other(self):
        game = self.start_game(utf8=True)
        for what, name in NAMES:
            with self.subTest(what):
                # A notice left up by a failed case would fail the next.
                for box in game.boxes():
                    game.answer(box, IDOK)
                path = write_puzzle(os.path.join(self.elsewhere, name, file_name(name)))
                game.drop([windows_path(path)])
                self.assertInProgressLoaded(game, file_name(name))


if __name__ == "__main__":
    unittest.main()
