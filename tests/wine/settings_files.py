#!/usr/bin/python3
"""Plenora.ini files that users bring, beside the zip's program under Wine:
written by older Windows tools (CRLF, bytes of the ANSI code page, a UTF-8
byte-order mark, comma decimals), edited by hand (a missing key, an empty
value, comments, unknown keys and sections, names in capitals) or made
read-only. One start for the whole table; each row lays its file down, types
a weight into Earth and reads what the file's relative weights give (a pass
reads the file each time), then saves the adjust panel with Mercury 0.3: the
file must end as the Linux program leaves it, every other byte kept, or, when
the file may not be written, a report naming it in the Windows form and the
bytes untouched.

Usage: settings_files.py ZIP WINEPREFIX
"""

import os
import stat
import tempfile
from typing import NamedTuple, Optional

from desktop import FIELDS, OK, PANEL_FIELDS, Display, Failure, Program, expect, expect_equal, main, run_table, \
    unpack_zip, wait_until, windows_path, wine_environment

DEFAULTS = [("sun", "27.072"), ("mercury", "0.284"), ("venus", "0.907"), ("moon", "0.166"), ("mars", "0.38"),
            ("jupiter", "2.34"), ("saturn", "0.925"), ("uranus", "0.795"), ("neptune", "1.125"), ("pluto", "0.041")]


def ini(eol=b"\r\n", head=b"", tail=b"", **values):
    """A settings file: head, the section with the ten keys in the order the
    program writes them (each a default unless given; None leaves it out),
    tail."""
    lines = [b"[RelativeWeights]"]
    for key, default in DEFAULTS:
        value = values.get(key, default)
        if value is not None:
            lines.append(f"{key}={value}".encode())
    return head + eol.join(lines) + eol + tail


# What OK writes: the panel as start-up read it (no file: the defaults),
# with Mercury changed to 0.3.
def saved(eol=b"\r\n", head=b"", tail=b""):
    return ini(eol, head, tail, mercury="0.3")


class Row(NamedTuple):
    name: str
    before: bytes
    earth: str  # typed into Earth's field
    shown: dict  # the fields that show what the file holds
    after: bytes  # the file after OK
    report: Optional[str] = None  # the report the typed weight brings
    read_only: bool = False


ANSI_COMMENT = b"; R\xe9glages de Zo\xeb \x80 \x92\r\n"  # é ë € ’ in Windows-1252
HAND_EDITED = b"; Plenora\r\n\r\n[Window]\r\nleft=10\r\n\r\n"
OTHER_SECTION = b"colour=blue\r\n\r\n[Other]\r\nsun=99\r\n"

ROWS = [
    Row("crlf_line_ends", ini(sun="30", mars="0.5"), "10", {"Sun": "300.0", "Mars": "5.0"}, saved()),
    Row("lf_line_ends", ini(b"\n", sun="30", mars="0.5"), "10", {"Sun": "300.0", "Mars": "5.0"}, saved(b"\n")),
    Row("ansi_code_page_comment", ini(head=ANSI_COMMENT, sun="30"), "10", {"Sun": "300.0", "Mars": "3.8"},
        saved(head=ANSI_COMMENT)),
    Row("utf8_byte_order_mark", ini(head=b"\xef\xbb\xbf", sun="30"), "10", {"Sun": "300.0", "Mars": "3.8"},
        saved(head=b"\xef\xbb\xbf")),
    Row("comma_decimals", ini(sun="27,5", mars="0,5"), "10", {"Sun": "275.0", "Mars": "5.0"}, saved()),
    Row("missing_key", ini(mars=None, tail=b"\r\n[Other]\r\nkey=value\r\n"), "10", {"Sun": "270.7", "Mars": "3.8"},
        ini(mercury="0.3", mars=None).replace(b"pluto=0.041\r\n", b"pluto=0.041\r\nmars=0.38\r\n") +
        b"\r\n[Other]\r\nkey=value\r\n"),
    # The pass sets Earth's followers in order up to Venus, then reports.
    Row("empty_value", ini(venus=""), "3", {"Sun": "81.2", "Mercury": "0.9"}, saved(),
        report="'' is not a valid floating point value."),
    Row("comments_unknown_keys_and_sections", ini(head=HAND_EDITED, tail=OTHER_SECTION, sun="30"), "10",
        {"Sun": "300.0", "Mars": "3.8"}, saved(head=HAND_EDITED, tail=OTHER_SECTION)),
    Row("names_in_capitals_and_blanks", b"[RELATIVEWEIGHTS]\r\nSUN = 30\r\nMars=0.5\r\n", "10",
        {"Sun": "300.0", "Mars": "5.0"},
        b"[RELATIVEWEIGHTS]\r\nsun=27.072\r\nmars=0.38\r\nmercury=0.3\r\nvenus=0.907\r\nmoon=0.166\r\n"
        b"jupiter=2.34\r\nsaturn=0.925\r\nuranus=0.795\r\nneptune=1.125\r\npluto=0.041\r\n"),
    Row("read_only_file", ini(sun="30"), "10", {"Sun": "300.0"}, ini(sun="30"), read_only=True),
]


def lay_down(path, data, read_only):
    """The row's file, as a new file (so no earlier read's stamp matches)."""
    if os.path.exists(path):
        os.chmod(path, stat.S_IRUSR | stat.S_IWUSR)
    temporary = path + ".new"
    with open(temporary, "wb") as stream:
        stream.write(data)
    os.replace(temporary, path)
    if read_only:
        # Wine shows a file without write permission as read-only, as
        # `attrib +r` leaves it on Windows.
        os.chmod(path, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)


def report_lines(text):
    """A message box's copy: its blocks between dashed lines, blank ones dropped."""
    return [line.strip() for line in text.replace("\r", "").split("\n")
            if line.strip() and not set(line.strip()) <= {"-"}]


def scenario(zip_path, prefix):
    with tempfile.TemporaryDirectory() as work, Display(wine_environment(prefix)) as display:
        exe = unpack_zip(zip_path, work)
        path = os.path.join(os.path.dirname(exe), "Plenora.ini")
        program = Program(display, exe)
        try:
            wait_until(lambda: program.field_text(*FIELDS["Moon"]) == "0.0", "the Moon field to answer with 0.0")

            def check(row):
                lay_down(path, row.before, row.read_only)
                program.type_into(*FIELDS["Earth"], row.earth)
                if row.report:
                    lines = report_lines(program.report_text())
                    expect(row.report in lines, f"the report {row.report!r}, got {lines}")
                    program.dismiss_report()
                else:
                    expect(not program.reports(), "no report")
                expect_equal({name: program.field_text(*FIELDS[name]) for name in row.shown}, row.shown,
                             "the fields that follow the file")

                program.key("ctrl+comma")
                program.type_into(*PANEL_FIELDS["Mercury"], "0.3")
                program.click(*OK)
                if row.read_only:
                    lines = report_lines(program.report_text())
                    wanted = f"Unable to write to {windows_path(path)}."
                    expect(wanted in lines, f"the report {wanted!r}, got {lines}")
                    program.dismiss_report()
                    # The panel stays, with what the user typed.
                    expect_equal(program.field_text(*PANEL_FIELDS["Mercury"]), "0.3", "the panel after the report")
                    with open(path, "rb") as stream:
                        expect_equal(stream.read(), row.after, "the read-only file's bytes")
                    return

                def written_or_reported():
                    with open(path, "rb") as stream:
                        data = stream.read()
                    if data != row.before:
                        return data
                    return "report" if program.reports() else None

                result = wait_until(written_or_reported, "OK to save", timeout=30)
                if result == "report":
                    raise Failure(f"a report on saving: {report_lines(program.report_text())}")
                expect_equal(result, row.after, "the saved file")

            run_table(ROWS, check)
            program.quit()
        finally:
            program.kill()
            if os.path.exists(path):
                os.chmod(path, stat.S_IRUSR | stat.S_IWUSR)


if __name__ == "__main__":
    main(scenario)
