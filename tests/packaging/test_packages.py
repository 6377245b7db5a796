"""The packages for Windows users under Wine: the silent installer, the
installed game, installing again, the silent uninstaller, a chosen folder, one
named with letters outside Shift-JIS, a user whose name has such letters, the
zip and the VERSIONINFO of the shipped programs.

Run by scripts/test-packages.sh in a Wine prefix of its own, made fresh for
each run, so that the registry and the user's folders hold nothing of an
earlier installation; the user José has a second prefix inside that one's
folder, made once per run.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import IDCANCEL, IDM_LOAD, IDM_SAVE, TITLE, Game, Rig, rig  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UNINSTALL_KEY = r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\numpl"
APP_KEY = r"HKEY_CURRENT_USER\Software\Classes\Applications\numpl.exe"
PUBLISHER = "numpl project"
COPYRIGHT = "(C) 2026 numpl project"


def project_version():
    with open(os.path.join(rig().build_dir, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.split("=", 1)[1].strip()
    raise RuntimeError("CMAKE_PROJECT_VERSION not in the build tree's cache")


VERSION = project_version()
NAME = "numpl-" + VERSION


def shipped_files():
    """Paths inside the program folder of everything a package ships."""
    names = ["numpl.exe", "numpl-cli.exe", "LICENSE.txt", "readme.txt"]
    names += [os.path.basename(p) for p in glob.glob(os.path.join(ROOT, "samples", "*.csv"))]
    names += ["puzzles/" + os.path.basename(p) for p in glob.glob(os.path.join(ROOT, "puzzles", "*.csv"))]
    if has_book():
        names.append("puzzles/book.html")
    return set(names)


def has_book():
    """The puzzle book's page to print ships with the puzzles it shows."""
    return bool(glob.glob(os.path.join(ROOT, "puzzles", "*.csv"))) and \
        os.path.exists(os.path.join(ROOT, "puzzles", "book.html"))


def folder_files(folder):
    out = set()
    for base, _, names in os.walk(folder):
        for name in names:
            out.add(os.path.relpath(os.path.join(base, name), folder).replace(os.sep, "/"))
    return out


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def unix_path(windows_path):
    """The file of the prefix behind a C:\\ path."""
    drive, rest = windows_path.split(":", 1)
    assert drive.upper() == "C"
    return os.path.join(rig().env["WINEPREFIX"], "drive_c", *[p for p in rest.split("\\") if p])


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine(*args, timeout=120):
    return subprocess.run(["wine"] + list(args), env=rig().env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=timeout).returncode


def _reg_string(text):
    return re.sub(r"\\(.)", r"\1", text)


def registry(key):
    """{subkey: {value name ('' the default): value}} below and at key, as
    regedit exports it; strings as str, DWORDs as int. {} when key is missing."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "export.reg")
        wine("regedit", "/E", windows_path(out), key)
        if not os.path.exists(out):
            return {}
        with open(out, "rb") as f:
            text = f.read().decode("utf-16")
    keys, current = {}, None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            current = keys.setdefault(line[1:-1][len(key):].lstrip("\\"), {})
            continue
        m = re.match(r'^(@|"((?:[^"\\]|\\.)*)")=(.*)$', line)
        if not m or current is None:
            continue
        name = "" if m.group(1) == "@" else _reg_string(m.group(2))
        data = m.group(3)
        if data.startswith("dword:"):
            current[name] = int(data[6:], 16)
        else:
            current[name] = _reg_string(data[1:-1])
    return keys


def wait_until(predicate, timeout=30.0):
    end = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > end:
            return False
        time.sleep(0.2)
    return True


class PackageTestCase(unittest.TestCase):

    def setUp(self):
        self.env = rig().env
        self.setup_exe = os.path.join(rig().build_dir, NAME + "-setup.exe")
        self.zip = os.path.join(rig().build_dir, NAME + "-win32.zip")
        self.user = subprocess.run(["id", "-un"], capture_output=True, text=True, check=True).stdout.strip()
        self.appdata = os.path.join(self.env["WINEPREFIX"], "drive_c", "users", self.user, "AppData")
        self.default_dir = os.path.join(self.appdata, "Local", "Programs", "numpl")
        self.shortcut = os.path.join(self.appdata, "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                     TITLE + ".lnk")
        self.book_shortcut = os.path.join(os.path.dirname(self.shortcut), TITLE + " パズル集 (印刷用).lnk")

    def run_game(self, exe):
        game = Game(exe=exe)
        self.addCleanup(game.shutdown)
        return game

    def install(self, folder=None):
        """A silent install; with folder, into that folder (a Windows path).
        /D= takes the rest of the command line as it is, unquoted, which
        only a shell passes on; the registry tells when the installer is done."""
        if folder is None:
            self.assertEqual(wine(self.setup_exe, "/S"), 0)
            return
        self.assertEqual(wine("cmd", "/c", "%s /S /D=%s" % (windows_path(self.setup_exe), folder)), 0)
        # The value the installer writes last.
        self.assertTrue(wait_until(lambda: registry(APP_KEY).get("SupportedTypes") == {".csv": ""}))

    def uninstall(self):
        """The quiet uninstall the installed-programs list offers. The
        uninstaller runs a copy of itself and returns at once: wait for the
        copy to remove the key, the last thing it does."""
        command = registry(UNINSTALL_KEY)[""]["QuietUninstallString"]
        m = re.match(r'^"([^"]+)" (.*)$', command)
        self.assertIsNotNone(m, command)
        self.assertEqual(wine(m.group(1), *m.group(2).split()), 0)
        self.assertTrue(wait_until(lambda: not registry(UNINSTALL_KEY)), "uninstaller did not end")


class InstallerTest(PackageTestCase):

    def test_silent_install_game_install_again_and_uninstall(self):
        self.assertEqual(registry(UNINSTALL_KEY), {})
        self.install()
        folder = self.default_dir
        windows_folder = "C:\\users\\%s\\AppData\\Local\\Programs\\numpl" % self.user
        self.assertEqual(folder_files(folder), shipped_files() | {"uninstall.exe"})
        self.assertIn((windows_folder + "\\numpl.exe").encode("cp932"), read_bytes(self.shortcut))
        if has_book():
            self.assertIn((windows_folder + "\\puzzles\\book.html").encode("cp932"), read_bytes(self.book_shortcut))
        else:
            self.assertFalse(os.path.exists(self.book_shortcut))

        exe = windows_folder + "\\numpl.exe"
        uninstall = registry(UNINSTALL_KEY)[""]
        size = uninstall.pop("EstimatedSize")
        self.assertEqual(uninstall, {
            "DisplayName": TITLE,
            "DisplayVersion": VERSION,
            "Publisher": PUBLISHER,
            "DisplayIcon": exe + ",0",
            "UninstallString": '"%s\\uninstall.exe"' % windows_folder,
            "QuietUninstallString": '"%s\\uninstall.exe" /S' % windows_folder,
            "InstallLocation": windows_folder,
            "NoModify": 1,
            "NoRepair": 1,
        })
        # Kilobytes of the installed files, each file counted in whole kilobytes.
        sizes = [os.path.getsize(os.path.join(folder, f)) for f in shipped_files()]
        self.assertLessEqual(sum(sizes) // 1024, size)
        self.assertLessEqual(size, sum(-(-s // 1024) for s in sizes) + 16, size)
        self.assertEqual(registry(APP_KEY), {
            "": {"FriendlyAppName": TITLE},
            "shell": {},
            "shell\\open": {},
            "shell\\open\\command": {"": '"%s" "%%1"' % exe},
            "SupportedTypes": {".csv": ""},
        })

        # The installed game runs, writes numpl.ini beside itself and saves a
        # puzzle of the user's there.
        game = self.run_game(os.path.join(folder, "numpl.exe"))
        self.assertEqual(game.title(), TITLE)
        game.choose_file(IDM_SAVE, "mine.csv")
        self.assertEqual(game.close_with_yes(), 0)
        user_files = {"numpl.ini", "mine.csv"}
        self.assertEqual(folder_files(folder), shipped_files() | {"uninstall.exe"} | user_files)
        kept = {name: read_bytes(os.path.join(folder, name)) for name in user_files}

        # Installing again replaces the program files and leaves the user's.
        os.remove(os.path.join(folder, "readme.txt"))
        self.install()
        self.assertEqual(folder_files(folder), shipped_files() | {"uninstall.exe"} | user_files)
        for name, data in kept.items():
            self.assertEqual(read_bytes(os.path.join(folder, name)), data, name)

        self.uninstall()
        self.assertEqual(folder_files(folder), user_files)
        self.assertFalse(os.path.exists(self.shortcut))
        self.assertFalse(os.path.exists(self.book_shortcut))
        self.assertEqual(registry(APP_KEY), {})
        shutil.rmtree(folder)

    def test_chosen_folder_with_blanks_and_japanese_goes_when_empty(self):
        windows_folder = "C:\\users\\%s\\My Games\\ナンプレ" % self.user
        self.install(windows_folder)
        folder = unix_path(windows_folder)
        self.assertEqual(folder_files(folder), shipped_files() | {"uninstall.exe"})
        self.assertFalse(os.path.exists(self.default_dir))
        self.assertEqual(registry(UNINSTALL_KEY)[""]["InstallLocation"], windows_folder)
        self.assertEqual(registry(APP_KEY)["shell\\open\\command"][""], '"%s\\numpl.exe" "%%1"' % windows_folder)

        self.uninstall()
        self.assertFalse(os.path.exists(folder))
        self.assertFalse(os.path.exists(self.shortcut))
        self.assertFalse(os.path.exists(self.book_shortcut))
        self.assertEqual(registry(APP_KEY), {})


class AnyLettersTest(PackageTestCase):
    """The installed game keeps numpl.ini and the user's puzzles beside
    itself whatever letters its folder's path holds."""

    def setUp(self):
        super().setUp()
        # Started from elsewhere, as from the Start menu or "Open with": a program
        # folder the game lost cannot pass for found in the current one.
        self.elsewhere = tempfile.mkdtemp(prefix="numpl-package-cwd-")
        self.addCleanup(shutil.rmtree, self.elsewhere, True)

    def check_installed_game(self, folder, windows_folder, on_rig=None):
        """The game in folder (windows_folder to itself) opens its dialogs
        there, saves a puzzle there and writes numpl.ini there at close."""
        game = Game(exe=os.path.join(folder, "numpl.exe"), utf8=True, cwd=self.elsewhere, on_rig=on_rig)
        self.addCleanup(game.shutdown)
        self.assertEqual(game.title(), TITLE)
        # Each on its own, so that a wrong folder does not hide what the close writes.
        for command in (IDM_LOAD, IDM_SAVE):
            dialog = game.file_dialog(command)
            with self.subTest(dialog=command):
                self.assertEqual(game.dialog_folder(dialog), windows_folder)
            game.dialog_command(dialog, IDCANCEL)
            game.wait_gone(dialog)
        with self.subTest("save"):
            game.choose_file(IDM_SAVE, "mine.csv")
            self.assertIsNone(game.no_box())
            self.assertTrue(os.path.exists(os.path.join(folder, "mine.csv")))
        game.move(200, 150)
        self.assertEqual(game.close_with_yes(), 0)
        self.assertEqual(game.ini_values(), {"system": {"win_left": "200", "win_top": "150"}})

    def test_chosen_folder_outside_shift_jis(self):
        windows_folder = "C:\\users\\%s\\Jeux\\José 说 🧩" % self.user
        self.install(windows_folder)
        folder = unix_path(windows_folder)
        self.assertEqual(folder_files(folder), shipped_files() | {"uninstall.exe"})
        self.assertEqual(registry(UNINSTALL_KEY)[""]["InstallLocation"], windows_folder)

        self.check_installed_game(folder, windows_folder)
        self.uninstall()
        self.assertEqual(folder_files(folder), {"numpl.ini", "mine.csv"})
        shutil.rmtree(folder)

    def test_default_folder_of_a_user_named_jose(self):
        # A prefix of its own whose user is José: the default folder is below his profile.
        user = "José"
        jose = Rig(WINEPREFIX=rig().env["WINEPREFIX"] + "-" + user, USER=user, LOGNAME=user)
        self.addCleanup(jose.close)
        done = subprocess.run(["wine", self.setup_exe, "/S"], env=jose.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        self.assertEqual(done.returncode, 0)
        folder = os.path.join(jose.env["WINEPREFIX"], "drive_c", "users", user, "AppData", "Local", "Programs",
                              "numpl")
        self.assertEqual(folder_files(folder), shipped_files() | {"uninstall.exe"})
        self.check_installed_game(folder, "C:\\users\\%s\\AppData\\Local\\Programs\\numpl" % user, on_rig=jose)


class ZipTest(PackageTestCase):

    def test_one_folder_with_texts_for_windows_and_a_game_that_reads_its_samples(self):
        tmp = tempfile.mkdtemp(prefix="numpl-zip-")
        self.addCleanup(shutil.rmtree, tmp, True)
        with zipfile.ZipFile(self.zip) as z:
            files = {n[len(NAME) + 1:] for n in z.namelist() if not n.endswith("/")}
            self.assertTrue(all(n.startswith(NAME + "/") for n in z.namelist()), z.namelist())
            z.extractall(tmp)
        self.assertEqual(files, shipped_files())
        folder = os.path.join(tmp, NAME)

        # readme.txt: Shift-JIS, CR LF and nothing else, the text of its source.
        readme = read_bytes(os.path.join(folder, "readme.txt"))
        self.assertEqual((readme.count(b"\n"), readme.count(b"\r")), (readme.count(b"\r\n"),) * 2)
        text = readme.decode("cp932")
        with open(os.path.join(ROOT, "packaging", "readme.txt.in"), encoding="utf-8") as f:
            source = f.read()
        puzzles_line = "  puzzles\\        問題集\n"
        if has_book():
            puzzles_line += "  puzzles\\book.html  印刷用の問題集(解答つき)\n"
        has_puzzles = bool(glob.glob(os.path.join(ROOT, "puzzles", "*.csv")))
        text = text.replace("\r\n", "\n")
        self.assertEqual(puzzles_line in text, has_puzzles)
        self.assertEqual(text.replace(puzzles_line, ""),
                         source.replace("@NUMPL_VERSION@", VERSION).replace("@NUMPL_PUZZLES_LINE@", ""))
        if has_book():
            self.assertEqual(read_bytes(os.path.join(folder, "puzzles", "book.html")),
                             read_bytes(os.path.join(ROOT, "puzzles", "book.html")))
        self.assertEqual(read_bytes(os.path.join(folder, "LICENSE.txt")),
                         read_bytes(os.path.join(ROOT, "LICENSE")).replace(b"\n", b"\r\n"))

        game = self.run_game(os.path.join(folder, "numpl.exe"))
        sample = sorted(n for n in files if re.match(r"L\d\d-\d\d\.csv$", n))[0]
        # A bare name: the Load dialog starts in the program's folder.
        game.choose_file(IDM_LOAD, sample)
        self.assertIsNone(game.no_box())
        self.assertEqual(game.status(0), "[Game:レベル%d]" % int(sample[1:3]))
        self.assertEqual(game.status(1), sample)
        self.assertEqual(game.close_with_yes(), 0)

    def test_readme_examples_of_numpl_cli_run_on_the_shipped_files(self):
        tmp = tempfile.mkdtemp(prefix="numpl-zip-")
        self.addCleanup(shutil.rmtree, tmp, True)
        with zipfile.ZipFile(self.zip) as z:
            z.extractall(tmp)
        folder = os.path.join(tmp, NAME)
        text = read_bytes(os.path.join(folder, "readme.txt")).decode("cp932")
        examples = re.findall(r"^ +(numpl-cli (?:rate|generate|book) .*?)\r?$", text, re.M)
        self.assertTrue(any(e.startswith("numpl-cli book ") for e in examples), examples)
        self.assertTrue(any(e.startswith("numpl-cli rate ") for e in examples), examples)
        # The rate example's form on the first puzzle of each Level of the book too.
        book = sorted(n for n in os.listdir(os.path.join(folder, "puzzles")) if n.endswith("-01.csv")) \
            if os.path.isdir(os.path.join(folder, "puzzles")) else []
        examples += ["numpl-cli rate puzzles\\" + name for name in book]
        for example in examples:
            args = example.split()[1:]
            # As typed in the program's folder.
            done = subprocess.run(["wine", os.path.join(folder, "numpl-cli.exe")] + args, env=self.env, cwd=folder,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
            out = done.stdout.decode("cp932").replace("\r\n", "\n")
            self.assertEqual(done.returncode, 0, "%s: %s" % (example, done.stderr.decode("cp932", "replace")))
            if args[0] == "book":
                # A page of the puzzles asked for, in the file named, nothing on standard output.
                self.assertEqual(out, "", example)
                page = read_bytes(os.path.join(folder, args[args.index("--output") + 1])).decode("utf-8")
                self.assertTrue(page.startswith("<!DOCTYPE html>"), example)
                count = int(args[args.index("--count") + 1]) if "--count" in args else len(
                    [a for a in args if a.endswith(".csv")])
                self.assertEqual(page.count('<div class="grid">'), count * (1 if "--no-solutions" in args else 2),
                                 example)
            elif args[0] == "rate":
                # LEVEL SWEEP NUMS ANSCOUNT SOLUTION81, of the Level of the file's name.
                m = re.match(r"^(\d+) \d+ \d+ 1 [1-9]{81}\n$", out)
                self.assertIsNotNone(m, "%s: %r" % (example, out))
                self.assertEqual(int(m.group(1)), int(re.search(r"L(\d\d)-\d\d\.csv$", args[1]).group(1)), example)
            else:
                count = int(args[args.index("--count") + 1]) if "--count" in args else 1
                level = args[args.index("--level") + 1] if "--level" in args else r"\d+"
                lines = out.splitlines()
                self.assertEqual(len(lines), count, "%s: %r" % (example, out))
                for line in lines:
                    self.assertRegex(line, r"^[0-9]{81} %s 1$" % level, example)


class VersionInfoTest(PackageTestCase):

    def verinfo(self, queries):
        """The driver's answers to verinfo queries, in one run without a game:
        for (exe,) the versions and blocks, for (exe, block, name) a text."""
        lines = ["verinfo %s %s" % (windows_path(q[0]).encode("cp932").hex(), " ".join(q[1:])) for q in queries]
        out = subprocess.run(["wine", rig().driver], input=("\n".join(lines) + "\nquit\n").encode(), env=self.env,
                             capture_output=True, timeout=60).stdout.decode().splitlines()
        answers = {}
        for query, reply in zip(queries, out):
            self.assertTrue(reply.startswith("ok "), "%s: %s" % (query, reply))
            words = reply.strip()[3:].split(" ")
            answers[query] = words if len(query) == 1 else bytes.fromhex(words[0]).decode("cp932")
        self.assertEqual(len(answers), len(queries))
        return answers

    def test_both_programs_read_the_version_in_japanese_and_english(self):
        folder = os.path.join(rig().build_dir, "package", NAME)
        expected = {}
        for exe, ja, en in (("numpl.exe", TITLE, "ZUX Number Place"),
                            ("numpl-cli.exe", TITLE + " 問題の評価と生成", "ZUX Number Place puzzle rater and generator")):
            path = os.path.join(folder, exe)
            expected[(path,)] = [VERSION + ".0", VERSION + ".0", "041103a4,040904e4"]
            for block, description, product in (("041103a4", ja, TITLE), ("040904e4", en, "ZUX Number Place")):
                texts = {"FileVersion": VERSION, "ProductVersion": VERSION, "FileDescription": description,
                         "ProductName": product, "LegalCopyright": COPYRIGHT, "OriginalFilename": exe,
                         "CompanyName": PUBLISHER}
                for name, value in texts.items():
                    expected[(path, block, name)] = value
        self.assertEqual(self.verinfo(list(expected)), expected)


if __name__ == "__main__":
    unittest.main()
