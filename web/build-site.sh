#!/usr/bin/env bash
# Assembles the static site from the page's sources, the model's build and
# the program's own pictures and translations.
# Usage: web/build-site.sh MODEL_BUILD_DIR SITE_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
model=$1
site=$2

rm -rf "$site"
mkdir -p "$site/names" "$site/texts"
cp "$here"/page/index.html "$here"/page/page.css "$here"/page/*.js "$here"/page/manifest.webmanifest "$site/"
cp "$root/platform/browser/storage.js" "$site/"
cp "$model/plenora_model.js" "$model/plenora_model.wasm" "$site/"
cp "$root"/assets/main.jpg "$root"/assets/main@2x.jpg "$root"/assets/about.gif "$root"/assets/about@2x.gif \
   "$root"/assets/icon-48.png "$root"/assets/icon-128.png "$root"/assets/icon-256.png "$site/"
cp "$root"/assets/names/*.png "$site/names/"
/usr/bin/python3 -B "$here/tools/texts.py" "$root/translations" "$site/texts"

# The style inside the page: the first paint waits for no second file.
/usr/bin/python3 - "$site/index.html" "$site/page.css" <<'PY'
import sys
html, css = sys.argv[1:]
text = open(html, encoding="utf-8").read()
link = '<link rel="stylesheet" href="page.css">'
assert link in text
text = text.replace(link, "<style>\n" + open(css, encoding="utf-8").read() + "</style>")
open(html, "w", encoding="utf-8").write(text)
PY
rm "$site/page.css"

# The service worker keeps the files of every visit at once, a language's
# when it is first loaded; its cache is named by the content of all, so a
# new build replaces what an old visit kept.
files=$(cd "$site" && find . -type f ! -name sw.js ! -path './texts/??.json' ! -path './texts/??_??.json' \
        ! -path './names/*' | LC_ALL=C sort)
all=$(cd "$site" && find . -type f ! -name sw.js | LC_ALL=C sort)
version=$(cd "$site" && printf '%s\n' "$all" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(printf '%s\n' "./" "$files" | /usr/bin/python3 -c 'import json, sys; print(json.dumps(sys.stdin.read().split()))')
/usr/bin/python3 - "$site/sw.js" "$version" "$list" <<'PY'
import sys
path, version, files = sys.argv[1:]
text = open(path, encoding="utf-8").read()
text = text.replace("SITE_VERSION", version).replace("SITE_FILES", files)
open(path, "w", encoding="utf-8").write(text)
PY
echo "The site: $site"
