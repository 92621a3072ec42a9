#!/usr/bin/env bash
# The conventions kept by tools, checked before any test runs: every source
# formatted as .clang-format says, app/, ui/, model/, save/, platform/ and tools/ clean under
# .clang-tidy, every shell script clean under shellcheck, and the page's
# JavaScript formatted by prettier and clean under eslint (both pinned in
# web/package-lock.json). Each finding names its file and line.
# Usage: check-style.sh [BUILD_DIR]   (default build-tidy; configured here for
# its compile_commands.json, nothing is built; the drawing tool, a project of
# its own, is configured beside it in BUILD_DIR-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tidy}
jobs=$(nproc)

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' | grep -E '^(app|ui|model|save|platform|translations|tests|bench|fuzz|tools|web)/')
echo "clang-format: ${#sources[@]} files"
clang-format-14 --dry-run -Werror "${sources[@]}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENORA_TESTS=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
cmake -S tools/draw_assets -B "$build-tools" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
# The Windows files are not in this build: they are checked as the MinGW
# cross compiler sees them, with its C++ and Windows headers. The browser's
# file layer is standard C++ and checked with the flags of any build.
mapfile -t checked < <(git ls-files -- 'app/*.cpp' 'ui/*.cpp' 'model/*.cpp' 'save/*.cpp' 'platform/*.cpp' \
    'tools/embed_pictures/*.cpp' | grep -v -e '_windows\.cpp$' -e '_browser\.cpp$')
mapfile -t windows < <(git ls-files -- '*_windows.cpp')
mapfile -t browser < <(git ls-files -- '*_browser.cpp')
mapfile -t tools < <(git ls-files -- 'tools/draw_assets/*.cpp')
echo "clang-tidy: $((${#checked[@]} + ${#windows[@]} + ${#browser[@]} + ${#tools[@]})) files"
printf '%s\n' "${checked[@]}" | xargs -P "$jobs" -n 1 clang-tidy-14 -p "$build" --quiet
printf '%s\n' "${tools[@]}" | xargs -P "$jobs" -n 1 clang-tidy-14 -p "$build-tools" --quiet
mingw=x86_64-w64-mingw32-g++-posix
search=$("$mingw" -E -x c++ -v - </dev/null 2>&1)
mapfile -t mingw_includes < <(printf '%s\n' "$search" | sed -n '/^#include <...> search starts here:/,/^End of search list/p' |
    grep -e '/c++' -e '/x86_64-w64-mingw32/include$' | sed 's/^ */-isystem\n/')
[ ${#mingw_includes[@]} -gt 0 ] || { echo "no C++ headers found for $mingw" >&2; exit 1; }
printf '%s\n' "${windows[@]}" | xargs -P "$jobs" -I{} clang-tidy-14 --quiet {} -- --target=x86_64-w64-mingw32 \
    -nostdinc++ "${mingw_includes[@]}" -std=c++20 -I. -Iplatform -DNOMINMAX -DWIN32_LEAN_AND_MEAN
printf '%s\n' "${browser[@]}" | xargs -P "$jobs" -I{} clang-tidy-14 --quiet {} -- -std=c++20 -I. -Iplatform
mapfile -t scripts < <(git ls-files -- '*.sh' .ci/run)
echo "shellcheck: ${#scripts[@]} files"
shellcheck "${scripts[@]}"

(cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
mapfile -t js < <(git ls-files -- 'web/*.js' 'web/*.mjs' 'platform/browser/*.js')
echo "prettier and eslint: ${#js[@]} files"
web/node_modules/.bin/prettier --config web/.prettierrc.json --check "${js[@]}"
# From the project's folder, so the configuration's paths are the project's.
web/node_modules/.bin/eslint --config web/eslint.config.js "${js[@]}"
echo "style: clean"
