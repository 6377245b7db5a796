"""End-to-end harness: runs numpl.exe under Wine on a private Xvfb and drives
it through numpl-e2e-driver.exe.

One rig (Xvfb, Wine prefix, a persistent wineserver) serves every test of a
run; each test starts the game from a fresh copy of the exe in a temporary
folder, so that it controls the numpl.ini beside it, and closes it again.

Environment:
  NUMPL_BUILD_DIR  the Windows build tree (holds the game and the driver)
  NUMPL_EXE        the game, when it is not found in the build tree
  WINEPREFIX ...   taken as they are when set (scripts/wine-env.sh sets them)
  NUMPL_E2E_KEEP   when set, each game's folder (numpl.ini, game.out) is kept
  NUMPL_E2E_SCREEN the X screen, WIDTHxHEIGHTxDEPTH (default 1024x768x24)

Pixels are read from the main window itself; where another window (a message
box in the middle of the screen) covers it, they are not the board's.
"""

import atexit
import collections
import fcntl
import glob
import os
import select
import shutil
import subprocess
import tempfile
import time
import unittest

# Command ids of resources/resource.h.
IDM_NEW, IDM_LOAD, IDM_SAVE, IDM_EXIT = 1000, 1010, 1020, 1030
IDM_MODE, IDM_RESTART, IDM_SOLVE, IDM_CLEAR, IDM_HINT = 1100, 1110, 1120, 1130, 1140
IDM_HELP, IDM_ABOUT = 1210, 1220

IDOK, IDCANCEL, IDYES, IDNO = 1, 2, 6, 7
MF_CHECKED = 0x8
TBSTATE_CHECKED, TBSTATE_PRESSED = 1, 2

TITLE = "ZUXナンバープレイス"
OPEN_CAPTION = "Open Sudoku File"
SAVE_CAPTION = "Save Sudoku File"
DEBUG_TITLE = "ZUXナンバープレイス - Debug"
CLOSE_QUESTION = "本当に終了しますか？"

CELL = 40
GRID_LEFT = 20
MEMO_ZONE = 16

BLUE = (0, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

COMMAND_TIMEOUT = 60.0


def _debug_password():
    """The pass phrase the game was built with (the CMake cache variable)."""
    cache = os.path.join(os.environ.get("NUMPL_BUILD_DIR", ""), "CMakeCache.txt")
    try:
        with open(cache, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("NUMPL_DEBUG_PASSWORD:"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    raise RuntimeError("NUMPL_DEBUG_PASSWORD not found in %s" % cache)


DEBUG_PASSWORD = _debug_password()


class DriverError(Exception):
    pass


def _hex(text, codec="cp932"):
    return text.encode(codec).hex().upper() if text else "-"


def _unhex(token, codec="cp932"):
    return "" if token == "-" else bytes.fromhex(token).decode(codec)


def _repo_root():
    return os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def windows_path(path):
    """The path as a Windows program under Wine names it (drive Z: is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def _wait_for(predicate, timeout, step=0.02):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= end:
            return value
        time.sleep(step)


class Rig:
    """Xvfb, the Wine prefix and a persistent wineserver for the whole test run.
    env_changes (e.g. another WINEPREFIX, USER) make a rig of another prefix,
    beside the shared one."""

    def __init__(self, **env_changes):
        self.build_dir = os.path.abspath(os.environ.get("NUMPL_BUILD_DIR", os.path.join(_repo_root(), "build", "win32")))
        self.exe = self._find_exe()
        self.driver = self._find_file("numpl-e2e-driver.exe")
        self.env = dict(os.environ, **env_changes)
        self.env.setdefault("WINEPREFIX", os.path.join(_repo_root(), "build", "e2e-prefix"))
        self.env.setdefault("WINEDEBUG", "-all")
        self.env["LC_ALL"] = self.env.get("LC_ALL") or "ja_JP.UTF-8"
        self.env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
        self.xvfb = None
        self.lock = None
        try:
            self._lock_prefix()
            self._ensure_prefix()
            self._start_xvfb()
            # A server left by an earlier Wine command refuses -p; wait for it to end.
            if subprocess.run(["wineserver", "-p"], env=self.env).returncode != 0:
                subprocess.run(["wineserver", "-w"], env=self.env)
                subprocess.run(["wineserver", "-p"], env=self.env, check=True)
            self._warm()
        except BaseException:
            self.close()
            raise

    def _find_file(self, name):
        hits = sorted(glob.glob(os.path.join(self.build_dir, "**", name), recursive=True))
        if not hits:
            raise unittest.SkipTest("%s not found under %s" % (name, self.build_dir))
        return hits[0]

    def _find_exe(self):
        if os.environ.get("NUMPL_EXE"):
            return os.path.abspath(os.environ["NUMPL_EXE"])
        direct = os.path.join(self.build_dir, "numpl.exe")
        return direct if os.path.exists(direct) else self._find_file("numpl.exe")

    def _lock_prefix(self):
        # One game per prefix at a time: the driver finds the window by class.
        os.makedirs(self.env["WINEPREFIX"], exist_ok=True)
        self.lock = open(os.path.join(self.env["WINEPREFIX"], ".e2e-lock"), "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)

    def _ensure_prefix(self):
        prefix = self.env["WINEPREFIX"]
        if os.path.exists(os.path.join(prefix, "system.reg")):
            return
        env = dict(self.env)
        env.pop("DISPLAY", None)
        subprocess.run(["wineboot", "-i"], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/t", "REG_SZ",
                        "/d", "N", "/f"], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
        os.makedirs(fonts, exist_ok=True)
        shutil.copy("/usr/share/wine/fonts/marlett.ttf", fonts)
        subprocess.run(["wineserver", "-w"], env=env)

    def _warm(self):
        """The first window of a prefix starts its desktop and services; on a
        busy machine, and more so in a new prefix, that takes longer than a
        game's start is given. One small window takes it before any test."""
        # Into a file: the desktop process it starts keeps a pipe open.
        with tempfile.TemporaryFile() as out:
            try:
                subprocess.run(["wine", self.driver], input=b"warm\nquit\n", env=self.env, stdout=out,
                               stderr=subprocess.DEVNULL, timeout=300)
            except subprocess.TimeoutExpired:
                raise RuntimeError("Wine prefix %s: no window within 300 s" % self.env["WINEPREFIX"])
            out.seek(0)
            answer = out.read()
        if not answer.replace(b"\r", b"").startswith(b"ok\n"):
            raise RuntimeError("Wine prefix %s: warm-up failed: %r" % (self.env["WINEPREFIX"], answer))

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", os.environ.get("NUMPL_E2E_SCREEN", "1024x768x24"),
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        data = b""
        end = time.monotonic() + 10
        while not data.endswith(b"\n") and time.monotonic() < end:
            ready, _, _ = select.select([read_end], [], [], 0.5)
            if ready:
                chunk = os.read(read_end, 64)
                if not chunk:
                    break
                data += chunk
        os.close(read_end)
        if not data.strip():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + data.decode().strip()

    def close(self):
        if self.xvfb is not None:
            subprocess.run(["wineserver", "-k"], env=self.env)
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
            self.xvfb = None
        if self.lock is not None:
            self.lock.close()
            self.lock = None


_rig = None


def rig():
    global _rig
    if _rig is None:
        _rig = Rig()
        atexit.register(_rig.close)
    return _rig


Box = collections.namedtuple("Box", "hwnd caption text buttons icon owner")
Entry = collections.namedtuple("Entry", "visible x y w h text")
TopWindow = collections.namedtuple("TopWindow", "hwnd kind caption text buttons")


class Game:
    """One run of numpl.exe from its own folder, with the driver attached.
    With exe, that program runs where it is (an installed or unpacked one)
    and its folder is left as the game leaves it. With folder, the game's
    folder has that name (it may hold folders of its own: "a/b"), inside a
    temporary one. cwd is the game's current folder (default: its own). With
    utf8, texts travel between driver and test as UTF-8, so that letters
    outside Shift-JIS read back as they are. on_rig runs it on another rig
    than the shared one."""

    def __init__(self, ini=None, exe=None, args=(), folder=None, utf8=False, cwd=None, on_rig=None):
        self.rig = on_rig or rig()
        self.codec = "utf-8" if utf8 else "cp932"
        self.work = tempfile.mkdtemp(prefix="numpl-e2e-")
        if exe:
            self.dir = os.path.dirname(os.path.abspath(exe))
        elif folder:
            self.dir = os.path.join(self.work, folder)
            os.makedirs(self.dir)
        else:
            self.dir = self.work
        self.exe = os.path.abspath(exe) if exe else os.path.join(self.dir, "numpl.exe")
        if not exe:
            shutil.copy(self.rig.exe, self.exe)
        if ini is not None:
            self.write_ini(ini)
        self.output = open(os.path.join(self.work, "game.out"), "wb")
        self.process = subprocess.Popen(["wine", self.exe, *args], cwd=cwd or self.dir, env=self.rig.env,
                                        stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT)
        self.driver = subprocess.Popen(["wine", self.rig.driver], cwd=self.dir, env=self.rig.env,
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._buffer = b""
        self.exited = False
        try:
            self.hwnd, self.pid = (int(v) for v in self.call("wait_main", 15000))
            if utf8:
                self.call("texts", "utf8")
            self.board_top = self.toolbar_height() + 20
        except BaseException:
            self.shutdown()
            raise

    # ---- driver protocol

    def _hex(self, text):
        return _hex(text, self.codec)

    def _unhex(self, token):
        return _unhex(token, self.codec)

    def call(self, *args, timeout=COMMAND_TIMEOUT):
        line = " ".join(str(a) for a in args) + "\n"
        self.driver.stdin.write(line.encode())
        self.driver.stdin.flush()
        reply = self._read_line(timeout).decode().strip()
        if reply == "ok":
            return []
        if reply.startswith("ok "):
            return reply[3:].split(" ")
        raise DriverError("%s -> %s" % (line.strip(), reply))

    def _read_line(self, timeout):
        fd = self.driver.stdout.fileno()
        end = time.monotonic() + timeout
        while b"\n" not in self._buffer:
            left = end - time.monotonic()
            if left <= 0:
                raise DriverError("driver timed out")
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    raise DriverError("driver ended")
                self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        return line

    # ---- settings file beside the exe

    @property
    def ini_path(self):
        return os.path.join(self.dir, "numpl.ini")

    def write_ini(self, text):
        with open(os.path.join(self.dir, "numpl.ini"), "wb") as f:
            f.write(text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp932"))

    def read_ini(self):
        if not os.path.exists(self.ini_path):
            return None
        with open(self.ini_path, "rb") as f:
            return f.read().decode("cp932")

    def ini_values(self):
        """{section: {key: value}} of numpl.ini, or None when it is missing."""
        text = self.read_ini()
        if text is None:
            return None
        values, section = {}, None
        for line in text.splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                section = values.setdefault(line[1:-1], {})
            elif "=" in line and section is not None:
                key, value = line.split("=", 1)
                section[key] = value
        return values

    # ---- main window

    def title(self, hwnd="main"):
        return self._unhex(self.call("title", hwnd)[0])

    def client(self):
        """Screen position of the client origin and the client size."""
        return tuple(int(v) for v in self.call("client"))

    def window_rect(self, hwnd="main"):
        return tuple(int(v) for v in self.call("winrect", hwnd))

    def child_rect(self, control_id):
        return tuple(int(v) for v in self.call("childrect", control_id))

    def toolbar_height(self):
        left, top, right, bottom = self.child_rect(2510)
        return bottom - top

    def status(self, pane):
        return self._unhex(self.call("status", pane)[0])

    def command(self, command_id):
        """Posts the command and waits until the game is idle (a box it
        opens stays up)."""
        self.call("cmd", command_id)

    def command_nowait(self, command_id):
        self.call("cmd_nowait", command_id)

    def press(self, x, y):
        self.call("lpress", x, y)

    def rpress(self, x, y):
        self.call("rpress", x, y)

    def idle(self):
        self.call("idle")

    def move(self, x, y, hwnd="main"):
        """Moves the window's outer top-left corner to a screen point."""
        self.call("move", x, y, hwnd)

    def toolbar_state(self, command_id):
        return int(self.call("tbstate", command_id)[0])

    def menu_state(self, command_id):
        return int(self.call("menustate", command_id)[0])

    def menu_checked(self, command_id):
        return bool(self.menu_state(command_id) & MF_CHECKED)

    def toolbar_checked(self, command_id):
        return bool(self.toolbar_state(command_id) & (TBSTATE_CHECKED | TBSTATE_PRESSED))

    def press_button(self, command_id):
        """A click in the middle of a toolbar button, as the user makes it."""
        left, top, right, bottom = (int(v) for v in self.call("button_rect", command_id))
        return self.click((left + right) // 2, (top + bottom) // 2)

    # ---- board geometry

    def cell_point(self, row, col, zone="value"):
        """A client point inside the value zone (offsets 16..39) or the memo
        zone (0..15) of a cell."""
        x = GRID_LEFT + CELL * col + CELL // 2
        y = self.board_top + CELL * row + (28 if zone == "value" else 8)
        return x, y

    def press_cell(self, row, col, zone="value"):
        self.press(*self.cell_point(row, col, zone))

    def rpress_cell(self, row, col):
        self.rpress(*self.cell_point(row, col))

    # ---- entry box

    def entry(self):
        v = self.call("entry")
        return Entry(v[0] == "1", int(v[1]), int(v[2]), int(v[3]), int(v[4]), self._unhex(v[5]))

    def focus_entry(self):
        return self.call("entry_focus")[0] == "1"

    def entry_selection(self, start=None, end=None):
        args = ["entry_sel"] + ([start, end] if start is not None else [])
        return tuple(int(v) for v in self.call(*args))

    def keys(self, *names):
        """Keys into the entry box: '0'-'9', 'num0'-'num9', 'ret', 'esc', 'bs',
        'home', 'end'."""
        self.call("keys", *names)

    def type_in_cell(self, row, col, *names, zone="value"):
        self.press_cell(row, col, zone)
        if not self.focus_entry():
            raise DriverError("entry box did not take the focus")
        self.keys(*names)

    def focus(self):
        return int(self.call("focus")[0])

    def click(self, x, y, right=False):
        """A press at a client point, delivered to the window there (a toolbar
        button, the status bar, the entry box or the board); answers which:
        'main', 'toolbar', 'status' or 'entry'."""
        return self.call("click", x, y, *(["r"] if right else []))[0]

    # ---- message boxes

    def _box(self, values):
        return Box(int(values[0]), self._unhex(values[1]), self._unhex(values[2]),
                   tuple(int(b) for b in values[3].split(",")) if values[3] != "-" else (),
                   values[4], int(values[5]))

    def wait_box(self, timeout_ms=5000, text=None):
        args = ["wait_box", timeout_ms] + ([self._hex(text)] if text else [])
        return self._box(self.call(*args))

    def no_box(self):
        """None when the game is idle without a message box, else the box."""
        try:
            self.call("no_box")
            return None
        except DriverError as e:
            words = str(e).split(" -> err box ", 1)
            if len(words) != 2:
                raise
            return self._box(words[1].split(" "))

    def windows(self):
        """The game's visible dialog windows, topmost first, as TopWindow
        records: kind 'file' (open or save dialog), 'box' or 'dialog'."""
        words = self.call("windows")
        if words == ["-"]:
            return []
        out = []
        for word in words:
            hwnd, kind, caption, text, buttons = word.split(";")
            out.append(TopWindow(int(hwnd), kind, self._unhex(caption), self._unhex(text),
                                 tuple(int(b) for b in buttons.split(".")) if buttons != "-" else ()))
        return out

    def boxes(self):
        v = self.call("boxes")[0]
        return [] if v == "-" else [int(h) for h in v.split(",")]

    def answer(self, box, button):
        self.call("answer", box.hwnd if isinstance(box, Box) else box, button)

    # ---- pixels (client coordinates of the main window)

    def grab(self, x, y, w=1, h=1):
        data = bytes.fromhex(self.call("grab", x, y, w, h)[0])
        return [[tuple(data[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)] for r in range(h)]

    def pixel(self, x, y):
        return self.grab(x, y)[0][0]

    def digit_pixels(self, row, col):
        """The digit text rectangle of a cell (30 x 36) less its right two
        columns, which the thick box lines reach."""
        return self.grab(CELL * col + 30, self.board_top + CELL * row + 3, 28, 36)

    def cell_ink(self, row, col):
        """'blue', 'black' or 'empty': the colour of the digit in a cell, by its
        exact RGB(0,0,255) or RGB(0,0,0) stroke pixels."""
        pixels = [p for line in self.digit_pixels(row, col) for p in line]
        blue = sum(1 for p in pixels if p == BLUE)
        black = sum(1 for p in pixels if p == BLACK)
        if blue >= 20 and blue > black:
            return "blue"
        if black >= 20:
            return "black"
        return "empty"

    def glyph(self, row, col):
        """Set of the dark points of a cell's digit rectangle: compares the
        digit shapes of two cells whatever their colours."""
        rows = self.digit_pixels(row, col)
        return {(x, y) for y, line in enumerate(rows) for x, p in enumerate(line) if sum(p) < 3 * 160}

    def memo_ink(self, row, col):
        """Number of dark pixels in the memo area of a cell (above the digit
        rectangle's reach: offsets 3..15 of the cell, past its left line)."""
        rows = self.grab(CELL * col + 26, self.board_top + CELL * row + 3, 30, 13)
        return sum(1 for line in rows for p in line if sum(p) < 3 * 160)

    # ---- dialogs

    def wait_dialog(self, caption, timeout_ms=10000):
        return int(self.call("wait_dialog", self._hex(caption), timeout_ms)[0])

    def item_text(self, dialog, item_id):
        return self._unhex(self.call("item_text", dialog, item_id)[0])

    def item_selection(self, dialog, item_id):
        """(selection start, end, first visible line) of an edit control."""
        return tuple(int(v) for v in self.call("item_sel", dialog, item_id))

    def dialog_folder(self, dialog):
        """The folder a file dialog shows."""
        return self._unhex(self.call("folder", dialog)[0])

    def file_name(self, dialog, text=None):
        args = ["filename", dialog] + ([self._hex(text)] if text is not None else [])
        return self._unhex(self.call(*args)[0])

    def dialog_command(self, dialog, item_id):
        self.call("dlg_cmd", dialog, item_id)

    def file_dialog(self, command_id):
        """Posts Load or Save and waits for its file dialog."""
        self.command_nowait(command_id)
        return self.wait_dialog(OPEN_CAPTION if command_id == IDM_LOAD else SAVE_CAPTION)

    def submit_file(self, dialog, name):
        """Types the name into the file dialog and presses its default button."""
        self.file_name(dialog, name)
        self.dialog_command(dialog, IDOK)

    def choose_file(self, command_id, name):
        """Load or Save of a name, up to the closed dialog and an idle game."""
        dialog = self.file_dialog(command_id)
        self.submit_file(dialog, name)
        self.wait_gone(dialog)
        self.idle()

    def dialog_key(self, dialog, key):
        self.call("dlg_key", dialog, key)

    def sysclose(self, hwnd):
        self.call("sysclose", hwnd)

    def window_info(self, hwnd):
        """(exists, visible, enabled, owner)."""
        return tuple(int(v) for v in self.call("wininfo", hwnd))

    def ex_style(self, hwnd="main"):
        return int(self.call("exstyle", hwnd)[0])

    def wait_gone(self, hwnd, timeout_ms=5000):
        self.call("wait_gone", hwnd, timeout_ms)

    # ---- closing

    def request_close(self):
        self.call("close")

    def alive(self):
        """(True, None) while the game runs, else (False, exit code)."""
        v = self.call("alive")
        return (True, None) if v[0] == "1" else (False, int(v[1]))

    def drop(self, paths, x=200, y=200):
        """Drops the files (Windows paths) on the window at a client point, as
        the shell does, and waits until the game is idle."""
        self.call("drop", x, y, *(self._hex(p) for p in paths))

    def fix_clock(self, minute):
        """The game's clock stands still at a minute chosen by the caller, so
        that the puzzles of New repeat from run to run."""
        self.call("clock", minute & 0xFFFF)

    def wait_exit(self, timeout_ms=5000):
        code = int(self.call("wait_exit", timeout_ms)[0])
        self.exited = True
        return code

    def close_with_yes(self):
        """The close flow: dismiss what is up, ask to close, answer Yes."""
        for _ in range(20):
            for hwnd in self.boxes():
                try:
                    self.call("answer", hwnd, IDOK, timeout=10)
                except DriverError:
                    pass
            self.request_close()
            try:
                box = self.wait_box(3000, CLOSE_QUESTION)
            except DriverError:
                continue
            self.answer(box, IDYES)
            return self.wait_exit(10000)
        raise DriverError("close flow did not end")

    def shutdown(self):
        """Always ends the game and the driver; used by every test's cleanup."""
        try:
            if not self.exited and self.process.poll() is None and self.driver.poll() is None:
                self.close_with_yes()
        except Exception:
            pass
        for proc in (self.driver, self.process):
            if proc.poll() is None:
                try:
                    if proc is self.driver:
                        proc.stdin.write(b"quit\n")
                        proc.stdin.flush()
                        proc.wait(3)
                except Exception:
                    pass
            if proc.poll() is None:
                proc.kill()
                proc.wait(5)
        if self.driver.stdin:
            self.driver.stdin.close()
        if self.driver.stdout:
            self.driver.stdout.close()
        self.output.close()
        if not os.environ.get("NUMPL_E2E_KEEP"):
            shutil.rmtree(self.work, ignore_errors=True)

    def screenshot(self, path):
        """The whole X screen as a PNG, for looking at a failure."""
        subprocess.run(["import", "-window", "root", path], env=self.rig.env, check=True)


class GameTestCase(unittest.TestCase):
    """Each test starts the game (with self.ini as numpl.ini when set) and
    ends it whatever happens."""

    ini = None

    def start_game(self, ini=None, args=(), folder=None, utf8=False, cwd=None):
        game = Game(ini if ini is not None else self.ini, args=args, folder=folder, utf8=utf8, cwd=cwd)
        self.addCleanup(game.shutdown)
        return game

    # Puzzles are 81 characters, row by row, '0' or '.' for an empty cell.
    def compose(self, game, puzzle):
        """Types the puzzle's digits as givens in Edit mode."""
        for index, ch in enumerate(puzzle):
            if ch not in "0.":
                game.type_in_cell(index // 9, index % 9, ch, "esc")

    def expect_box(self, game, text, buttons=(IDOK,), icon="none", title=TITLE):
        box = game.wait_box()
        self.assertEqual(box.text, text)
        self.assertEqual(box.caption, title)
        self.assertEqual(box.buttons, tuple(sorted(buttons)))
        self.assertEqual(box.icon, icon)
        self.assertEqual(box.owner, 0)
        return box

    def assertNoBox(self, game):
        box = game.no_box()
        self.assertIsNone(box, box and "unexpected box %r" % (box.text,))
