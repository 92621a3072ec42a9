#!/usr/bin/env bash
# Cross-builds libjpeg (Debian's libjpeg-turbo, the same source as the Linux
# build's libjpeg62-turbo) for 64-bit Windows as a static library, once, into
# the cache beside Qt's (see build-qt-windows.sh). Prints its prefix.
set -euo pipefail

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

version=$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev)
options=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF
         -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
toolchain="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
"
key=$(printf '%s\n' "$version" "$(x86_64-w64-mingw32-gcc-posix -dumpfullversion)" "$toolchain" "${options[@]}" |
      sha256sum | cut -c1-12)
upstream=${version#*:}
prefix=$cache/libjpeg-turbo-${upstream%%-*}-win64-$key

exec 9>"$cache/.jpeg-$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
work=$cache/work-jpeg-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
"$here/fetch-debian-source.sh" libjpeg-turbo "$work/src"
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n1)
printf '%s' "$toolchain" >"$work/toolchain.cmake"
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" --target jpeg-static >&2
mkdir -p "$prefix/include" "$prefix/lib"
cp "$src/jpeglib.h" "$src/jerror.h" "$src/jmorecfg.h" "$work/build/jconfig.h" "$prefix/include/"
cp "$work/build/libjpeg.a" "$prefix/lib/"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
