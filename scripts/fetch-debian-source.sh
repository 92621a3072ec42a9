#!/usr/bin/env bash
# Fetches and unpacks one Debian source package into a folder, from the deb-src
# twins of the machine's own configured package sources (a private package
# list: the system's apt configuration is left alone).
# Usage: fetch-debian-source.sh PACKAGE FOLDER
set -euo pipefail
package=$1
dest=$2
mkdir -p "$dest"
apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"

: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
        function flush() {
            if (n && has_deb && !disabled) {
                print "Types: deb-src"
                for (i = 1; i <= n; i++) print lines[i]
                print ""
            }
            n = 0; has_deb = 0; disabled = 0
        }
        /^[[:space:]]*#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        /^Types:/ { if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) has_deb = 1; next }
        /^Enabled:[[:space:]]*no/ { disabled = 1; next }
        { lines[++n] = $0 }
        END { flush() }
    ' "$f" >"$apt_dir/parts/$(basename "$f")"
done

opts=(-o DPkg::Lock::Timeout=900
      -o "Dir::Etc::SourceList=$apt_dir/sources.list"
      -o "Dir::Etc::SourceParts=$apt_dir/parts"
      -o "Dir::State::Lists=$apt_dir/lists"
      -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
      -o "APT::Sandbox::User=$(id -un)")
apt-get "${opts[@]}" -q update >&2
cd "$dest"
apt-get "${opts[@]}" -q source --only-source "$package" >&2
