#!/usr/bin/env bash
# Builds the benchmarks in Release (build-release/) and runs all of them at full size. Google
# Benchmark's JSON of the whole run goes into one file, whose path is the last line printed.
# Arguments are passed to the benchmark program (e.g. --benchmark_filter=RegisterModel).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build-release --target rolvanm_bench -j"$(nproc)"
mkdir -p build-release/results
out="$PWD/build-release/results/bench-$(date +%Y%m%d-%H%M%S).json"
unset ROLVANM_BENCH_SCALE
build-release/bench/rolvanm_bench --benchmark_out="$out" --benchmark_out_format=json "$@" >&2
echo "$out"
