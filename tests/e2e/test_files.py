"""Load and Save: the bytes a save writes, the reader's tolerance, the notices
of files that cannot be read or written, the proposed names and the sample
puzzles shipped beside the game."""

import errno
import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import puzzles
from harness import (IDCANCEL, IDM_CLEAR, IDM_LOAD, IDM_MODE, IDM_NEW, IDM_SAVE, IDOK, IDYES, SAVE_CAPTION, GameTestCase,
                     rig)

CLEAR_QUESTION = "本当にデータ消去しますか？"
CANNOT_READ = "ファイルを読み込めませんでした"
CANNOT_SAVE = "ファイルを保存できませんでした"
BAD_FORMAT = "データファイルの形式が正しくないので読み込めません"
SEVERAL_SOLUTIONS = "複数解があるのでゲームが開始できません"

# Rated Level 10 by the engine (2 sweeps, 21 digits, one solution).
LEVEL10 = "100000002090400050006000700050903000000070000000850040700000600030009080002000001"

EMPTY_FILE = puzzles.puzzle_file("0" * 81)


class FileTest(GameTestCase):

    # ---- dialogs

    def save_as(self, game, name, proposed=None):
        dialog = game.file_dialog(IDM_SAVE)
        if proposed is not None:
            self.assertEqual(game.file_name(dialog), proposed)
        game.submit_file(dialog, name)
        game.wait_gone(dialog)
        game.idle()

    def write(self, game, name, text):
        with open(os.path.join(game.dir, name), "wb") as f:
            f.write(text.encode("ascii"))

    def read(self, game, name):
        with open(os.path.join(game.dir, name), "rb") as f:
            return f.read().decode("ascii")

    def saved(self, game, name="check.csv"):
        """The board as a save writes it (the name is replaced every time)."""
        path = os.path.join(game.dir, name)
        if os.path.exists(path):
            os.remove(path)
        self.save_as(game, name)
        self.assertNoBox(game)
        return self.read(game, name)

    def answer_ok(self, game, text):
        self.answer_box(game, text, IDOK)

    def answer_box(self, game, text, button, buttons=(IDOK,), icon="none"):
        box = self.expect_box(game, text, buttons=buttons, icon=icon)
        game.answer(box, button)
        game.wait_gone(box.hwnd)
        game.idle()

    # ---- scenarios

    def test_save_writes_givens_digits_and_memos_and_load_restores_them(self):
        game = self.start_game()
        self.compose(game, puzzles.LEVEL3)
        game.command(IDM_MODE)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        game.type_in_cell(0, 0, "6", "ret")
        # Ten digits typed: the entry box keeps nine, and all nine are written.
        game.type_in_cell(0, 1, *"1234567890", "ret", zone="memo")
        game.type_in_cell(4, 4, "2", "6", "ret", zone="memo")

        self.save_as(game, "game.csv", proposed="L03-01.csv")
        self.assertNoBox(game)
        saved = self.read(game, "game.csv")
        lines = saved.split("\r\n")
        self.assertEqual(len(lines), 19)
        self.assertEqual(lines[0], "+6,0,0,0,0,0,0,1,0,")
        self.assertEqual(lines[1], "4,0,0,0,0,0,0,0,0,")
        self.assertEqual(lines[9], "#,123456789,,,,,,,,")
        self.assertEqual(lines[13], "#,,,,26,,,,,")
        self.assertEqual(lines[18], "")
        self.assertNotIn("\n", saved.replace("\r\n", ""))
        self.assertEqual(saved, puzzles.puzzle_file(puzzles.LEVEL3, "6" + "0" * 80,
                                                    {(0, 1): "123456789", (4, 4): "26"}))

        game.command_nowait(IDM_CLEAR)
        self.answer_box(game, CLEAR_QUESTION, IDYES, buttons=(6, 7), icon="question")
        self.assertEqual(game.status(0), "[Edit]")
        self.assertEqual(self.saved(game), EMPTY_FILE)
        self.assertEqual(game.cell_ink(0, 0), "empty")

        game.choose_file(IDM_LOAD, "game.csv")
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.status(1), "game.csv")
        self.assertEqual(game.status(2), "Level3の問題です")
        self.assertEqual(game.cell_ink(0, 0), "black")
        self.assertEqual(game.cell_ink(0, 7), "blue")
        self.assertEqual(game.cell_ink(0, 2), "empty")
        self.assertEqual(self.saved(game), saved)
        game.press_cell(0, 1, zone="memo")
        self.assertEqual(game.entry().text, "123456789")
        game.keys("esc")

        # Saving over the file, after the dialog's question, replaces it whole
        # and leaves nothing else behind.
        game.type_in_cell(0, 2, "3", "ret")
        dialog = game.file_dialog(IDM_SAVE)
        game.submit_file(dialog, "game.csv")
        question = game.wait_box()
        self.assertEqual((question.caption, question.buttons), (SAVE_CAPTION, (IDYES, 7)))
        game.answer(question, IDYES)
        game.wait_gone(dialog)
        game.idle()
        self.assertNoBox(game)
        self.assertEqual(self.read(game, "game.csv"), puzzles.puzzle_file(
            puzzles.LEVEL3, "603" + "0" * 78, {(0, 1): "123456789", (4, 4): "26"}))
        self.assertEqual(sorted(os.listdir(game.dir)), ["check.csv", "game.csv", "game.out", "numpl.exe"])

    def test_reader_tolerance_and_refused_files(self):
        game = self.start_game()
        level1 = puzzles.LEVEL1
        rows = [level1[r * 9:r * 9 + 9] for r in range(9)]
        # Row 0 holds the player's 1 and 5; the other rows are the givens in
        # many spellings. Bare LF on some lines, CR LF on others.
        commented = "\n".join([
            "Level 1 sample",
            "",
            "/ digit rows first",
            "+1,2,0,+5,6,3,0,0,8,",
            "0 0 0 2 1 0 5 0 0",
            "_,_,_,0,8,9,1,0,6,   / third row",
            rows[3],
            "2-6-37---",
            "5 0 0 0 0 8 0 0 3 //",
            "1234567890",
            ",".join(rows[6]),
            rows[7].replace("0", "_"),
            "+0" + rows[8][1:],
            "",
            "/ memos",
            "#16,,,,,,,,,\r",
            "#",
            "#,,,,,,,,,",
            "#,,,,,,,,,",
            "#,,,,48,,,,,",
            "#,,,,,,,,,",
            "#,,,,,,,,,",
            "#,,,,,,,,,",
            "#,,,,,,,,7,",
            "#,,,,,,,,9,   (past the ninth memo row)",
            "",
        ])
        self.write(game, "commented.txt", commented)
        game.choose_file(IDM_LOAD, "commented.txt")
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル1]")
        self.assertEqual(game.status(1), "commented.txt")
        self.assertEqual(game.status(2), "Level1の問題です")
        self.assertEqual(game.cell_ink(0, 0), "black")
        self.assertEqual(game.cell_ink(0, 3), "black")
        self.assertEqual(game.cell_ink(0, 1), "blue")
        player = "1005" + "0" * 77
        self.assertEqual(self.saved(game), puzzles.puzzle_file(
            level1, player, {(0, 0): "16", (4, 4): "48", (8, 8): "7"}))

        # No memo rows: the game starts, the player's digits keep the memo the
        # cell had, every other memo goes.
        self.write(game, "nomemo.csv", "\r\n".join(puzzles.puzzle_file(
            puzzles.LEVEL3, "6" + "0" * 80).split("\r\n")[:9]) + "\r\n")
        game.choose_file(IDM_LOAD, "nomemo.csv")
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.status(1), "nomemo.csv")
        self.assertEqual(self.saved(game), puzzles.puzzle_file(puzzles.LEVEL3, "6" + "0" * 80, {(0, 0): "16"}))

        # Several solutions: refused, Edit mode, yet digits and memos are in.
        several = puzzles.puzzle_file(puzzles.MULTIPLE, memos={(5, 5): "34"})
        self.write(game, "several.csv", several)
        dialog = game.file_dialog(IDM_LOAD)
        game.submit_file(dialog, "several.csv")
        self.answer_ok(game, SEVERAL_SOLUTIONS)
        self.assertEqual(game.status(0), "[Edit]")
        self.assertEqual(game.status(1), "several.csv")
        self.assertEqual(self.saved(game), several)

        # Eight digit rows: refused as a whole, the grid keeps the digit typed
        # before; the mode and pane 1 stay.
        game.type_in_cell(8, 8, "9", "ret")
        before = self.saved(game)
        self.assertNotEqual(before, several)
        self.write(game, "eight.csv", "\r\n".join(EMPTY_FILE.replace("0", "1").split("\r\n")[:8]) + "\r\n")
        dialog = game.file_dialog(IDM_LOAD)
        game.submit_file(dialog, "eight.csv")
        self.answer_ok(game, BAD_FORMAT)
        self.assertEqual(game.status(0), "[Edit]")
        self.assertEqual(game.status(1), "several.csv")
        self.assertEqual(game.cell_ink(8, 8), "blue")
        self.assertEqual(self.saved(game), before)

    def test_new_game_under_a_refused_load_keeps_none_of_the_file(self):
        game = self.start_game()
        memos = {(r, c): "77" for r in range(9) for c in range(9)}
        self.write(game, "several.csv", puzzles.puzzle_file(puzzles.MULTIPLE, memos=memos))
        dialog = game.file_dialog(IDM_LOAD)
        game.submit_file(dialog, "several.csv")
        box = self.expect_box(game, SEVERAL_SOLUTIONS)
        # The notice has no owner: New runs while it is up.
        game.command(IDM_NEW)
        self.assertEqual(game.status(1), "New game")
        game.answer(box, IDOK)
        game.wait_gone(box.hwnd)
        game.idle()
        self.assertNoBox(game)
        self.assertTrue(game.status(0).startswith("[Game:"))
        self.assertEqual(game.status(1), "New game")
        lines = self.saved(game).split("\r\n")
        self.assertEqual(lines[9:18], ["#,,,,,,,,,"] * 9)
        self.assertNotEqual(lines[:9], puzzles.puzzle_file(puzzles.MULTIPLE).split("\r\n")[:9])

    @unittest.skipUnless(os.path.exists("/proc/self/mem"), "needs a file whose read fails")
    def test_file_that_cannot_be_read_or_written(self):
        game = self.start_game()
        self.write(game, "level3.csv", puzzles.puzzle_file(puzzles.LEVEL3))
        game.choose_file(IDM_LOAD, "level3.csv")
        self.assertEqual(game.status(0), "[Game:レベル3]")
        game.type_in_cell(0, 0, "6", "ret")
        before = self.saved(game)

        # The open dialog sees a file, but reading it fails at once.
        os.symlink("/proc/self/mem", os.path.join(game.dir, "unreadable.csv"))
        dialog = game.file_dialog(IDM_LOAD)
        game.submit_file(dialog, "unreadable.csv")
        self.answer_ok(game, CANNOT_READ)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        self.assertEqual(game.status(1), "level3.csv")
        self.assertEqual(self.saved(game), before)

        # A folder that does not exist: the dialog passes the name on.
        dialog = game.file_dialog(IDM_SAVE)
        game.submit_file(dialog, "missing\\game.csv")
        self.answer_ok(game, CANNOT_SAVE)
        self.assertFalse(os.path.exists(os.path.join(game.dir, "missing")))
        self.assertEqual(game.status(1), "level3.csv")

    def mount_small_disk(self):
        """A folder on a tmpfs of 64 KiB of its own, unmounted after the game
        has ended; the test skips where mounting is not allowed."""
        if os.geteuid() != 0:
            self.skipTest("mounting a tmpfs needs root")
        folder = tempfile.mkdtemp(prefix="numpl-full-")
        self.addCleanup(os.rmdir, folder)
        mount = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0755", "numpl-full", folder],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if mount.returncode != 0:
            self.skipTest("mounting a tmpfs is not allowed here: %s" % mount.stdout.decode(errors="replace").strip())
        self.addCleanup(subprocess.run, ["umount", folder], check=True)
        return folder

    def test_save_on_a_full_disk_keeps_the_old_file(self):
        folder = self.mount_small_disk()
        good = os.path.join(folder, "good.csv")
        with open(good, "wb") as f:
            f.write(puzzles.puzzle_file(puzzles.LEVEL3).encode("ascii"))
        with open(good, "rb") as f:
            old = f.read()
        # Every block of the disk taken, down to the last.
        with open(os.path.join(folder, "filler"), "wb", buffering=0) as f:
            for chunk in (4096, 1):
                try:
                    while True:
                        f.write(b"x" * chunk)
                except OSError as e:
                    self.assertEqual(e.errno, errno.ENOSPC)
        windows_path = "Z:" + good.replace("/", "\\")

        game = self.start_game()
        game.choose_file(IDM_LOAD, windows_path)
        self.assertEqual(game.status(0), "[Game:レベル3]")
        game.type_in_cell(0, 0, "6", "ret")
        dialog = game.file_dialog(IDM_SAVE)
        game.submit_file(dialog, windows_path)
        game.answer(game.wait_box(), IDYES)  # the dialog's question before a file is replaced
        game.wait_gone(dialog)
        game.idle()
        self.answer_ok(game, CANNOT_SAVE)
        with open(good, "rb") as f:
            self.assertEqual(f.read(), old)
        self.assertEqual(sorted(os.listdir(folder)), ["filler", "good.csv"])

        # With room again the same save goes through, and leaves nothing else.
        os.remove(os.path.join(folder, "filler"))
        dialog = game.file_dialog(IDM_SAVE)
        game.submit_file(dialog, windows_path)
        game.answer(game.wait_box(), IDYES)
        game.wait_gone(dialog)
        game.idle()
        self.assertNoBox(game)
        with open(good, "rb") as f:
            self.assertEqual(f.read().decode("ascii"), puzzles.puzzle_file(puzzles.LEVEL3, "6" + "0" * 80))
        self.assertEqual(os.listdir(folder), ["good.csv"])

    def test_proposed_names_follow_the_level(self):
        game = self.start_game()
        dialog = game.file_dialog(IDM_SAVE)
        self.assertEqual(game.file_name(dialog), "L00-01.csv")
        game.dialog_command(dialog, IDCANCEL)
        game.wait_gone(dialog)

        self.compose(game, LEVEL10)
        game.command(IDM_MODE)
        self.assertEqual(game.status(0), "[Game:レベル10]")
        self.assertEqual(game.status(2), "Level10の問題です")
        dialog = game.file_dialog(IDM_SAVE)
        self.assertEqual(game.file_name(dialog), "L10-01.csv")
        game.dialog_command(dialog, IDCANCEL)
        game.wait_gone(dialog)
        self.assertNoBox(game)
        self.assertEqual(sorted(glob.glob(os.path.join(game.dir, "*.csv"))), [])

    def test_sample_puzzles_start_at_the_level_of_their_name(self):
        # The samples beside the game and the puzzle book in the folder puzzles.
        here = os.path.dirname(rig().exe)
        pattern = "L[0-9][0-9]-[0-9][0-9].csv"
        samples = sorted(glob.glob(os.path.join(here, pattern))) + sorted(
            glob.glob(os.path.join(here, "puzzles", pattern)))
        if not samples:
            self.skipTest("no sample puzzles beside the game")
        game = self.start_game()
        for path in samples:
            copy = os.path.join(game.dir, os.path.relpath(path, here))
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            shutil.copy(path, copy)
        last = ""
        for path in samples:
            name = os.path.basename(path)
            level = int(re.match(r"L(\d\d)-", name).group(1))
            with self.subTest(name=name):
                dialog = game.file_dialog(IDM_LOAD)
                # The dialog offers the file chosen last.
                self.assertTrue(game.file_name(dialog).endswith(last))
                if os.path.dirname(path) == here:
                    # A bare name is looked up in the folder the dialog starts in.
                    game.submit_file(dialog, name)
                else:
                    game.submit_file(dialog, "Z:" + os.path.join(game.dir, "puzzles", name).replace("/", "\\"))
                game.wait_gone(dialog)
                game.idle()
                self.assertNoBox(game)
                self.assertEqual(game.status(0), "[Game:レベル%d]" % level)
                self.assertEqual(game.status(1), name)
                self.assertEqual(game.status(2), "Level%dの問題です" % level)
            last = name
        game.shutdown()

        # With DataDir set, the dialog starts in that folder, which is not
        # the one the game runs in.
        game = self.start_game("[system]\r\nDataDir=puzzles\r\n")
        os.mkdir(os.path.join(game.dir, "puzzles"))
        shutil.copy(samples[0], os.path.join(game.dir, "puzzles"))
        name = os.path.basename(samples[0])
        game.choose_file(IDM_LOAD, name)
        self.assertNoBox(game)
        self.assertEqual(game.status(1), name)
        self.assertEqual(game.status(0), "[Game:レベル%d]" % int(name[1:3]))


if __name__ == "__main__":
    unittest.main()
