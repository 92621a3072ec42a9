#!/usr/bin/python3
"""Installed in a folder its user may not write, the program keeps its
settings in the user's configuration folder: Adjust then OK makes
$XDG_CONFIG_HOME/Plenora/Plenora.ini and writes nothing beside the program.
As root (who may write anywhere) the program runs as the user nobody, as an
ordinary user starts an installed program. It is driven through X alone: an
unprivileged program may not use the session bus of the desktop's owner, so
no accessible object can be looked up, and the controls are reached as a
keyboard user reaches them, by their shortcuts and Tab."""

import os
import pwd
import shutil
import subprocess
import tempfile

import harness

# From the Sun's relative weight, where Adjust puts the focus, Tab walks the
# nine other relative weights and then reaches OK.
TABS_TO_OK = 10


def scenario(desktop, program):
    # Outside the desktop's private folder, which only its owner may enter.
    base = tempfile.mkdtemp(prefix="plenora-installed-")
    folder = os.path.join(base, "opt", "plenora")
    try:
        os.chmod(base, 0o755)
        os.makedirs(folder)
        installed = os.path.join(folder, "Plenora")
        shutil.copy2(program, installed)
        os.chmod(folder, 0o555)
        home = os.path.join(base, "home")
        os.mkdir(home)
        command = [installed]
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(home, nobody.pw_uid, nobody.pw_gid)
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", installed]
        config = os.path.join(home, "config")
        env = {"PATH": desktop.env["PATH"], "DISPLAY": desktop.display, "HOME": home,
               "XDG_CONFIG_HOME": config, "LC_ALL": "C.UTF-8"}
        with open(os.path.join(base, "program.log"), "wb") as log:
            process = subprocess.Popen(command, cwd=home, env=env, stdout=log, stderr=subprocess.STDOUT,
                                       start_new_session=True)
        desktop.processes.append(process)

        def window():
            if process.poll() is not None:
                raise harness.Failure(f"the program ended early with exit code {process.returncode}")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                   env=desktop.env, capture_output=True, text=True, timeout=harness.DEADLINE)
            for wid in found.stdout.split():
                shape = desktop.xdotool("getwindowgeometry", "--shell", wid)
                if "WIDTH=507" in shape.split() and "HEIGHT=438" in shape.split():
                    return wid
            return None

        wid = harness.wait_until(window, "the program's window")

        def keys(*names):
            desktop.xdotool("key", "--clearmodifiers", *names)

        desktop.xdotool("windowactivate", "--sync", wid)
        # The program takes the keys in order: the panel is shown before the
        # Tabs arrive.
        keys("ctrl+comma")
        keys(*["Tab"] * TABS_TO_OK, "Return")
        saved = os.path.join(config, "Plenora", "Plenora.ini")

        def complete():
            with open(saved, "rb") as source:
                return source.read().endswith(b"pluto=0.041\n")

        harness.wait_until(complete, f"the settings saved in {saved}")
        harness.expect_equal(os.listdir(folder), ["Plenora"], "the installed folder after the save")
        keys("ctrl+q")
        try:
            harness.expect_equal(process.wait(harness.DEADLINE), 0, "the exit code")
        except subprocess.TimeoutExpired:
            raise harness.Failure("the program did not end after Ctrl+Q")
    except BaseException:
        try:
            with open(os.path.join(base, "program.log"), "rb") as log:
                print(f"output of the program:\n{log.read().decode(errors='replace')}")
        except OSError:
            pass
        raise
    finally:
        if os.path.isdir(folder):
            os.chmod(folder, 0o755)
        shutil.rmtree(base, ignore_errors=True)


harness.main(scenario)
