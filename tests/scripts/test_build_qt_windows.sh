#!/usr/bin/env bash
# The Qt-for-Windows build script's own paths, in seconds: stand-ins for
# apt-get, cmake, dpkg-query, dpkg-architecture and the cross compiler on PATH
# play a fresh machine, an interrupted build and each step failing. The real
# build takes half an hour and runs in `make windows`; this checks what a
# newcomer meets on the way there.
# Usage: test_build_qt_windows.sh SCRIPT
set -euo pipefail

script=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# The stand-ins log each call to $root/calls and fail the step named in
# STANDIN_FAIL (fetch, configure, build, install).
bin=$root/bin
mkdir -p "$bin"
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
echo "${STANDIN_HOST_QT:-6.4.2+dfsg-10}"
EOF
cat >"$bin/dpkg-architecture" <<'EOF'
#!/bin/sh
echo x86_64-linux-gnu
EOF
cat >"$bin/x86_64-w64-mingw32-g++-posix" <<'EOF'
#!/bin/sh
echo 12-posix
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/sh
# Options first; the verb is the first word that is not an option or its value.
while [ $# -gt 0 ]; do
    case $1 in
        -o) shift 2 ;;
        -*) shift ;;
        *) break ;;
    esac
done
echo "apt-get $1" >>"$STANDIN_LOG"
case $1 in
    update) exit 0 ;;
    source)
        [ "${STANDIN_FAIL:-}" = fetch ] && { echo "E: Unable to find a source package for qt6-base" >&2; exit 100; }
        mkdir -p "qt6-base-${STANDIN_SOURCE_QT:-6.4.2+dfsg}"
        exit 0 ;;
esac
exit 2
EOF
cat >"$bin/cmake" <<'EOF'
#!/bin/sh
# cmake -S SRC -B BUILD ... | --build BUILD ... | --install BUILD
case $1 in
    -S) step=configure; build=$4 ;;
    --build) step=build; build=$2 ;;
    --install) step=install; build=$2 ;;
    *) exit 2 ;;
esac
echo "cmake $step" >>"$STANDIN_LOG"
if [ "${STANDIN_FAIL:-}" = "$step" ]; then
    echo "standin: $step broke" >&2
    exit 1
fi
case $step in
    configure)
        mkdir -p "$build"
        for arg; do
            case $arg in -DCMAKE_INSTALL_PREFIX=*) echo "${arg#*=}" >"$build/prefix" ;; esac
        done
        : >"$build/build.ninja" ;;
    build) : >"$build/built" ;;
    install)
        [ -f "$build/built" ] || { echo "standin: install before build" >&2; exit 1; }
        prefix=$(cat "$build/prefix")
        mkdir -p "$prefix/lib/cmake/Qt6" && : >"$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ;;
esac
EOF
chmod +x "$bin"/*

export STANDIN_LOG=$root/calls
failures=0

# run NAME EXPECTED_STATUS [VAR=VALUE...]: runs the script with a fresh call
# log and keeps its standard output and error.
run() {
    local name=$1 expected=$2 status=0
    shift 2
    : >"$STANDIN_LOG"
    env PATH="$bin:$PATH" PLENORA_QT_CACHE="$cache" JOBS=1 "$@" "$script" \
        >"$root/out" 2>"$root/err" || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL $name: exit $status, expected $expected; its messages:" >&2
        sed 's/^/    /' "$root/err" >&2
        failures=$((failures + 1))
        return 1
    fi
    echo "ok   $name"
}

# check NAME CONDITION...: one expectation about the last run.
check() {
    local name=$1
    shift
    if ! "$@"; then
        echo "FAIL $name" >&2
        failures=$((failures + 1))
    fi
}
calls() { grep -c -x -F "$1" "$STANDIN_LOG" || true; }
said() { grep -q -F "$1" "$root/err"; }
prints_prefix() {
    local prefix
    prefix=$(tail -n1 "$root/out")
    [[ $prefix == "$cache"/qt-6.4.2-win64-* ]] && [ -f "$prefix/.complete" ] &&
        [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]
}
no_output() { [ ! -s "$root/out" ]; }

# A fresh machine: the cache folder does not exist yet.
cache=$root/fresh/cache
run "fresh machine builds" 0 || true
check "fresh machine: prefix printed and complete" prints_prefix
check "fresh machine: fetched once" test "$(calls 'apt-get source')" -eq 1
check "fresh machine: work folder cleared" test -z "$(compgen -G "$cache/work-*")"
run "cached build is reused" 0 || true
check "cached: no fetch, no cmake" test ! -s "$STANDIN_LOG"
check "cached: same prefix" prints_prefix

# An interrupted build resumes without fetching again.
cache=$root/interrupted/cache
run "build step fails" 1 STANDIN_FAIL=build || true
check "build failure: names the step" said "building Qt for Windows failed"
check "build failure: the tool's own message kept" said "standin: build broke"
check "build failure: no prefix printed" no_output
run "interrupted build resumes" 0 || true
check "resume: no second fetch" test "$(calls 'apt-get source')" -eq 0
check "resume: builds and installs" test "$(calls 'cmake install')" -eq 1
check "resume: prefix printed" prints_prefix

# Each other step's failure stops the run with its own message and no prefix.
while IFS='|' read -r step message; do
    cache=$root/fail-$step/cache
    run "$step fails" 1 STANDIN_FAIL="$step" || continue
    check "$step failure: names the step" said "$message"
    check "$step failure: no prefix printed" no_output
done <<'EOF'
fetch|fetching Debian's source of qt6-base failed
configure|configuring Qt for Windows failed
install|installing Qt for Windows into
EOF

# A configure that failed left no build.ninja: the next run fetches afresh.
cache=$root/fail-configure/cache
run "after a failed configure" 0 || true
check "after a failed configure: fetched again" test "$(calls 'apt-get source')" -eq 1

# Source and host tools of different Qt versions cannot build together.
cache=$root/mismatch/cache
run "source of another Qt" 1 STANDIN_SOURCE_QT=6.5.0+dfsg || true
check "mismatch: says which versions" said "Debian's source is Qt 6.5.0, the host's tools are Qt 6.4.2"

# Without the host's Qt there is nothing to build with.
cache=$root/no-host-qt/cache
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
echo "dpkg-query: no packages found matching qt6-base-dev" >&2
exit 1
EOF
run "no host Qt" 1 || true
check "no host Qt: names the package" said "qt6-base-dev is not installed"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "build-qt-windows: every path as expected"
