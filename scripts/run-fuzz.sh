#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS, starting
# from the committed corpus (new inputs go to a scratch folder, not the repo).
#   usage: scripts/run-fuzz.sh SECONDS
set -euo pipefail
seconds=${1:?usage: scripts/run-fuzz.sh SECONDS}
cd "$(dirname "$0")/.."
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in settings numbers propagation; do
    mkdir -p "$scratch/$target"
    echo "fuzz_$target: ${seconds}s from fuzz/corpus/$target"
    if ! build-fuzz/fuzz_$target "$scratch/$target" "fuzz/corpus/$target" \
            -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$scratch/" >"$scratch/$target.log" 2>&1; then
        tail -n 40 "$scratch/$target.log"
        echo "fuzz_$target failed" >&2
        exit 1
    fi
    tail -n 1 "$scratch/$target.log"
done
