#!/usr/bin/env bash
# Builds the fuzz harnesses of the parsers (fuzz/) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each of them for a while.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is the time of each harness (default 3: a smoke run of about 25 s in all); TARGETs are
# harness names such as "filter" or "dates" (default: all). What a harness finds is kept as
# build-fuzz/findings/<target>-crash-..., its log in build-fuzz/logs/<target>.log, and the script
# fails. New inputs worth keeping collect in build-fuzz/corpus/<target>; fuzz/corpus/<target> holds
# the seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-3}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(amounts currency dates identifiers amount_words xml_text filter)
fi

scripts/install-deps.sh

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DRV_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-O1 \
  "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/findings build-fuzz/logs
failed=()
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  corpora=("$work")
  [[ -d fuzz/corpus/$target ]] && corpora+=("fuzz/corpus/$target")
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096
    -artifact_prefix="build-fuzz/findings/$target-")
  [[ -f fuzz/$target.dict ]] && options+=(-dict="fuzz/$target.dict")
  log=build-fuzz/logs/$target.log
  if build-fuzz/fuzz/fuzz_"$target" "${options[@]}" "${corpora[@]}" >"$log" 2>&1; then
    echo "fuzz $target: $(grep -Eo '#[0-9]+' "$log" | tail -1 | tr -d '#') inputs, nothing found"
  else
    echo "fuzz $target: FOUND A FAULT (log: $log)"
    tail -n 40 "$log"
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
