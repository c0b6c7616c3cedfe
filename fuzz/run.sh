#!/bin/sh
# Builds the decode fuzzer with clang in build-fuzz and runs it for N seconds (default 60).
# Usage: fuzz/run.sh [SECONDS]
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DMARKET_BUILD_FUZZ=ON -DMARKET_BUILD_TESTS=OFF -DMARKET_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined" >/dev/null
# -O1 with line tables only: sanitizer builds of the template-heavy records are slow to compile, and
# the fuzzer needs line numbers, not full debug information, to report a crash.
cmake --build "$build" --target fuzz_decode -j"$(nproc)" >/dev/null
work="$build/fuzz-corpus"   # new inputs go here; the committed seeds stay untouched
mkdir -p "$work" "$build/fuzz-artifacts"
"$build/fuzz/decode/fuzz_decode" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
  -artifact_prefix="$build/fuzz-artifacts/" "$work" "$root/fuzz/corpus/decode"
