"""Checks the install layouts and the Debian package as a packager would,
without root: the validators on the desktop entry and the metainfo, staged
installs of both layouts, and the .deb's files, control fields and lintian.

Usage: check_packaging.py CHECK BUILD_DIR SOURCE_DIR APP_ID VERSION
CHECK is one of: desktop-entry, metainfo, layouts, deb, version.
"""

import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


class Failure(Exception):
    """An expectation that did not hold."""


def expect(condition, message):
    if not condition:
        raise Failure(message)


def run(command, env=None, cwd=None):
    """Runs a command; its output, or a failure naming the command."""
    result = subprocess.run(command, env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, check=False)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} exited with {result.returncode}:\n{result.stdout}")
    return result.stdout


def system_files(app_id):
    """Every file of the /usr layout, relative to the prefix."""
    files = {
        "bin/plenora",
        f"share/applications/{app_id}.desktop",
        f"share/metainfo/{app_id}.metainfo.xml",
        "share/man/man1/plenora.1.gz",
        "share/doc/plenora/changelog.gz",
        "share/doc/plenora/copyright",
    }
    files.update(f"share/icons/hicolor/{n}x{n}/apps/{app_id}.png" for n in ICON_SIZES)
    return files


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    expect(head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def desktop_keys(path):
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key] = value
    return keys


def validate_desktop_entry(path):
    """desktop-file-validate: no errors, no warnings, no hints."""
    output = run(["desktop-file-validate", path])
    expect(output.strip() == "", f"desktop-file-validate {path}:\n{output}")


def validate_metainfo(path):
    output = run(["appstreamcli", "validate", "--no-net", path])
    print(output.strip())
    expect("Validation was successful" in output, f"appstreamcli validate {path}:\n{output}")


def check_system_layout(prefix_dir, app_id):
    """The /usr layout as staged or unpacked under prefix_dir."""
    expect_files(files_under(prefix_dir), system_files(app_id), prefix_dir)
    command = os.path.join(prefix_dir, "bin/plenora")
    expect(os.access(command, os.X_OK), "bin/plenora is not executable")
    dynamic = run(["readelf", "-d", command])
    expect("RPATH" not in dynamic and "RUNPATH" not in dynamic,
           f"bin/plenora carries a run path; the system's Qt must be used:\n{dynamic}")
    entry = os.path.join(prefix_dir, f"share/applications/{app_id}.desktop")
    validate_desktop_entry(entry)
    keys = desktop_keys(entry)
    expect(keys.get("Exec") == "plenora", f"Exec is {keys.get('Exec')!r}, not the installed command")
    expect(keys.get("Icon") == app_id, f"Icon is {keys.get('Icon')!r}, not the application id")
    for size in ICON_SIZES:
        icon = os.path.join(prefix_dir, f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
        expect(png_size(icon) == (size, size), f"{icon} is {png_size(icon)}, not {size} x {size}")
    validate_metainfo(os.path.join(prefix_dir, f"share/metainfo/{app_id}.metainfo.xml"))


def expect_files(found, expected, where):
    missing = sorted(expected - found)
    extra = sorted(found - expected)
    expect(not missing and not extra, f"files under {where}: missing {missing}, unexpected {extra}")


def glibc_needed(path):
    """The newest glibc an ELF file asks the loader for, as (major, minor)."""
    newest = (0, 0)
    for m in re.finditer(r"\bGLIBC_(ABI_DT_RELR|\d+\.\d+)", run(["objdump", "-p", path])):
        # Packed relative relocations are refused by glibc before 2.36.
        version = (2, 36) if m.group(1) == "ABI_DT_RELR" else tuple(int(x) for x in m.group(1).split("."))
        newest = max(newest, version)
    return newest


def check_portable_glibc(folder):
    """The folder starts wherever the Qt it carries starts: the program asks
    for no newer glibc than those libraries and plugins do."""
    carried = [p for p in glob.glob(os.path.join(folder, "lib", "*.so*")) +
               glob.glob(os.path.join(folder, "plugins", "**", "*.so"), recursive=True) if not os.path.islink(p)]
    expect(carried, "the portable folder carries no libraries")
    qt_needs = max(glibc_needed(p) for p in carried)
    program_needs = glibc_needed(os.path.join(folder, "Plenora"))
    expect(program_needs <= qt_needs,
           f"Plenora needs glibc {program_needs[0]}.{program_needs[1]}, newer than the "
           f"{qt_needs[0]}.{qt_needs[1]} of the Qt it carries: the folder would not start where its Qt does")
    print(f"the portable folder needs glibc {qt_needs[0]}.{qt_needs[1]} (Plenora alone "
          f"{program_needs[0]}.{program_needs[1]})")


def check_version(source_dir, version):
    """Every place that states the version states the project's."""
    packaging = os.path.join(source_dir, "packaging")
    with open(os.path.join(packaging, "changelog"), encoding="utf-8") as changelog:
        first = changelog.readline()
    expect(first.startswith(f"plenora ({version})"), f"the changelog's newest entry is {first.strip()!r}")
    with open(os.path.join(packaging, "plenora.1"), encoding="utf-8") as manual:
        header = next((l for l in manual if l.startswith(".TH ")), "")
    expect(f'"Plenora {version}"' in header, f"the manual page's header is {header.strip()!r}")
    metainfo = glob.glob(os.path.join(packaging, "*.metainfo.xml"))
    expect(len(metainfo) == 1, "one metainfo file")
    with open(metainfo[0], encoding="utf-8") as xml:
        releases = re.findall(r'<release version="([^"]+)"', xml.read())
    expect(releases and releases[0] == version, f"the metainfo's newest release is {releases[:1]}")


def check_layouts(build_dir, app_id, work):
    # The portable folder: what a plain install gives.
    portable_root = os.path.join(work, "portable")
    env = dict(os.environ, DESTDIR=portable_root)
    run(["cmake", "--install", build_dir, "--prefix", "/opt/plenora"], env=env)
    folder = os.path.join(portable_root, "opt/plenora")
    expect(files_under(portable_root) == {os.path.join("opt/plenora", f) for f in files_under(folder)},
           "the portable install wrote outside its prefix under DESTDIR")
    found = files_under(folder)
    for name in ["Plenora", "qt.conf", f"{app_id}.desktop", "plenora.png", "plenora.ico",
                 "install-desktop-entry.sh", "plugins/platforms/libqxcb.so",
                 "plugins/imageformats/libqgif.so", "lib/libQt6Core.so.6", "lib/libQt6Gui.so.6",
                 "lib/libQt6Widgets.so.6", "lib/libQt6XcbQpa.so.6"]:
        expect(name in found, f"the portable folder lacks {name}")
    # The Wayland fallback works from the folder too, where the build's Qt has it.
    if glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        for name in ["plugins/platforms/libqwayland-generic.so", "plugins/wayland-shell-integration/libxdg-shell.so",
                     "lib/libQt6WaylandClient.so.6"]:
            expect(name in found, f"the portable folder lacks {name}")
    expect(not any(f.startswith(("bin/", "share/")) for f in found),
           "the portable folder holds parts of the /usr layout")
    # Its Qt comes from the folder, not from the system.
    libraries = run(["ldd", os.path.join(folder, "Plenora")])
    for library in ["libQt6Core.so.6", "libQt6Widgets.so.6"]:
        line = next((l for l in libraries.splitlines() if library in l), "")
        expect(os.path.join(folder, "lib", library) in line, f"Plenora does not load {library} from its folder:\n{line}")
    check_portable_glibc(folder)
    # The menu entry the folder's script writes points into the folder and validates.
    data_home = os.path.join(work, "data")
    run([os.path.join(folder, "install-desktop-entry.sh")], env=dict(os.environ, XDG_DATA_HOME=data_home))
    written = os.path.join(data_home, "applications", f"{app_id}.desktop")
    validate_desktop_entry(written)
    keys = desktop_keys(written)
    expect(keys.get("Exec") == f'"{folder}/Plenora"', f"the menu entry runs {keys.get('Exec')!r}")
    expect(keys.get("Icon") == f"{folder}/plenora.png", f"the menu entry's icon is {keys.get('Icon')!r}")

    # The standard layout, staged.
    system_root = os.path.join(work, "system")
    env = dict(os.environ, DESTDIR=system_root)
    run(["cmake", "--install", build_dir, "--component", "system", "--prefix", "/usr"], env=env)
    expect(files_under(system_root) == {os.path.join("usr", f) for f in files_under(os.path.join(system_root, "usr"))},
           "the system install wrote outside its prefix under DESTDIR")
    check_system_layout(os.path.join(system_root, "usr"), app_id)


def parse_relations(field):
    """'a (>= 1), b | c' -> {'a': '>= 1', 'b': '', 'c': ''}"""
    relations = {}
    for alternative in re.split(r"[,|]", field):
        m = re.fullmatch(r"\s*([a-z0-9.+-]+)(?:\s*\(([^)]*)\))?\s*", alternative)
        expect(m is not None, f"cannot read the relation {alternative!r}")
        relations[m.group(1)] = m.group(2) or ""
    return relations


def check_deb(build_dir, app_id, version, work):
    out = os.path.join(work, "out")
    run(["cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-G", "DEB", "-B", out])
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    expect(len(debs) == 1, f"cpack made {debs}")
    arch = run(["dpkg", "--print-architecture"]).strip()
    expect(debs[0] == f"plenora_{version}_{arch}.deb", f"the package is named {debs[0]}")
    deb = os.path.join(out, debs[0])

    # Control fields.
    fields = {}
    for name in ["Package", "Version", "Architecture", "Maintainer", "Section", "Priority", "Homepage",
                 "Depends", "Recommends", "Description", "Installed-Size"]:
        fields[name] = run(["dpkg-deb", "-f", deb, name]).strip()
    print("control fields:", fields)
    for name, wanted in [("Package", "plenora"), ("Version", version), ("Architecture", arch),
                         ("Section", "education"), ("Priority", "optional"),
                         ("Homepage", "https://kestrova.example.com/")]:
        expect(fields[name] == wanted, f"{name} is {fields[name]!r}, not {wanted!r}")
    expect(re.fullmatch(r".+ <[^@\s]+@[^@\s]+>", fields["Maintainer"]) is not None,
           f"Maintainer {fields['Maintainer']!r} has no address")
    synopsis, _, extended = fields["Description"].partition("\n")
    expect(synopsis and extended.strip(), "the description lacks its synopsis or its long text")
    depends = parse_relations(fields["Depends"])
    # Computed from the linked libraries: each with the version it needs.
    for package in ["libqt6core6", "libqt6gui6", "libqt6widgets6", "libc6", "libstdc++6"]:
        expect(depends.get(package, "").startswith(">="), f"Depends lacks a computed {package}: {fields['Depends']}")
    expect("fonts-liberation2" in depends, f"Depends lacks fonts-liberation2: {fields['Depends']}")
    expect("qt6-wayland" in parse_relations(fields["Recommends"]), f"Recommends is {fields['Recommends']!r}")

    # Files: the /usr layout only, owned by root, with the usual modes.
    listing = run(["dpkg-deb", "-c", deb])
    paths = set()
    for line in listing.splitlines():
        mode, owner, _, _, _, path = line.split(None, 5)
        expect(owner == "root/root", f"{path} is owned by {owner}")
        path = path[2:] if path.startswith("./") else path
        if mode.startswith("d"):
            expect(mode == "drwxr-xr-x", f"{path} has mode {mode}")
            continue
        expect(mode[0] == "-", f"{path} is not a regular file ({mode})")
        wanted = "-rwxr-xr-x" if path == "usr/bin/plenora" else "-rw-r--r--"
        expect(mode == wanted, f"{path} has mode {mode}, not {wanted}")
        paths.add(path)
    expect_files(paths, {os.path.join("usr", f) for f in system_files(app_id)}, "the package")
    expect(not any(re.search(r"\.so(\.|$)", p) for p in paths), "the package bundles a library")

    unpacked = os.path.join(work, "unpacked")
    run(["dpkg-deb", "-x", deb, unpacked])
    check_system_layout(os.path.join(unpacked, "usr"), app_id)
    kind = run(["file", "-b", os.path.join(unpacked, "usr/bin/plenora")])
    expect(", stripped" in kind, f"bin/plenora is not stripped: {kind}")

    # lintian fails on errors; its warnings and notes are shown.
    result = subprocess.run(["lintian", "--fail-on", "error", "--display-info", deb], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, check=False)
    print("lintian:\n" + result.stdout.strip())
    expect(result.returncode == 0 and not re.search(r"^E: ", result.stdout, re.M), "lintian found errors")


def main():
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    check, build_dir, source_dir, app_id, version = sys.argv[1:]
    packaging = os.path.join(source_dir, "packaging")
    work = tempfile.mkdtemp(prefix="plenora-packaging-")
    try:
        if check == "desktop-entry":
            validate_desktop_entry(os.path.join(packaging, f"{app_id}.desktop"))
        elif check == "metainfo":
            validate_metainfo(os.path.join(packaging, f"{app_id}.metainfo.xml"))
        elif check == "layouts":
            check_layouts(build_dir, app_id, work)
        elif check == "deb":
            check_deb(build_dir, app_id, version, work)
        elif check == "version":
            check_version(source_dir, version)
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
