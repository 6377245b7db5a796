"""numpl.ini files that are odd but possible: no usable section, garbage,
numbers out of range or not decimal, texts longer than their holders, a pass
phrase with blanks around it, and a file that cannot be written at close.
Whatever the file holds, the game starts with the values it can use, closes
with exit code 0 and writes back only the window position, every other byte
as it was. The game's reader is checked against Wine's profile functions."""

import contextlib
import os
import re
import subprocess
import tempfile
import unittest

import harness
import puzzles
from harness import (CLOSE_QUESTION, DEBUG_TITLE, IDCANCEL, IDM_LOAD, IDM_SAVE, IDYES, TITLE, Game,
                     GameTestCase)

DEFAULT_RECT = (50, 50, 470, 550)
PATH_LIMIT = 259  # UTF-16 units of dataDir, the NUL not counted
SIZE_LIMIT = 32767  # the window system keeps a window's width and height within 0..32767


class SettingsGame(Game):
    """A game whose numpl.ini is given as text, as raw bytes, or made by a
    function of the game (which knows the game's folder) before the start."""

    def write_ini(self, ini):
        if callable(ini):
            ini(self)
        elif isinstance(ini, bytes):
            with open(self.ini_path, "wb") as f:
                f.write(ini)
        else:
            super().write_ini(ini)

    def ini_bytes(self):
        with open(self.ini_path, "rb") as f:
            return f.read()


def ini_lines(data):
    return [line.strip() for line in re.split(rb"\r\n|\r|\n", data) if line.strip()]


def ini_values(data):
    """{section: {key: value}} of whatever bytes the file holds; values without
    the blanks around them, as a read gives them."""
    values, section = {}, None
    for line in ini_lines(data):
        text = line.decode("cp932", errors="replace")
        if text.startswith("[") and text.endswith("]"):
            section = values.setdefault(text[1:-1], {})
        elif "=" in text and section is not None:
            key, value = text.split("=", 1)
            section.setdefault(key.strip(), value.strip())
    return values


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def cut(text, limit):
    """The longest beginning of text that fits in limit bytes of Shift-JIS
    without half a character."""
    kept, size = "", 0
    for ch in text:
        width = len(ch.encode("cp932"))
        if size + width > limit:
            break
        kept, size = kept + ch, size + width
    return kept


def cut_units(text, limit):
    """The longest beginning of text that fits in limit units of UTF-16
    without half a letter past U+FFFF."""
    kept, size = "", 0
    for ch in text:
        width = len(ch.encode("utf-16-le")) // 2
        if size + width > limit:
            break
        kept, size = kept + ch, size + width
    return kept


def shown(size):
    return max(0, min(size, SIZE_LIMIT))


class SettingsFileTest(GameTestCase):

    def start(self, ini):
        game = SettingsGame(ini)
        self.addCleanup(game.shutdown)
        return game

    @contextlib.contextmanager
    def started(self, ini):
        """A game that is ended when the block is left, also by a failed
        subtest, so that the next case does not find it."""
        game = self.start(ini)
        try:
            yield game
        finally:
            game.shutdown()

    def close(self, game):
        """Close with Yes: no other box on the way, exit code 0."""
        self.assertNoBox(game)
        game.request_close()
        box = game.wait_box(5000, CLOSE_QUESTION)
        game.answer(box, IDYES)
        self.assertEqual(game.wait_exit(10000), 0)

    def assertStartsPlain(self, game, rect=DEFAULT_RECT):
        self.assertEqual(game.title(), TITLE)
        self.assertEqual(game.window_rect(), rect)
        self.assertEqual(game.status(0), "[Edit]")
        self.assertEqual(game.status(2), "")

    def assertWroteBack(self, game, left, top, before):
        """win_left and win_top now hold the position; every other key of the
        file reads as it did before."""
        after = ini_values(game.ini_bytes())
        self.assertEqual((after["system"]["win_left"], after["system"]["win_top"]), (str(left), str(top)))
        expected = ini_values(before)
        expected.setdefault("system", {}).update(win_left=str(left), win_top=str(top))
        self.assertEqual(after, expected)

    def cancel_file_dialog(self, game, command):
        """Opens Load's or Save's dialog and cancels it; answers the name it
        proposed."""
        dialog = game.file_dialog(command)
        proposed = game.file_name(dialog)
        game.dialog_command(dialog, IDCANCEL)
        game.wait_gone(dialog)
        game.idle()
        self.assertNoBox(game)
        return proposed

    def load_level1(self, game):
        with open(os.path.join(game.dir, "level1.csv"), "w", newline="") as f:
            f.write(puzzles.puzzle_file(puzzles.LEVEL1))
        game.choose_file(IDM_LOAD, "level1.csv")
        self.assertNoBox(game)
        self.assertEqual(game.status(0), "[Game:レベル1]")

    # ---- files without a usable value

    def test_files_without_usable_sections_give_every_default(self):
        cases = [
            ("empty", b"", True),
            ("sections without keys", b"[system]\r\n[debug]\r\n[game]\r\n", True),
            ("keys before any section", b"win_left=120\r\nwin_top=130\r\n", True),
            ("no [system], no [debug]",
             b"[game]\r\nReduceNumber=30\r\n[debugging]\r\npassword=" + harness.DEBUG_PASSWORD.encode() + b"\r\n", True),
            ("garbage text",
             "これは設定ではない\r\nwin_left 120\r\n=\r\n[[system]]\r\nwin_left=130\r\n[system\r\nwin_top=140\r\n"
             .encode("cp932"), True),
            # No section to be found in either: every byte stays, the position
            # comes after them.
            ("every byte", bytes(range(256)) * 4, False),
            ("NUL bytes", b"\x00" * 512, False),
        ]
        for name, data, lines_kept in cases:
            with self.subTest(name), self.started(data) as game:
                self.assertStartsPlain(game)
                game.press_cell(2, 3)
                entry = game.entry()
                self.assertEqual((entry.visible, entry.w, entry.h), (True, 31, 36))
                game.keys("esc")
                self.close(game)
                if lines_kept:
                    self.assertWroteBack(game, 50, 50, data)
                    kept = ini_lines(game.ini_bytes())
                    self.assertEqual([line for line in ini_lines(data) if line not in kept], [])
                else:
                    self.assertEqual(game.ini_bytes(), data + b"\r\n[system]\r\nwin_left=50\r\nwin_top=50\r\n")

    # ---- numbers

    def test_window_numbers_out_of_range_or_not_decimal(self):
        cases = [
            ("[system]\nwin_left=-99999\nwin_top=-2147483648\nwin_width=-99999\nwin_height=-5\n", DEFAULT_RECT),
            # Not decimal: read up to the first non-digit; no digit reads 0.
            ("[system]\nwin_left=12abc\nwin_top=abc\nwin_width=   500\nwin_height=+480\n", (12, 0, 512, 480)),
            # Zero-padded past any number's width, yet a decimal number.
            ("[system]\nwin_left=" + "0" * 100 + "120\nwin_top=-" + "0" * 100 + "7\n", (120, 50, 540, 550)),
        ]
        for ini, rect in cases:
            with self.subTest(ini=ini), self.started(ini) as game:
                self.assertStartsPlain(game, rect)
                self.close(game)
                self.assertWroteBack(game, rect[0], rect[1], ini.encode())

        # Past the 32-bit range: the largest number, so the window is as large
        # as the window system lets it be, not the default size.
        ini = "[system]\nwin_width=99999999999999999999\nwin_height=99999999999999999999\n"
        game = self.start(ini)
        self.assertEqual(game.title(), TITLE)
        left, top, right, bottom = game.window_rect()
        self.assertEqual((left, top), (50, 50))
        self.assertGreaterEqual(right - left, 1024)
        self.assertGreaterEqual(bottom - top, 768)
        self.close(game)
        self.assertWroteBack(game, 50, 50, ini.encode())

    def test_font_sizes_out_of_range_or_not_decimal(self):
        # (ini, digit size, memo size); the entry box is (N - 5) x N for a
        # digit and 4M x N for a memo.
        cases = [
            ("[system]\nFontSize_Number=-5\nFontSize_Memo=-7\n", 36, 14),
            ("[system]\nFontSize_Number=0\nFontSize_Memo=0\n", 0, 0),
            ("[system]\nFontSize_Number=100000\nFontSize_Memo=100000\n", 100000, 100000),
            ("[system]\nFontSize_Number=12abc\nFontSize_Memo=  9\n", 12, 9),
        ]
        for ini, number, memo in cases:
            with self.subTest(ini=ini), self.started(ini) as game:
                self.assertStartsPlain(game)
                # Game mode: givens painted with the digit font, memos possible.
                self.load_level1(game)
                if number == 36:
                    self.assertEqual(game.cell_ink(0, 1), "blue")
                game.press_cell(0, 0)
                entry = game.entry()
                self.assertEqual((entry.visible, entry.w, entry.h), (True, shown(number - 5), shown(number)))
                game.keys("esc")
                game.press_cell(0, 0, zone="memo")
                entry = game.entry()
                self.assertEqual((entry.visible, entry.w, entry.h), (True, shown(4 * memo), shown(number)))
                game.keys("esc")
                self.close(game)
                self.assertWroteBack(game, 50, 50, ini.encode())

    # ---- texts longer than their holders

    def test_font_face_of_300_characters(self):
        for face in ("F" * 300, "表" * 300, "A" + "ゴ" * 300):
            line = "FontFace=" + face
            with self.subTest(face=face[:3]), self.started("[system]\n" + line + "\n") as game:
                self.assertStartsPlain(game)
                # The face cannot be had; the font mapper's choice still draws.
                game.type_in_cell(2, 3, "5", "ret")
                self.assertEqual(game.cell_ink(2, 3), "blue")
                game.press_cell(4, 4)
                entry = game.entry()
                self.assertEqual((entry.visible, entry.w, entry.h), (True, 31, 36))
                game.keys("esc")
                self.close(game)
                self.assertIn(line.encode("cp932") + b"\r\n", game.ini_bytes())

    def test_data_dir_past_the_path_limit(self):
        def long_ascii(folder):
            return "d" * 400

        def sub_folders(folder):
            return "sub\\" * 80

        def double_byte(folder):
            # 表 ends in a backslash byte in Shift-JIS; the folder is as long in
            # letters as in UTF-16 units.
            return "表" * 300

        def settings(data_dir):
            def write(game):
                game.data_dir = data_dir(windows_path(game.dir) + "\\")
                game.write_ini("[system]\nDataDir=" + game.data_dir + "\n[debug]\npassword=" +
                               harness.DEBUG_PASSWORD + "\n")
            return write

        for data_dir in (long_ascii, sub_folders, double_byte):
            with self.subTest(data_dir.__name__), self.started(settings(data_dir)) as game:
                self.assertEqual(game.title(), DEBUG_TITLE)
                self.assertEqual(game.window_rect(), DEFAULT_RECT)
                folder = windows_path(game.dir) + "\\"
                expected = cut_units(folder + game.data_dir, PATH_LIMIT)
                self.assertEqual(len(expected), PATH_LIMIT)

                # The dialogs open on a folder that cannot exist and can be
                # cancelled; debug mode shows the folder, cut as long as a path may be.
                self.assertEqual(self.cancel_file_dialog(game, IDM_LOAD), "")
                self.assertEqual(game.status(2), "DataDir=" + expected)
                self.assertEqual(self.cancel_file_dialog(game, IDM_SAVE), "L00-01.csv")
                self.assertEqual(game.status(0), "[Edit]")

                # Full names still load and save.
                level1 = puzzles.puzzle_file(puzzles.LEVEL1)
                with open(os.path.join(game.dir, "level1.csv"), "w", newline="") as f:
                    f.write(level1)
                game.choose_file(IDM_LOAD, windows_path(os.path.join(game.dir, "level1.csv")))
                self.assertNoBox(game)
                self.assertEqual(game.status(0), "[Game:レベル1]")
                game.choose_file(IDM_SAVE, windows_path(os.path.join(game.dir, "saved.csv")))
                self.assertNoBox(game)
                with open(os.path.join(game.dir, "saved.csv"), newline="") as f:
                    self.assertEqual(f.read(), level1)

                self.close(game)
                self.assertIn(("DataDir=" + game.data_dir + "\r\n").encode("cp932"), game.ini_bytes())

    # ---- the pass phrase

    def test_pass_phrase_with_blanks_around_or_inside(self):
        # A read gives the value without the blanks around it; that text must
        # equal the pass phrase exactly.
        phrase = harness.DEBUG_PASSWORD
        cases = [
            (phrase + "   ", True),
            ("   " + phrase, True),
            ("\t " + phrase + " \t", True),
            (phrase[:4] + " " + phrase[4:], False),
            (phrase + " x", False),
        ]
        for password, debug in cases:
            ini = "[debug]\npassword=" + password + "\n"
            with self.subTest(password=password), self.started(ini) as game:
                self.assertEqual(game.title(), DEBUG_TITLE if debug else TITLE)
                self.assertEqual(game.window_rect(), DEFAULT_RECT)
                game.move(60, 70)
                self.assertEqual(game.status(2), "win_rect:60,70,420,500" if debug else "")
                game.request_close()
                box = game.wait_box(5000, CLOSE_QUESTION)
                self.assertEqual(box.caption, DEBUG_TITLE if debug else TITLE)
                game.answer(box, IDYES)
                self.assertEqual(game.wait_exit(10000), 0)
                self.assertWroteBack(game, 60, 70, ini.encode())

    # ---- the reader against Wine's own

    def test_reader_reads_as_the_profile_functions(self):
        """The game's reader and writer against GetPrivateProfileStringW of a
        prefix in code page 932 (tests/e2e/settings_oracle.cpp): the files
        above and thousands more read alike, key by key."""
        if os.environ.get("NUMPL_E2E_CODE_PAGE", "932") != "932":
            self.skipTest("the profile functions read Shift-JIS only in code page 932")
        rig = harness.rig()
        oracle = rig._find_file("numpl-settings-oracle.exe")
        with tempfile.TemporaryDirectory() as folder:
            result = subprocess.run(["wine", oracle, windows_path(folder)], env=rig.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, timeout=600)
        output = result.stdout.decode("cp932", errors="replace")
        self.assertEqual(result.returncode, 0, output[-4000:])
        self.assertRegex(output, r"\d+ cases, 0 different")

    # ---- a file that cannot be written

    def test_settings_file_that_cannot_be_written_at_close(self):
        def read_only(game):
            with open(game.ini_path, "wb") as f:
                f.write(b"[system]\r\nwin_left=120\r\n")
            os.chmod(game.ini_path, 0o444)

        with self.started(read_only) as game:
            self.assertStartsPlain(game, (120, 50, 540, 550))
            game.move(200, 150)
            self.close(game)
            # Run as root, the platform may write through the read-only bit;
            # the file holds either what it held or the new position.
            values = ini_values(game.ini_bytes())["system"]
            self.assertIn(values, ({"win_left": "120"}, {"win_left": "200", "win_top": "150"}))

        # A folder in the file's place: the write fails whoever runs it.
        game = self.start(lambda game: os.mkdir(game.ini_path))
        self.assertStartsPlain(game)
        game.move(200, 150)
        self.close(game)
        self.assertTrue(os.path.isdir(game.ini_path))
        self.assertEqual(os.listdir(game.ini_path), [])


if __name__ == "__main__":
    unittest.main()
