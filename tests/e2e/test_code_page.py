"""The game's texts read right on a system of any language.

Run as every scenario, in the Japanese prefix, and besides in a prefix with an
English locale (code page 1252 for programs that are not Unicode), against the
shipped build and against one whose manifest asks for no code page
(NUMPL_E2E_CODE_PAGE names the code page the prefix must have,
NUMPL_E2E_MANIFEST_CODE_PAGE=0 says the game's manifest asks for none). The driver
reads every text through the W calls, so a text handed to the screen in
Shift-JIS bytes through an ANSI call reads back as the mojibake a user of
such a system would see.
"""

import ast
import os
import re
import unittest

import puzzles
from harness import CLOSE_QUESTION, IDM_ABOUT, IDM_HELP, IDM_LOAD, IDM_MODE, IDNO, IDOK, IDYES, TITLE, GameTestCase

HELP_CAPTION = "Usage ZUXナンバープレイス"
ABOUT_CAPTION = "About ZUXナンバープレイス"
ABOUT_LINES = {
    2010: "ZUX ナンバープレイス Ver 0.13",
    2020: "(C) 2026 numpl project",
    2030: "MIT License",
    2040: "ライセンス: LICENSE.txt",
    2050: "説明: readme.txt",
}


def help_text_of_the_source():
    """The help text as the program's source writes it, CR LF and all."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(root, "ui", "dialogs.cpp"), encoding="utf-8") as f:
        source = f.read()
    body = re.search(r"const char helpText\[\] =(.*?);\n", source, re.S).group(1)
    return "".join(ast.literal_eval(literal) for literal in re.findall(r'"(?:[^"\\]|\\.)*"', body))


class CodePageTest(GameTestCase):

    def test_texts_read_as_exact_japanese(self):
        game = self.start_game()
        # The system's code page, and the game's: 932 where the manifest asks for it
        # and the system lets it (Wine does), else the system's.
        system, own = (int(v) for v in game.call("acp"))
        if os.environ.get("NUMPL_E2E_CODE_PAGE"):
            self.assertEqual(system, int(os.environ["NUMPL_E2E_CODE_PAGE"]), "the prefix's code page")
        self.assertEqual(own, 932 if os.environ.get("NUMPL_E2E_MANIFEST_CODE_PAGE", "1") == "1" else system)
        self.assertEqual(game.title(), TITLE)

        # A refused start: its notice and its status text.
        game.command(IDM_MODE)
        box = self.expect_box(game, "初期値の数が足りないのでゲームが開始できません")
        game.answer(box, IDOK)
        self.assertEqual(game.status(2), "初期数=0")

        # A Load: the three panes.
        with open(os.path.join(game.dir, "level3.csv"), "wb") as f:
            f.write(puzzles.puzzle_file(puzzles.LEVEL3).encode("ascii"))
        game.choose_file(IDM_LOAD, "level3.csv")
        self.assertNoBox(game)
        self.assertEqual([game.status(pane) for pane in range(3)],
                         ["[Game:レベル3]", "level3.csv", "Level3の問題です"])

        game.command(IDM_HELP)
        dialog = game.wait_dialog(HELP_CAPTION)
        self.assertEqual(game.item_text(dialog, 2000), help_text_of_the_source())
        game.dialog_command(dialog, IDOK)
        game.wait_gone(dialog)

        game.command(IDM_ABOUT)
        dialog = game.wait_dialog(ABOUT_CAPTION)
        self.assertEqual({item: game.item_text(dialog, item) for item in ABOUT_LINES}, ABOUT_LINES)
        game.dialog_command(dialog, IDOK)
        game.wait_gone(dialog)

        game.request_close()
        box = self.expect_box(game, CLOSE_QUESTION, buttons=(IDYES, IDNO), icon="question")
        game.answer(box, IDNO)


if __name__ == "__main__":
    unittest.main()
