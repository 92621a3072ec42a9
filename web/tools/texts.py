#!/usr/bin/env python3
"""The page's texts from the program's translations: one JSON file per
language, translations/plenora_<language>.ts -> <out>/<language>.json, each
mapping "<context>|<English text>" to the language's text (finished
translations only; the page shows the English text for any other)."""
import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def texts(ts_file):
    out = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                out[f"{name}|{message.findtext('source')}"] = translation.text
    return out


def main():
    source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    languages = []
    for ts_file in sorted(source.glob("plenora_*.ts")):
        language = ts_file.stem.removeprefix("plenora_")
        languages.append(language)
        text = json.dumps(texts(ts_file), ensure_ascii=False, separators=(",", ":"), sort_keys=True)
        (out / f"{language}.json").write_text(text + "\n", encoding="utf-8")
    (out / "languages.json").write_text(json.dumps(languages) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
