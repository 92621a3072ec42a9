#!/usr/bin/python3
"""Where the program cannot start, it says why in one line, naming what it
looked at, and ends with exit code 1 within a few seconds: no abort, no
core dump, no window system's stack of messages, and no hang on a display
or compositor that takes the connection and never answers. The line is in
the user's language, chosen as for the rest of the program."""

import os
import socket
import subprocess
import sys
import tempfile

NOT_SET = ["DISPLAY is not set", "WAYLAND_DISPLAY is not set"]


def free_display(first=4700):
    """A display number that nothing serves, neither socket nor file."""
    for number in range(first, first + 100):
        path = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(path):
            continue
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(b"\0" + path.encode())
            except OSError:
                return number
    raise RuntimeError("no free display number")


def silent_socket(address):
    """A socket that takes connections and never says a word."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(address)
    listener.listen(16)
    return listener


def cases(runtime):
    refused = free_display()
    silent = free_display(refused + 1)
    x_silent = silent_socket(f"\0/tmp/.X11-unix/X{silent}".encode())
    wayland_silent = silent_socket(os.path.join(runtime, "silent-compositor"))
    quiet_x = f'DISPLAY=":{silent}"'
    # (name, variables, what the line must say)
    table = [
        ("nothing set", {}, ["X11 or Wayland display", *NOT_SET, "QT_QPA_PLATFORM is not set"]),
        ("displays that refuse", {"DISPLAY": f":{refused}", "WAYLAND_DISPLAY": "no-compositor-here"},
         ["X11 or Wayland display", f'DISPLAY=":{refused}" does not answer',
          'WAYLAND_DISPLAY="no-compositor-here" does not answer']),
        ("an X display that takes the connection and never answers", {"DISPLAY": f":{silent}"},
         ["X11 or Wayland display", f"{quiet_x} does not answer"]),
        ("a compositor that takes the connection and never answers", {"WAYLAND_DISPLAY": "silent-compositor"},
         ["X11 or Wayland display", 'WAYLAND_DISPLAY="silent-compositor" does not answer']),
        ("a silent compositor, then a silent X display",
         {"WAYLAND_DISPLAY": "silent-compositor", "DISPLAY": f":{silent}"},
         ["X11 or Wayland display", f"{quiet_x} does not answer",
          'WAYLAND_DISPLAY="silent-compositor" does not answer']),
        ("QT_QPA_PLATFORM empty: no choice, and no display", {"QT_QPA_PLATFORM": ""},
         ["X11 or Wayland display", *NOT_SET, "QT_QPA_PLATFORM is empty"]),
        ("QT_QPA_PLATFORM naming no platform", {"QT_QPA_PLATFORM": "nonsense"},
         ['QT_QPA_PLATFORM="nonsense"', "nonsense", "Available platform plugins"]),
        ("QT_QPA_PLATFORM=xcb without DISPLAY", {"QT_QPA_PLATFORM": "xcb"}, ['QT_QPA_PLATFORM="xcb"', *NOT_SET]),
        ("QT_QPA_PLATFORM=wayland without a compositor", {"QT_QPA_PLATFORM": "wayland"},
         ['QT_QPA_PLATFORM="wayland"', *NOT_SET]),
        ("QT_QPA_PLATFORM=xcb on an X display that never answers", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": f":{silent}"},
         ['QT_QPA_PLATFORM="xcb"', quiet_x, "does not answer"]),
        ("QT_QPA_PLATFORM=wayland on a compositor that never answers",
         {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "silent-compositor"},
         ['QT_QPA_PLATFORM="wayland"', 'WAYLAND_DISPLAY="silent-compositor"', "does not answer"]),
    ]
    return table, [x_silent, wayland_silent]


def language_cases(runtime):
    """The same lines in the user's language: (name, variables, what the line
    must say, what it must not say). The variables' names and values, and
    Qt's own reasons, stay as they are."""
    silent = free_display(4900)
    x_silent = silent_socket(f"\0/tmp/.X11-unix/X{silent}".encode())
    english = "X11 or Wayland display"
    table = [
        ("German by LANGUAGE", {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"},
         ["braucht eine X11- oder Wayland-Anzeige", "DISPLAY ist nicht gesetzt", "QT_QPA_PLATFORM ist nicht gesetzt"],
         [english]),
        ("Japanese by LANG alone", {"LANG": "ja_JP.UTF-8"},
         ["ディスプレイが必要", "DISPLAY が設定されていません", "WAYLAND_DISPLAY が設定されていません"], [english]),
        ("the first shipped language of LANGUAGE wins", {"LANGUAGE": "xx:fr:de", "LANG": "fr_FR.UTF-8"},
         ["Plenora a besoin d’un affichage X11 ou Wayland", "DISPLAY n’est pas définie"], [english, "Anzeige"]),
        ("a regional variant takes its language", {"LC_ALL": "pt_PT.UTF-8"},
         ["precisa de uma tela X11 ou Wayland"], [english]),
        ("Arabic, with an empty QT_QPA_PLATFORM", {"LANG": "ar_EG.UTF-8", "QT_QPA_PLATFORM": ""},
         ["يحتاج Plenora إلى شاشة X11 أو Wayland", "QT_QPA_PLATFORM فارغ"], [english]),
        ("an unknown language is English", {"LANGUAGE": "xx", "LANG": "xx_YY.UTF-8"}, [english, *NOT_SET], []),
        ("the C locale is English whatever LANGUAGE says", {"LANGUAGE": "de", "LANG": "C"}, [english, *NOT_SET],
         ["Anzeige"]),
        ("Chinese, on a platform Qt does not have", {"LANG": "zh_CN.UTF-8", "QT_QPA_PLATFORM": "nonsense"},
         ["无法在", 'QT_QPA_PLATFORM="nonsense" 指定的 Qt 平台', "未设置 DISPLAY", "Available platform plugins"],
         ["cannot start"]),
        ("Russian, on an X display that never answers", {"LANG": "ru_RU.UTF-8", "DISPLAY": f":{silent}"},
         ["нужен дисплей X11 или Wayland", f'DISPLAY=":{silent}" не отвечает'], [english]),
        ("Korean, on a compositor that never answers", {"LANG": "ko_KR.UTF-8", "WAYLAND_DISPLAY": "silent-compositor",
                                                        "QT_QPA_PLATFORM": "wayland"},
         ["시작할 수 없습니다", 'WAYLAND_DISPLAY="silent-compositor"', "디스플레이가 응답하지 않습니다"],
         ["cannot start"]),
    ]
    return table, [x_silent]


def run_case(program, env, home, name, mentions, absent, failures):
    """Runs the program once; the line is checked against what it must and
    must not say."""
    try:
        run = subprocess.run([program], env=env, cwd=home, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        failures.append(f"{name}: still running after 60 s")
        return
    lines = run.stderr.splitlines()
    if run.returncode != 1:
        failures.append(f"{name}: exit code {run.returncode}, expected 1")
    if len(lines) != 1 or run.stdout:
        failures.append(f"{name}: expected one line on stderr, got {run.stderr!r} and {run.stdout!r}")
        return
    for needed in mentions:
        if needed not in lines[0]:
            failures.append(f"{name}: {needed!r} is missing from {lines[0]!r}")
    for unwanted in absent:
        if unwanted in lines[0]:
            failures.append(f"{name}: {unwanted!r} should not be in {lines[0]!r}")
    if os.listdir(home):
        failures.append(f"{name}: left {os.listdir(home)} behind")
    print(f"{name}: {lines[0]}")


def main():
    program = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory(prefix="plenora-start-up-") as runtime:
        os.chmod(runtime, 0o700)
        home = os.path.join(runtime, "home")
        os.mkdir(home)
        table, listeners = cases(runtime)
        languages, more = language_cases(runtime)
        listeners += more
        try:
            for name, variables, mentions in table:
                env = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_RUNTIME_DIR": runtime, **variables}
                run_case(program, env, home, name, mentions, [], failures)
            for name, variables, mentions, absent in languages:
                env = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_RUNTIME_DIR": runtime, **variables}
                run_case(program, env, home, name, mentions, absent, failures)
        finally:
            for listener in listeners:
                listener.close()
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print("passed test_start_up.py")


main()
