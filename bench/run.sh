#!/usr/bin/env bash
# Runs every benchmark of a bench build: bench/run.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
"$build/bench/bench_propagation"
