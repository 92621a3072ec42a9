#!/usr/bin/python3
"""The installer as a Windows user meets it, under Wine, as one story:

1. installed silently in English: the program, the Start-menu entry (its
   description and icon) and the entry among installed programs (name,
   version, publisher, icon, the uninstaller);
2. installed again over that copy by a German user, through its pages: every
   page and the Start-menu entry in German, the user's settings in
   %LOCALAPPDATA%\\Plenora kept to the byte, one copy and one entry after it;
3. the installed program in German reads those settings, saves into
   %LOCALAPPDATA% (nothing beside itself), and reports a settings file it may
   not write in German, Qt's buttons included;
4. uninstalled silently: everything it installed gone, the settings kept.

One start of the program. Usage: installer.py SETUP SHELL_PROBE WINEPREFIX
"""

import glob
import os
import re
import shutil
import stat
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree

from desktop import FIELDS, PANEL_FIELDS, OK, SOURCE, Display, Probe, Program, expect, expect_equal, main, wait_until, \
    wine_environment

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
PUBLISHER = "Kestrova Software Studio"
NSIS_LANGUAGES = "/usr/share/nsis/Contrib/Language files"
SETTINGS = b"; mine, kept\r\n[RelativeWeights]\r\nsun=41.5\r\n"


def desktop_comment(language):
    key = "Comment=" if language == "en" else f"Comment[{language}]="
    with open(os.path.join(SOURCE, "packaging", "com.example.kestrova.Plenora.desktop"), encoding="utf-8") as stream:
        for line in stream:
            if line.startswith(key):
                return line[len(key):].rstrip("\n")
    raise AssertionError(f"no {key} in the desktop entry")


def translation(language, source):
    tree = ElementTree.parse(os.path.join(SOURCE, "translations", f"plenora_{language}.ts"))
    for message in tree.iter("message"):
        if message.findtext("source") == source:
            return message.findtext("translation")
    raise AssertionError(f"no {source!r} in plenora_{language}.ts")


def page_titles(language):
    """The titles NSIS's Modern UI shows on the installer's pages in that language."""
    with open(os.path.join(NSIS_LANGUAGES, f"{language}.nsh"), encoding="utf-8-sig") as stream:
        strings = dict(re.findall(r'\$\{LangFileString\} (\w+) "(.*)"', stream.read()))

    def shown(name):
        return strings[name].replace("$\\r$\\n", "\\n").replace("$(^NameDA)", "Plenora")

    return [shown(name) for name in ("MUI_TEXT_WELCOME_INFO_TITLE", "MUI_TEXT_DIRECTORY_TITLE",
                                     "MUI_TEXT_STARTMENU_TITLE", "MUI_TEXT_FINISH_INFO_TITLE")]


class Machine:
    """The prefix's drive and registry as the installer leaves them."""

    def __init__(self, display, prefix):
        self.display = display
        self.drive = os.path.join(prefix, "drive_c")
        self.install_dir = os.path.join(self.drive, "Program Files", "Plenora")
        self.start_menu = os.path.join(self.drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
        users = [u for u in glob.glob(os.path.join(self.drive, "users", "*", "AppData", "Local"))
                 if "/Public/" not in u]
        expect(len(users) == 1, f"one user's AppData\\Local in the prefix, found {users}")
        self.settings_dir = os.path.join(users[0], "Plenora")
        self.settings = os.path.join(self.settings_dir, "Plenora.ini")
        user = users[0][len(self.drive):].split(os.sep)[2]
        self.settings_windows = f"C:\\users\\{user}\\AppData\\Local\\Plenora\\Plenora.ini"

    def installed_files(self):
        return sorted(os.path.relpath(os.path.join(root, name), self.install_dir)
                      for root, _, files in os.walk(self.install_dir) for name in files)

    def links(self):
        folder = os.path.join(self.start_menu, "Plenora")
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []

    def uninstall_entries(self):
        """{key name: {value name: data}} of every installed program."""
        result = self.display.wine("reg", "query", UNINSTALL_KEY, "/s", timeout=120)
        entries, current = {}, None
        for line in result.stdout.decode("utf-8", errors="replace").splitlines():
            if line.startswith("HKEY_"):
                current = entries.setdefault(line.rsplit("\\", 1)[1], {})
            elif current is not None and line.startswith("    "):
                parts = line.strip().split(None, 2)
                if len(parts) >= 2:
                    current[parts[0]] = parts[2] if len(parts) == 3 else ""
        return entries

    def plenora_entries(self):
        return {name: values for name, values in self.uninstall_entries().items()
                if values.get("DisplayName") == "Plenora"}

    def read_settings(self):
        with open(self.settings, "rb") as stream:
            return stream.read()


def german_locale(work):
    """de_DE.UTF-8 for Wine, built into a private folder: Wine takes the
    user's display language from the C library's locale."""
    folder = os.path.join(work, "locales")
    os.makedirs(folder)
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, "de_DE.UTF-8")], check=False,
                   capture_output=True, timeout=120)
    expect(os.path.isdir(os.path.join(folder, "de_DE.UTF-8")), "localedef made de_DE.UTF-8 (Debian's locales)")
    return {"LOCPATH": folder, "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8", "LANGUAGE": "de"}


def check_entry(machine, probe, version):
    entries = machine.plenora_entries()
    expect_equal(list(entries), ["Plenora"], "the installed programs named Plenora")
    entry = entries["Plenora"]
    exe = "C:\\Program Files\\Plenora\\bin\\Plenora.exe"
    for name, wanted in (("DisplayName", "Plenora"), ("DisplayVersion", version), ("Publisher", PUBLISHER),
                         ("DisplayIcon", exe + ",0"), ("UninstallString", '"C:\\Program Files\\Plenora\\Uninstall.exe"'),
                         ("InstallLocation", "C:\\Program Files\\Plenora")):
        expect_equal(entry.get(name), wanted, f"the installed-programs entry's {name}")
    size = sum(os.path.getsize(os.path.join(machine.install_dir, f)) for f in machine.installed_files()) // 1024
    expect(abs(int(entry.get("EstimatedSize", "0"), 0) - size) <= size // 20 + 1,
           f"the estimated size {entry.get('EstimatedSize')} KB, for {size} KB installed")
    expect(probe.icons(exe) >= 1, "the entry's icon: Plenora.exe holds one")


def check_links(machine, probe, language, uninstall_link):
    expect_equal(machine.links(), sorted(["Plenora.lnk", uninstall_link + ".lnk"]), "the Start-menu entries")
    program = probe.link(os.path.join(machine.start_menu, "Plenora", "Plenora.lnk"))
    exe = "C:\\Program Files\\Plenora\\bin\\Plenora.exe"
    expect_equal(program.get("target"), exe, "the program entry's target")
    expect_equal(program.get("description"), desktop_comment(language), "the program entry's description")
    expect_equal(program.get("icon"), f"{exe}\t0", "the program entry's icon")
    uninstall = probe.link(os.path.join(machine.start_menu, "Plenora", uninstall_link + ".lnk"))
    expect_equal(uninstall.get("target"), "C:\\Program Files\\Plenora\\Uninstall.exe", "the uninstaller's entry")


def install_through_pages(display, probe, setup, env):
    """Runs the installer as a user does, Enter on each page; returns the
    texts each page showed."""
    process = subprocess.Popen(["wine", setup], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pages = []
    try:
        for title in page_titles("German"):
            def showing():
                for window_title, controls in probe.windows():
                    texts = [text for _, text in controls]
                    if title in texts:
                        return [window_title] + texts
                return None

            pages.append(wait_until(showing, f"the page {title!r}"))
            window = wait_until(lambda: display.windows_named("Plenora"), "the installer's window")[0]
            display.xdotool("windowactivate", "--sync", window)
            display.xdotool("key", "Return")
        expect_equal(process.wait(120), 0, "the installer's exit code")
    finally:
        if process.poll() is None:
            process.kill()
    return pages


def scenario(setup, probe_exe, prefix):
    version = re.search(r"Plenora-([0-9.]+)-win64-setup\.exe$", setup).group(1)
    with tempfile.TemporaryDirectory() as work, Display(wine_environment(prefix)) as display:
        german = dict(display.env, **german_locale(work))
        english = display.env
        probe = Probe(display, probe_exe)
        machine = Machine(display, prefix)
        shutil.rmtree(machine.settings_dir, ignore_errors=True)

        # 1. Silently, in English.
        result = display.wine(setup, "/S", env=english)
        expect_equal(result.returncode, 0, "the silent install's exit code")
        fresh = machine.installed_files()
        expect("bin/Plenora.exe" in fresh and "Uninstall.exe" in fresh, f"the installed files: {fresh}")
        check_entry(machine, probe, version)
        check_links(machine, probe, "en", "Uninstall Plenora")
        print("PASS silent_install_in_english")

        # 2. Over it, through the pages, in German; the entry made to look older.
        os.makedirs(machine.settings_dir)
        with open(machine.settings, "wb") as stream:
            stream.write(SETTINGS)
        display.wine("reg", "add", f"{UNINSTALL_KEY}\\Plenora", "/v", "DisplayVersion", "/d", "0.9.0", "/f")
        pages = install_through_pages(display, probe, setup, german)
        english_titles = page_titles("English")
        for page in pages:
            expect(not set(page) & set(english_titles), f"a page in English: {page}")
            expect(not {"Next >", "&Next >", "Cancel", "< &Back", "&Install"} & set(page), f"English buttons: {page}")
        expect_equal(machine.read_settings(), SETTINGS, "the user's settings after the update")
        expect_equal(machine.installed_files(), fresh, "the installed files after the update (one copy)")
        check_entry(machine, probe, version)
        check_links(machine, probe, "de", "Plenora deinstallieren")
        print("PASS german_install_over_the_english_one")

        # 3. The installed program, in German.
        program = Program(display, os.path.join(machine.install_dir, "bin", "Plenora.exe"), env=german)
        try:
            wait_until(lambda: program.field_text(*FIELDS["Moon"]) == "0,0", "the Moon field to answer with 0,0")
            program.key("ctrl+comma")
            sun = wait_until(lambda: program.copied("ctrl+a", "ctrl+c", timeout=3), "the panel's Sun field")
            # Kept with a point in the file, shown with the German decimal sign.
            expect_equal(sun, "41,5", "the Sun's relative weight the update kept")
            program.type("42")
            program.click(*OK)
            wait_until(lambda: machine.read_settings() != SETTINGS, "OK to save into AppData", timeout=30)
            expect(machine.read_settings().startswith(b"; mine, kept\r\n[RelativeWeights]\r\nsun=42\r\n"),
                   f"the saved settings: {machine.read_settings()!r}")
            expect_equal([f for f in machine.installed_files() if f.endswith(".ini")], [],
                         "settings files in Program Files")
            saved = machine.read_settings()

            os.chmod(machine.settings, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
            program.key("ctrl+comma")
            program.click(*PANEL_FIELDS["Mercury"])
            program.click(*OK)
            text = program.report_text()
            # The translation's own ending; the path in an isolate of its own.
            message = translation("de", "Unable to write to %1").replace("%1", f"\u2068{machine.settings_windows}\u2069")
            expect(message in text, f"the report in German ({message!r}): {text!r}")
            expect("Show Details" not in text and "Details" in text, f"Qt's buttons in German: {text!r}")
            program.dismiss_report()
            expect_equal(machine.read_settings(), saved, "the read-only settings' bytes")
            program.quit()
        finally:
            program.kill()
            os.chmod(machine.settings, stat.S_IRUSR | stat.S_IWUSR)
        print("PASS installed_program_in_german")

        # 4. Silently away; the uninstaller copies itself and returns at once.
        display.wine(os.path.join(machine.install_dir, "Uninstall.exe"), "/S", env=german)
        wait_until(lambda: not os.path.exists(machine.install_dir), "the uninstaller to empty Program Files\\Plenora")
        expect_equal(machine.links(), [], "the Start-menu entries after uninstalling")
        expect(not os.path.exists(os.path.join(machine.start_menu, "Plenora")), "the Start-menu folder removed")
        expect_equal(machine.plenora_entries(), {}, "the installed-programs entry after uninstalling")
        expect_equal(machine.read_settings(), saved, "the user's settings after uninstalling")
        print("PASS uninstall_keeps_the_settings")


if __name__ == "__main__":
    main(scenario)
