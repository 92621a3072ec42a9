#!/usr/bin/env bash
# The conventions kept by tools, checked before any test runs: every source
# formatted as .clang-format says, and app/, ui/ and model/ clean under
# .clang-tidy. Each finding names its file and line.
# Usage: check-style.sh [BUILD_DIR]   (default build-tidy; configured here for
# its compile_commands.json, nothing is built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tidy}
jobs=$(nproc)

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' | grep -E '^(app|ui|model|tests|bench|fuzz|tools)/')
echo "clang-format: ${#sources[@]} files"
clang-format-14 --dry-run -Werror "${sources[@]}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENORA_TESTS=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
mapfile -t checked < <(git ls-files -- 'app/*.cpp' 'ui/*.cpp' 'model/*.cpp')
echo "clang-tidy: ${#checked[@]} files"
printf '%s\n' "${checked[@]}" | xargs -P "$jobs" -n 1 clang-tidy-14 -p "$build" --quiet
echo "style: clean"
