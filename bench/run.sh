#!/usr/bin/env bash
# Runs every benchmark of a bench build: bench/run.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
here=$(dirname "$0")
"$build/bench/bench_propagation"
echo
"$build/bench/bench_settings_save"
echo
"$build/bench/bench_large_settings"
echo
/usr/bin/python3 "$here/keystroke.py" "$build/bench/keystroke"
echo
/usr/bin/python3 "$here/drag.py" "$build/app/Plenora"
echo
/usr/bin/python3 "$here/startup.py" "$build/app/Plenora" "$build/bench/bare_window" \
    "$build/bench/libfirst_paint_hook.so" "$build/bench/languages.txt" 7
