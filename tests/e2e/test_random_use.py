"""Random use: a seeded sequence of presses, keys, commands, dialog and box
answers against the real window.

After every step the game must be running and idle. Every save is read back:
the file must be well formed, in Game mode its givens must be those the game
started with, and loading it and saving again must give the same bytes.

  NUMPL_RANDOM_SEED    the sequence (default 1)
  NUMPL_RANDOM_EVENTS  its length in steps (default 300)
  NUMPL_RANDOM_TRACE   a file to write every step to
  NUMPL_RANDOM_FIGURES set: print what the run did

A failure names the seed and the step and lists the last steps, so that
the run can be repeated; scripts/random-use.sh runs long sequences.
"""

import collections
import os
import random
import re
import tempfile
import time
import unittest

import puzzles
from harness import (DEBUG_TITLE, IDCANCEL, IDM_ABOUT, IDM_CLEAR, IDM_EXIT, IDM_HELP, IDM_HINT, IDM_LOAD, IDM_MODE,
                     IDM_NEW, IDM_RESTART, IDM_SAVE, IDM_SOLVE, IDNO, IDOK, IDYES, OPEN_CAPTION, SAVE_CAPTION, TITLE,
                     CLOSE_QUESTION, CELL, GRID_LEFT, DriverError, Game, GameTestCase)

DEFAULT_SEED = 1
DEFAULT_EVENTS = 300

NEW_QUESTION = "New Gameを開始しますか？"
CLEAR_QUESTION = "本当にデータ消去しますか？"
REFUSALS = ("初期値の数が足りないのでゲームが開始できません", "解答不可能なのでゲームが開始できません",
            "複数解があるのでゲームが開始できません")

# The window stands right of the screen's middle, where the boxes come up:
# a closed box then uncovers nothing of the board, so that it leaves no paint
# behind (a solved board would answer every paint with a new box).
INI = "[system]\nwin_left=600\nwin_top=40\n"

SAVE_NAMES = ("game1.csv", "game2.csv", "game3.dat", "game4")
CHECK_A, CHECK_B = "check-a.csv", "check-b.csv"
# Puzzle files present from the start, for Load.
FIXTURES = {
    "level3.csv": puzzles.puzzle_file(puzzles.LEVEL3),
    "level8.csv": puzzles.puzzle_file(puzzles.LEVEL8, memos={(0, 1): "2", (8, 8): "123456789"}),
    "almost.csv": puzzles.puzzle_file("0" + puzzles.LEVEL1_SOLUTION[1:]),
    "solved.csv": puzzles.puzzle_file(puzzles.LEVEL1, puzzles.LEVEL1_SOLUTION),
    "several.csv": puzzles.puzzle_file(puzzles.MULTIPLE, memos={(5, 5): "34"}),
    "unsolvable.csv": puzzles.puzzle_file(puzzles.NO_SOLUTION),
    "fourteen.csv": puzzles.puzzle_file(puzzles.FOURTEEN),
}

# Most boxes up at once; past it the innermost is always answered first.
MAX_BOXES = 4

KEYS = (["1", "2", "3", "4", "5", "6", "7", "8", "9"] * 3 + ["0", "ret", "ret", "esc", "esc", "bs", "del", "left",
        "right", "up", "down", "home", "end", "tab", "space", "a", "x", "num1", "num5", "num9", "num0"])

COMMANDS = ((IDM_NEW, 3), (IDM_LOAD, 3), (IDM_SAVE, 3), (IDM_MODE, 5), (IDM_RESTART, 2), (IDM_SOLVE, 2),
            (IDM_CLEAR, 2), (IDM_HINT, 2), (IDM_HELP, 1), (IDM_ABOUT, 1), (IDM_EXIT, 1))

DIGIT_FIELD = re.compile(r"\+[1-9]|[0-9]")
MEMO_FIELD = re.compile(r"[0-9]{0,9}")


class Failure(Exception):
    pass


def parse_save(data):
    """81 (digit, given, memo) of a file as Save writes it, or Failure."""
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError:
        raise Failure("saved file is not ASCII: %r" % data[:200])
    lines = text.split("\r\n")
    if len(lines) != 19 or lines[18] != "":
        raise Failure("saved file is not 18 CR LF lines: %r" % text[:400])
    cells = []
    for r in range(9):
        fields = lines[r].split(",")
        if len(fields) != 10 or fields[9] != "" or not all(DIGIT_FIELD.fullmatch(f) for f in fields[:9]):
            raise Failure("digit row %d malformed: %r" % (r, lines[r]))
        cells.extend(fields[:9])
    memos = []
    for r in range(9):
        line = lines[9 + r]
        fields = line[1:].split(",")
        if not line.startswith("#") or len(fields) != 10 or fields[9] != "" or \
                not all(MEMO_FIELD.fullmatch(f) for f in fields[:9]):
            raise Failure("memo row %d malformed: %r" % (r, line))
        memos.extend(fields[:9])
    return [(int(f[-1]), not f.startswith("+") and f != "0", m) for f, m in zip(cells, memos)]


def givens_of(cells):
    return "".join(str(d) if given else "." for d, given, _ in cells)


class RandomUse:
    """One seeded run: the steps, what the game shows, and the checks."""

    def __init__(self, case, seed, events):
        self.case = case
        self.seed = seed
        self.events = events
        self.rng = random.Random(seed)
        self.log = collections.deque(maxlen=15)
        self.step = -1
        self.game = None
        self.starts = 0
        self.figures = collections.Counter()
        trace = os.environ.get("NUMPL_RANDOM_TRACE")
        self.trace = open(trace, "w", encoding="utf-8") if trace else None
        if self.trace:
            case.addCleanup(self.trace.close)

    # ---- the run

    def run(self):
        try:
            self.start()
            checkpoint_at = self.rng.randint(15, 40)
            for self.step in range(self.events):
                self.one_step()
                self.check_alive()
                self.observe()
                if not self.modal():
                    if self.ref is None and self.mode == "Game" or self.step >= checkpoint_at:
                        self.checkpoint()
                        checkpoint_at = self.step + self.rng.randint(15, 40)
            self.step = self.events
            self.finish()
        except Exception as e:  # every failure names the seed and the step
            self.fail(e)

    def fail(self, error):
        shot = ""
        try:
            path = os.path.join(tempfile.gettempdir(), "numpl-random-%d-%d.png" % (self.seed, self.step))
            self.game.screenshot(path)
            shot = "\nscreen: " + path
        except Exception:
            pass
        raise AssertionError("random use, seed %d, step %d of %d: %s\nlast steps:\n  %s%s\n"
                             "repeat with: scripts/random-use.sh %d %d"
                             % (self.seed, self.step, self.events, error, "\n  ".join(self.log), shot,
                                self.seed, self.events)) from None

    def note(self, text):
        self.log.append("%d: %s" % (self.step, text))
        if self.trace:
            self.trace.write(self.log[-1] + "\n")

    def start(self):
        if self.game is not None:
            self.game.shutdown()
        self.game = Game(INI)
        self.case.addCleanup(self.game.shutdown)
        self.game.fix_clock(self.seed * 31 + self.starts)
        self.width = self.game.client()[2]
        self.toolbar = self.game.child_rect(2510)
        self.statusbar = self.game.child_rect(2500)
        self.starts += 1
        for name, text in FIXTURES.items():
            with open(os.path.join(self.game.dir, name), "w", newline="") as f:
                f.write(text)
        self.files = sorted(FIXTURES)
        self.boxes = []  # the game's message boxes, innermost last
        self.box_text = {}
        self.pending_save = None  # name submitted to the save dialog
        self.mode = "Edit"
        self.ref = None  # givens of the running game; None when not known
        self.changed = False
        self.note("start")
        self.observe()

    def finish(self):
        for _ in range(10):
            modal = self.modal()
            if not modal:
                break
            if self.innermost_box_above(modal[0]):
                hwnd = self.boxes[-1]
                self.note("close box %r" % (self.box_text[hwnd][0],))
                self.game.answer(hwnd, IDNO if IDNO in self.box_text[hwnd][1] else IDOK)
            else:
                self.close_modal(modal[0])
            self.observe()
        self.checkpoint()
        self.game.request_close()
        box = self.game.wait_box(5000, CLOSE_QUESTION)
        self.game.answer(box, IDYES)
        self.expect_exit("final close")

    def expect_exit(self, why):
        try:
            code = self.game.wait_exit(10000)
        except DriverError:
            raise Failure("%s: the game did not end (crashed?): %r" % (why, self.game.windows()))
        if code != 0:
            raise Failure("%s: exit code %d" % (why, code))

    # ---- what is up

    def observe(self):
        self.windows = self.game.windows()
        if not self.modal() and not self.game.window_info(self.game.hwnd)[2]:
            # The main window is disabled: a dialog is on its way.
            end = time.monotonic() + 5
            while not self.modal() and time.monotonic() < end:
                time.sleep(0.02)
                self.windows = self.game.windows()
            if not self.modal():
                raise Failure("the main window is disabled with no dialog up")
        up = [w for w in self.windows if w.kind == "box" and w.caption in (TITLE, DEBUG_TITLE)]
        hwnds = {w.hwnd for w in up}
        self.boxes = [h for h in self.boxes if h in hwnds]
        for w in reversed(up):  # topmost first: the newest come last
            if w.hwnd not in self.boxes:
                self.boxes.append(w.hwnd)
                self.box_text[w.hwnd] = (w.text, w.buttons)
        mode = "Game" if self.game.status(0).startswith("[Game") else "Edit"
        if mode == "Edit" or self.changed:
            self.ref = None
        self.changed = False
        self.mode = mode
        self.figures["boxes up %d" % min(len(self.boxes), MAX_BOXES)] += 1

    def innermost_box_above(self, window):
        """A box that came up over a dialog runs the innermost loop: it goes
        first. The newest window is the topmost."""
        return bool(self.boxes) and self.windows.index(window) > 0 and \
            any(w.hwnd == self.boxes[-1] for w in self.windows[:self.windows.index(window)])

    def modal(self):
        """The open or save dialog, its boxes, or the Help or About dialog."""
        return [w for w in self.windows if w.kind != "box" or w.caption in (OPEN_CAPTION, SAVE_CAPTION)]

    def check_alive(self):
        running, code = self.game.alive()
        if not running:
            raise Failure("the game ended with exit code %d" % code)
        self.game.idle()
        if not self.game.window_info(self.game.hwnd)[0]:
            raise Failure("the main window is gone")

    # ---- one step

    def one_step(self):
        modal = self.modal()
        if modal and self.innermost_box_above(modal[0]):
            self.answer_box()
        elif modal:
            self.modal_step(modal)
        elif self.boxes and (len(self.boxes) >= MAX_BOXES or self.rng.random() < 0.4 + 0.15 * len(self.boxes)):
            self.answer_box()
        else:
            self.main_step()

    def answer_box(self):
        hwnd = self.boxes[-1]
        text, buttons = self.box_text[hwnd]
        button = self.rng.choice(buttons)
        if text == CLOSE_QUESTION:
            # Mostly No; Yes ends the game, and a new one starts.
            late = self.step >= self.events * 3 // 4
            button = IDYES if self.rng.random() < (0.3 if late else 0.15) else IDNO
        self.note("answer %r with %d" % (text, button))
        self.figures["box " + text] += 1
        if text == CLOSE_QUESTION and button == IDYES:
            self.game.answer(hwnd, button)
            self.expect_exit("close answered Yes")
            self.figures["restart"] += 1
            self.start()
            return
        self.game.answer(hwnd, button)
        if button == IDYES and text in (NEW_QUESTION, CLEAR_QUESTION):
            self.changed = True

    def main_step(self):
        # Closing the window is likelier while a box is up.
        kind = self.rng.choices(("board", "rboard", "elsewhere", "keys", "command", "close"),
                                (30, 12, 8, 25, 12, 4 if self.boxes else 1))[0]
        if kind == "keys" and not self.entry_usable():
            kind = "board"
        if kind == "board" or kind == "rboard":
            x, y = self.board_point()
            right = kind == "rboard"
            role = self.game.click(x, y, right)
            self.note("%s %d,%d -> %s" % ("right" if right else "left", x, y, role))
            self.figures["press on " + role] += 1
        elif kind == "elsewhere":
            x, y = self.other_point()
            right = self.rng.random() < 0.3
            role = self.game.click(x, y, right)
            self.note("%s %d,%d -> %s" % ("right" if right else "left", x, y, role))
            self.figures["press on " + role] += 1
        elif kind == "keys":
            keys = []
            for _ in range(self.rng.randint(1, 4)):
                keys.append(self.rng.choice(KEYS))
                if keys[-1] in ("ret", "esc"):
                    break
            focused = self.game.focus_entry()
            self.note("keys %s (focus %d)" % (" ".join(keys), focused))
            self.game.keys(*keys)
            self.figures["keys"] += len(keys)
        elif kind == "command":
            command = self.rng.choices([c for c, _ in COMMANDS], [w for _, w in COMMANDS])[0]
            self.note("command %d" % command)
            self.figures["command %d" % command] += 1
            self.game.command(command)
        else:
            self.note("close box")
            self.figures["close box"] += 1
            self.game.request_close()

    def entry_usable(self):
        entry = self.game.entry()
        return entry.visible and entry.w > 0 and entry.h > 0

    def board_point(self):
        row, col = self.rng.randrange(9), self.rng.randrange(9)
        left, top = GRID_LEFT + CELL * col, self.game.board_top + CELL * row
        zone = self.rng.choices(("value", "memo", "line", "edge"), (50, 30, 12, 8))[0]
        if zone == "value":
            return left + self.rng.randint(1, 39), top + self.rng.randint(16, 39)
        if zone == "memo":
            return left + self.rng.randint(1, 39), top + self.rng.randint(0, 15)
        if zone == "line":
            if self.rng.random() < 0.5:
                return left, top + self.rng.randint(0, 39)
            return left + self.rng.randint(0, 39), top
        # The outer lines and just past them.
        edge = self.rng.choice((GRID_LEFT, GRID_LEFT + 9 * CELL))
        return edge + self.rng.randint(-1, 1), self.game.board_top + self.rng.randint(-2, 9 * CELL + 2)

    def other_point(self):
        width = self.width
        where = self.rng.choice(("toolbar", "toolbar", "status", "outside"))
        if where == "toolbar":
            return self.rng.randint(0, width - 1), self.rng.randint(self.toolbar[1], self.toolbar[3] - 1)
        if where == "status":
            return self.rng.randint(0, width - 1), self.rng.randint(self.statusbar[1], self.statusbar[3] - 1)
        x = self.rng.choice((self.rng.randint(0, GRID_LEFT), self.rng.randint(GRID_LEFT + 9 * CELL, width - 1),
                             self.rng.randint(0, width - 1)))
        y = self.rng.randint(self.toolbar[3], self.statusbar[1] - 1)
        return x, y

    # ---- dialogs

    def modal_step(self, modal):
        top = modal[0]
        if top.kind == "box":
            # The save dialog's question before replacing a file, or the
            # open dialog's complaint.
            button = self.rng.choice(top.buttons)
            self.note("answer %s box %r with %d" % (top.caption, top.text, button))
            self.figures["file dialog box"] += 1
            self.game.answer(top.hwnd, button)
            self.after_file_dialog()
        elif top.kind == "file":
            self.file_step(top)
        else:
            self.dialog_step(top)

    def close_modal(self, window):
        """Ends a dialog without choosing anything."""
        self.note("close %s %s" % (window.kind, window.caption))
        if window.kind == "box":
            self.game.answer(window.hwnd, IDNO if IDNO in window.buttons else IDOK)
            self.after_file_dialog()
        else:
            self.game.dialog_command(window.hwnd, IDOK if window.kind == "dialog" else IDCANCEL)
            self.game.wait_gone(window.hwnd)
            self.pending_save = None

    def dialog_step(self, dialog):
        game = self.game
        self.figures["dialog " + dialog.caption] += 1
        if self.rng.random() < 0.3:
            how = self.rng.choice(("esc", "close box", "cancel"))
            self.note("%s: %s" % (dialog.caption, how))
            if how == "esc":
                game.dialog_key(dialog.hwnd, "esc")
            elif how == "close box":
                game.sysclose(dialog.hwnd)
            else:
                game.dialog_command(dialog.hwnd, IDCANCEL)
            if game.window_info(dialog.hwnd)[:2] != (1, 1):
                raise Failure("%s closed by %s" % (dialog.caption, how))
            return
        self.note("%s: OK" % dialog.caption)
        game.dialog_command(dialog.hwnd, IDOK)
        game.wait_gone(dialog.hwnd)

    def file_step(self, dialog):
        game = self.game
        load = dialog.caption == OPEN_CAPTION
        if self.rng.random() < (0.25 if load else 0.2):
            self.note("%s: cancel" % dialog.caption)
            self.figures["file dialog cancelled"] += 1
            game.dialog_command(dialog.hwnd, IDCANCEL)
            game.wait_gone(dialog.hwnd)
            return
        name = self.rng.choice(self.files if load else SAVE_NAMES)
        self.note("%s: %s" % (dialog.caption, name))
        if load:
            self.figures["load"] += 1
            game.submit_file(dialog.hwnd, name)
            game.wait_gone(dialog.hwnd)
            self.changed = True
        else:
            self.pending_save = name
            game.submit_file(dialog.hwnd, name)
            self.after_file_dialog()

    def after_file_dialog(self):
        """A save is done once its dialog has gone; then it is checked."""
        if self.pending_save is None or any(w.caption == SAVE_CAPTION for w in self.game.windows()):
            return
        name, self.pending_save = self.pending_save, None
        self.figures["save"] += 1
        if name not in self.files:
            self.files = sorted(self.files + [name])
        self.observe()
        self.check_saved(name)
        self.round_trip(name)

    # ---- saves and their checks

    def read(self, name):
        with open(os.path.join(self.game.dir, name), "rb") as f:
            return f.read()

    def save(self, name):
        """Saves under a new name, and checks what was written."""
        path = os.path.join(self.game.dir, name)
        if os.path.exists(path):
            os.remove(path)
        dialog = self.game.file_dialog(IDM_SAVE)
        self.game.submit_file(dialog, name)
        self.game.wait_gone(dialog)
        self.game.idle()
        if not os.path.exists(path):
            raise Failure("Save wrote no %s" % name)
        return self.check_saved(name)

    def check_saved(self, name):
        cells = parse_save(self.read(name))
        if self.mode == "Game":
            givens = givens_of(cells)
            if self.ref is None:
                self.ref = givens
            elif givens != self.ref:
                diff = [i for i in range(81) if givens[i] != self.ref[i]]
                raise Failure("givens changed in Game mode at %s: %s" % (
                    name, ", ".join("r%dc%d %s->%s" % (i // 9, i % 9, self.ref[i], givens[i]) for i in diff)))
        return cells

    def checkpoint(self):
        self.note("checkpoint")
        self.figures["checkpoint"] += 1
        self.save(CHECK_A)
        self.round_trip(CHECK_A)

    def round_trip(self, name):
        """Loads a file just saved and saves it again: the bytes must not change."""
        game = self.game
        before = self.read(name)
        self.note("round trip %s" % name)
        self.figures["round trip"] += 1
        game.choose_file(IDM_LOAD, name)
        # A refused start shows its notice before the memos are read.
        self.observe()
        while self.boxes and self.box_text[self.boxes[-1]][0] in REFUSALS:
            game.answer(self.boxes[-1], IDOK)
            self.observe()
        if self.modal():
            raise Failure("a dialog stayed up after loading %s: %r" % (name, self.modal()))
        self.ref = givens_of(parse_save(before)) if self.mode == "Game" else None
        self.save(CHECK_B)
        after = self.read(CHECK_B)
        if after != before:
            raise Failure("%s does not load back as saved:\n%s\nsaved again:\n%s" % (
                name, before.decode("ascii", "replace"), after.decode("ascii", "replace")))
        self.check_alive()
        self.observe()


class CloseUnderBoxTest(GameTestCase):
    """The window closed (Exit, then Yes) while a box of an earlier command is
    still up: the earlier command must not go on with the released board.
    Found by the random use: a load whose start was refused read its memos
    into the board after the close."""

    ini = INI

    CASES = (
        ("load refused", IDM_LOAD, "several.csv", REFUSALS[2]),
        ("load refused, too few digits", IDM_LOAD, "fourteen.csv", REFUSALS[0]),
        ("start refused", IDM_MODE, None, REFUSALS[0]),
        ("new game question", IDM_NEW, "level3.csv", NEW_QUESTION),
        ("clear question", IDM_CLEAR, None, CLEAR_QUESTION),
        ("restart question", IDM_RESTART, "level3.csv", "本当にやり直しますか？"),
        ("answer shown", IDM_SOLVE, "level3.csv", "解答を確認してください"),
        ("congratulation", None, "solved.csv", "おめでとう、正解です"),
    )

    def test_close_while_a_box_is_up(self):
        for name, command, puzzle, text in self.CASES:
            with self.subTest(name):
                game = self.start_game()
                for fixture in ("several.csv", "fourteen.csv", "level3.csv", "solved.csv"):
                    with open(os.path.join(game.dir, fixture), "w", newline="") as f:
                        f.write(FIXTURES[fixture])
                if command == IDM_LOAD:
                    game.submit_file(game.file_dialog(IDM_LOAD), puzzle)
                else:
                    if puzzle:
                        game.choose_file(IDM_LOAD, puzzle)
                    if command is not None:
                        game.command(command)
                box = game.wait_box(5000, text)
                game.command(IDM_EXIT)
                game.answer(game.wait_box(5000, CLOSE_QUESTION), IDYES)
                self.assertEqual(game.wait_exit(10000), 0, "closed under %r" % box.text)
                game.shutdown()


def env_int(name, default):
    value = os.environ.get(name, "").strip()
    return int(value, 0) if value else default


class RandomUseTest(GameTestCase):

    def test_random_use(self):
        seed = env_int("NUMPL_RANDOM_SEED", DEFAULT_SEED)
        events = env_int("NUMPL_RANDOM_EVENTS", DEFAULT_EVENTS)
        run = RandomUse(self, seed, events)
        began = time.monotonic()
        run.run()
        if os.environ.get("NUMPL_RANDOM_FIGURES"):
            print("\nseed %d, %d steps in %.1f s" % (seed, events, time.monotonic() - began))
            for key, count in sorted(run.figures.items()):
                print("  %-40s %d" % (key, count))


if __name__ == "__main__":
    unittest.main()
