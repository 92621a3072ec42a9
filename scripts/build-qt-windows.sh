#!/usr/bin/env bash
# Cross-builds Qt's base module for 64-bit Windows (MinGW-w64) from Debian's
# own source package, once, into a cache outside the clone. Later runs with
# the same Qt version, compiler and options reuse it.
#
# Prints the installed Qt's prefix on its last line of standard output.
# PLENORA_QT_CACHE chooses the cache folder (default /var/cache/plenora for
# root, ~/.cache/plenora for others).
set -euo pipefail

fail() {
    echo "build-qt-windows: $*" >&2
    exit 1
}

here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}

if [ -n "${PLENORA_QT_CACHE:-}" ]; then
    cache=$PLENORA_QT_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    cache=/var/cache/plenora
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/plenora
fi
mkdir -p "$cache"

# The host's Qt gives moc, rcc and uic, so the sources must be the same Qt.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) ||
    fail "qt6-base-dev is not installed: its moc, rcc and uic build Qt for Windows (make deps-windows)"
qt_version=${host_version%%+*}
qt_version=${qt_version%%-*}

cc=x86_64-w64-mingw32-gcc-posix
cxx=x86_64-w64-mingw32-g++-posix

# Only what the program and its tests use; the rest is off, which halves the
# build. Qt's bundled image and font libraries stand in for the system ones
# Debian has no MinGW packages of.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_direct2d=OFF
    -DFEATURE_direct2d1_1=OFF
    # Qt 6.4 builds the DirectWrite font database only with Direct2D, while
    # the windows platform plug-in asks for it whenever DirectWrite 3 is on.
    -DFEATURE_directwrite3=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_widgets=ON
    -DFEATURE_accessibility=ON
    -DFEATURE_jpeg=ON
    -DFEATURE_gif=ON
    -DFEATURE_ico=ON
    -DFEATURE_png=ON
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_glib=OFF
    -DFEATURE_fontconfig=OFF
    # Debian's source leaves out the Wintab headers that tablet support needs.
    -DFEATURE_tabletevent=OFF
)

toolchain="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
"

compiler_version=$("$cxx" -dumpfullversion) ||
    fail "$cxx is missing (make deps-windows installs g++-mingw-w64-x86-64-posix)"
key=$(printf '%s\n' "$host_version" "$compiler_version" "$toolchain" "${options[@]}" |
      sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-win64-$key

exec 9>"$cache/.qt-$key.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
    echo "Qt $qt_version for Windows: cached in $prefix" >&2
    echo "$prefix"
    exit 0
fi

# The unpacked source folder under $1, or nothing. A glob, not find: on a
# fresh machine the folder does not exist yet, and that is not an error.
unpacked_source() {
    local found=("$1"/qt6-base-*/)
    [ -d "${found[0]}" ] && printf '%s\n' "${found[0]%/}"
    return 0
}

# An interrupted build (same key) goes on where it stopped; anything less
# than a configured build is started again from the fetch.
work=$cache/work-$key
src=$(unpacked_source "$work/src")
if [ -z "$src" ] || [ ! -f "$work/build/build.ninja" ]; then
    rm -rf "$work"
    mkdir -p "$work"
    echo "Fetching Debian's source of Qt $qt_version ..." >&2
    "$here/fetch-debian-source.sh" qt6-base "$work/src" ||
        fail "fetching Debian's source of qt6-base failed (see apt-get's message above)"
    src=$(unpacked_source "$work/src")
    [ -n "$src" ] || fail "apt-get source unpacked no qt6-base-* folder into $work/src"
fi
got=$(basename "$src"); got=${got#qt6-base-}; got=${got%%+*}
if [ "$got" != "$qt_version" ]; then
    echo "Debian's source is Qt $got, the host's tools are Qt $qt_version" >&2
    exit 1
fi

# The installed Qt's own toolchain file points at this one: it stays in the cache.
toolchain_file=$cache/mingw-w64-$(printf '%s' "$toolchain" | sha256sum | cut -c1-12).cmake
printf '%s' "$toolchain" >"$toolchain_file"

echo "Building Qt $qt_version for Windows into $prefix (takes long) ..." >&2
start=$(date +%s)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
    "${options[@]}" >&2 ||
    fail "configuring Qt for Windows failed (see CMake's message above)"
cmake --build "$work/build" -j "$jobs" >&2 ||
    fail "building Qt for Windows failed (see the compiler's message above; the build resumes from here next time)"
cmake --install "$work/build" >&2 || fail "installing Qt for Windows into $prefix failed"
end=$(date +%s)
echo "Qt $qt_version for Windows built in $(( (end - start) / 60 )) min" >&2
echo "$(( end - start ))" >"$prefix/.build-seconds"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
