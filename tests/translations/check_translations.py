#!/usr/bin/env python3
"""Every shipped translation is whole and in step with the code.

Usage: check_translations.py LUPDATE SOURCES... -- LUPDATE_OPTIONS... -- TS_FILES...

lupdate reads the code afresh into a scratch source; each shipped .ts must
hold every text found there, each finished (no unfinished, vanished or
obsolete entry), with the same placeholders (%1...) and the same number of
shortcut markers (&) as its English text.
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(\d+)")


def messages(path):
    """{(context, source): (translation element)} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


def markers(text):
    """The shortcut markers: each & not doubled (&& is a plain &)."""
    return text.replace("&&", "").count("&")


def problems(ts, fresh):
    shipped = messages(ts)
    for key in fresh:
        if key not in shipped:
            yield f"misses {key[1]!r} ({key[0]})"
    for (context, source), translation in shipped.items():
        where = f"{source!r} ({context})"
        kind = translation.get("type") if translation is not None else "missing"
        if (context, source) not in fresh:
            yield f"keeps {where}, which the code no longer shows"
        if kind:
            yield f"{where} is {kind}"
            continue
        text = translation.text or ""
        if not text.strip():
            yield f"{where} has an empty translation"
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            yield f"{where}: the placeholders of {text!r} differ"
        if markers(text) != markers(source):
            yield f"{where}: the shortcut markers of {text!r} differ"


def main(argv):
    first = argv.index("--")
    second = argv.index("--", first + 1)
    lupdate, sources = argv[0], argv[1:first]
    options, ts_files = argv[first + 1:second], argv[second + 1:]
    if not ts_files:
        print("no translations given")
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        fresh_ts = Path(scratch) / "plenora_xx.ts"
        subprocess.run([lupdate, *options, *sources, "-ts", str(fresh_ts)], check=True,
                       stdout=subprocess.DEVNULL)
        fresh = messages(fresh_ts)
    if not fresh:
        print("lupdate found no text in the code")
        return 1
    failed = False
    for ts in ts_files:
        for problem in problems(ts, fresh):
            print(f"{Path(ts).name}: {problem}")
            failed = True
    print(f"{len(ts_files)} translations checked against {len(fresh)} texts")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
