#!/usr/bin/python3
"""The keyboard in the zip's program under Wine, as on Linux: Tab walks the
weight fields in the Linux order and comes round through Exit; Ctrl+, opens
the adjust panel with the Sun's field focused, Alt+R resets it, F1 shows the
credits and hides them again, Ctrl+Q (with the panel open) and Alt+F4 end
the program with code 0. Two starts: one ends with Ctrl+Q, one with Alt+F4.

Usage: keyboard.py ZIP SHELL_PROBE WINEPREFIX
"""

import os
import tempfile
from typing import NamedTuple

from desktop import BODIES, FIELDS, Display, Probe, Program, expect, expect_equal, main, run_table, unpack_zip, \
    wait_until, wine_environment

# 123456.7 typed into Saturn gives every field a text of its own, so each
# Tab stop is known by what it copies.
SATURN = "123456.7"
SHOWN = dict(zip(BODIES, ["3613210.5", "37904.5", "121054.3", "133466.7", "22155.5", "50717.3", "312312.1",
                          "123456.7", "106106.0", "150150.0", "5472.1"]))
ABOUT_PANEL = (98, 85, 307, 218)  # where the credits show, in the window


class Row(NamedTuple):
    name: str
    check: object


def scenario(zip_path, probe_exe, prefix):
    with tempfile.TemporaryDirectory() as work, Display(wine_environment(prefix)) as display:
        exe = unpack_zip(zip_path, work)
        probe = Probe(display, probe_exe)
        program = Program(display, exe)
        try:
            wait_until(lambda: program.field_text(*FIELDS["Moon"]) == "0.0", "the Moon field to answer with 0.0")
            program.type_into(*FIELDS["Saturn"], SATURN)
            by_text = {text: name for name, text in SHOWN.items()}

            def stop():
                text = program.copied("ctrl+a", "ctrl+c", timeout=3)
                return by_text.get(text, f"({text!r})") if text is not None else "(no field)"

            def tab_order():
                expect_equal(program.field_text(*FIELDS["Sun"]), SHOWN["Sun"], "the Sun's field after the pass")
                walked = []
                for _ in range(12):
                    program.key("Tab")
                    walked.append(stop())
                expect_equal(walked, BODIES[1:] + ["(no field)", "Sun"], "the stops of Tab from the Sun's field")
                program.key("shift+Tab")
                expect_equal(stop(), "(no field)", "Shift+Tab from the Sun's field")

            def about_region():
                x, y, _, _ = program.geometry()
                left, top, width, height = (round(v * program.scale) for v in ABOUT_PANEL)
                return probe.capture(x + left, y + top, width, height, os.path.join(work, "about.ppm")).pixels

            def f1_shows_and_hides_the_credits():
                hidden = about_region()
                program.key("F1")
                wait_until(lambda: about_region() != hidden, "F1 to show the credits", timeout=20)
                program.key("F1")
                wait_until(lambda: about_region() == hidden, "F1 again to hide them", timeout=20)

            def ctrl_comma_opens_the_panel_on_the_sun():
                program.key("ctrl+comma")
                text = wait_until(lambda: program.copied("ctrl+a", "ctrl+c", timeout=3), "the panel's focused field",
                                  timeout=20)
                expect_equal(text, "27.072", "the focused field after Ctrl+, (the Sun's relative weight)")

            def alt_r_resets_the_panel():
                program.key("ctrl+a")
                program.type("5")
                expect_equal(program.copied("ctrl+a", "ctrl+c"), "5", "the Sun's relative weight typed")
                program.key("alt+r")
                expect_equal(program.copied("ctrl+a", "ctrl+c"), "27.072", "the Sun's relative weight after Alt+R")

            run_table([Row("tab_order", tab_order), Row("f1_shows_and_hides_the_credits", f1_shows_and_hides_the_credits),
                       Row("ctrl_comma_opens_the_panel_on_the_sun", ctrl_comma_opens_the_panel_on_the_sun),
                       Row("alt_r_resets_the_panel", alt_r_resets_the_panel)], lambda row: row.check())
            # With the panel open.
            program.quit()
            print("PASS ctrl_q_ends_with_0")
        finally:
            program.kill()

        program = Program(display, exe)
        try:
            wait_until(lambda: program.field_text(*FIELDS["Moon"]) == "0.0", "the Moon field to answer with 0.0")
            program.key("alt+F4")
            code = program.ended()
            expect(code == 0, f"Alt+F4 ended the program with {code}")
            print("PASS alt_f4_ends_with_0")
        finally:
            program.kill()


if __name__ == "__main__":
    main(scenario)
