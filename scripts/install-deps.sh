#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Usage: install-deps.sh [run|package|test|bench|tools|windows|web]
set -euo pipefail

build=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb-shape0-dev
       libfontconfig-dev
       libjpeg62-turbo-dev fonts-liberation2 fonts-dejavu-core libxkbcommon-x11-0
       libxkbcommon-dev qt6-wayland
       qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-core fonts-noto-cjk)
# (lupdate and lrelease with their CMake functions; Qt's own texts translated;
# the faces for the Arabic, Chinese, Japanese and Korean texts.)
tests=(libgtest-dev xvfb xauth openbox xdotool dbus-x11 at-spi2-core python3 python3-pyatspi python3-xlib
       clang libclang-rt-14-dev
       weston strace
       sway xwayland wtype grim libjpeg-turbo-progs mutter
       orca speech-dispatcher
       clang-format-14 clang-tidy-14 shellcheck g++-mingw-w64-x86-64-posix)
# (The MinGW compiler's headers let clang-tidy check the Windows files.)
# dpkg-shlibdeps (dpkg-dev) and file, which cpack uses to find the program's
# dependencies; the validators the packaging tests run.
package=(dpkg-dev file)
tests+=("${package[@]}" desktop-file-utils appstream lintian)
# valgrind counts the start-up's instructions; the drag is measured beside
# openbox moving the same window, and strace counts its system calls.
bench=(libbenchmark-dev xvfb python3-xlib valgrind openbox strace)
# The asset drawing tool writes its GIF with giflib; the style check
# configures the tool too, so the tests need it as well.
tools=(libgif-dev)
tests+=("${tools[@]}")
# The Windows build: the MinGW-w64 cross compiler; Qt's base module
# cross-built from Debian's source (dpkg-dev unpacks them; the host's Qt gives
# moc, rcc and uic; GoogleTest comes as sources with libgtest-dev); NSIS for the
# installer; Wine, a real X display and xclip for the tests, the German
# locale's sources (Wine takes the display language from the C library's
# locale) and djpeg, which decodes the pictures the window must show.
windows=("${build[@]}" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev xz-utils perl
         libgtest-dev nsis wine wine64 xvfb xauth openbox xdotool xclip python3 locales libjpeg-turbo-progs)
# The web page: Debian's emscripten builds the model for the browser, node
# runs its tools and the npm packages, Debian's Chromium runs the page tests
# and the bench (gzip measures the sizes).
web=(emscripten nodejs chromium cmake ninja-build make python3 gzip)
# A node from another source brings its own npm, which Debian's would clash with.
command -v npm >/dev/null || web+=(npm)

case "${1:-run}" in
    run) wanted=("${build[@]}") ;;
    package) wanted=("${build[@]}" "${package[@]}") ;;
    test) wanted=("${build[@]}" "${tests[@]}") ;;
    bench) wanted=("${build[@]}" "${tests[@]}" "${bench[@]}") ;;
    tools) wanted=("${build[@]}" "${tools[@]}") ;;
    windows) wanted=("${windows[@]}") ;;
    web) wanted=("${web[@]}") ;;
    *) echo "usage: $0 [run|package|test|bench|tools|windows|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Please install these Debian packages first (as root):" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Other installs may hold the package lock for a while.
apt-get -o DPkg::Lock::Timeout=900 update -q
apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
