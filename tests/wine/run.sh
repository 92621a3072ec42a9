#!/usr/bin/env bash
# Runs a Windows test program under Wine, as ctest's cross-compiling emulator.
# Usage: run.sh PREFIX DLL-FOLDERS FONTDIR PROGRAM [ARGUMENTS...]
# (DLL-FOLDERS: Windows paths joined by "|", as ";" would split a CMake list)
#
# Wine hands no variable named QT_* to a Windows program, so those of the
# test's environment are set again inside, through a batch file.
set -euo pipefail
export WINEPREFIX=$1 WINEPATH=${2//|/;}
fontdir=$3
shift 3
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="

# Qt's offscreen platform on Windows finds fonts only in QT_QPA_FONTDIR.
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$fontdir}
# Wine hands a whole command line to cmd with its quotes escaped, which cmd
# does not read: the variables and the call go into a batch file instead.
batch=$(mktemp --suffix=.bat)
trap 'rm -f "$batch"' EXIT
# Paths converted first, so a failed conversion stops the run here.
program=$(winepath -w "$1")
batch_path=$(winepath -w "$batch")
shift
{
    while IFS= read -r -d '' entry; do
        case $entry in
            QT_*=*) printf '@set "%s"\r\n' "$entry" ;;
        esac
    done < <(env -0)
    printf '@"%s"' "$program"
    for arg in "$@"; do
        printf ' "%s"' "$arg"
    done
    printf '\r\n@exit /b %%ERRORLEVEL%%\r\n'
} >"$batch"
wine cmd /c "$batch_path"
