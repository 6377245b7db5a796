"""Screenshots of numpl.exe under Wine for the README: a new game just
started, a game in progress, the answer shown and the Help dialog; with
--dpi-only NAME, the game in progress alone into NAME (the prefix set to
another DPI). Run by scripts/screenshots.sh; not a test.

The pictures repeat from run to run: New runs on a fixed clock, the game in
progress is a fixed puzzle file, opened from the command line.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import harness
import puzzles
from harness import IDM_HELP, IDM_NEW, IDM_SOLVE, IDOK, windows_path

# The clock minute New is seeded from.
NEW_GAME_MINUTE = 2024
HELP_CAPTION = "Usage ZUXナンバープレイス"

# The game in progress: the player's digits of the solution in these cells,
# and the candidates as memos in those.
PLAYED = [(0, 0), (0, 2), (0, 3), (0, 6), (1, 0), (1, 1), (1, 8), (3, 1), (3, 2), (4, 1), (4, 7)]
MEMOS = [(1, 2), (1, 6), (1, 7), (2, 0), (2, 1), (2, 2), (2, 3), (5, 1), (5, 2)]


def game_file():
    player = ["0"] * 81
    for row, col in PLAYED:
        player[row * 9 + col] = puzzles.LEVEL1_SOLUTION[row * 9 + col]
    grid = [g if g != "0" else p for g, p in zip(puzzles.LEVEL1, player)]
    memos = {cell: puzzles.candidates(grid, *cell) for cell in MEMOS}
    return puzzles.puzzle_file(puzzles.LEVEL1, "".join(player), memos)


class Camera:
    """Cuts windows out of pictures of the whole X screen."""

    def __init__(self, folder, work):
        self.folder = folder
        self.work = work

    def screen(self, game):
        path = os.path.join(self.work, "screen.png")
        subprocess.run(["import", "-window", "root", path], env=game.rig.env, check=True)
        return path

    def cut(self, game, screen, hwnd):
        """The window's outer rectangle: with Wine drawing the frames, that is
        the whole window, caption and frame included."""
        left, top, right, bottom = game.window_rect(hwnd)
        path = os.path.join(self.work, "%d.png" % hwnd)
        subprocess.run(["convert", screen, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                        "+repage", path], check=True)
        return path, (left, top, right, bottom)

    def save(self, game, name, *hwnds):
        """The windows, later ones over earlier ones, on a transparent ground
        the size of the rectangle around them."""
        game.idle()
        screen = self.screen(game)
        cuts = [self.cut(game, screen, hwnd) for hwnd in hwnds]
        left = min(r[0] for _, r in cuts)
        top = min(r[1] for _, r in cuts)
        width = max(r[2] for _, r in cuts) - left
        height = max(r[3] for _, r in cuts) - top
        command = ["convert", "-size", "%dx%d" % (width, height), "xc:none"]
        for path, r in cuts:
            command += [path, "-geometry", "+%d+%d" % (r[0] - left, r[1] - top), "-composite"]
        out = os.path.join(self.folder, name)
        subprocess.run(command + ["-strip", "-define", "png:compression-level=9", out], check=True)
        print(out)


def game_in_progress(work):
    path = os.path.join(work, "L01-01.csv")
    with open(path, "wb") as f:
        f.write(game_file().encode("ascii"))
    return harness.Game(args=[windows_path(path)])


def main():
    folder = os.path.abspath(sys.argv[1])
    dpi_only = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--dpi-only" else None
    os.makedirs(folder, exist_ok=True)
    work = tempfile.mkdtemp(prefix="numpl-shots-")
    camera = Camera(folder, work)
    game = None
    try:
        if dpi_only:
            game = game_in_progress(work)
            camera.save(game, dpi_only, game.hwnd)
            return

        game = harness.Game()
        game.fix_clock(NEW_GAME_MINUTE)
        game.command(IDM_NEW)
        camera.save(game, "new-game.png", game.hwnd)
        game.shutdown()

        game = game_in_progress(work)
        camera.save(game, "game-in-progress.png", game.hwnd)

        # The answer stays on the board while its notice is up; the notice
        # goes beside the window, over its blank right edge.
        game.command(IDM_SOLVE)
        box = game.wait_box()
        left, top, right, bottom = game.window_rect()
        game.move(right - 40, top + 160, box.hwnd)
        camera.save(game, "answer.png", game.hwnd, box.hwnd)
        game.answer(box, IDOK)
        game.wait_gone(box.hwnd)

        game.command(IDM_HELP)
        dialog = game.wait_dialog(HELP_CAPTION)
        camera.save(game, "help.png", dialog)
        game.dialog_command(dialog, IDOK)
        game.wait_gone(dialog)
    finally:
        if game is not None:
            game.shutdown()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
