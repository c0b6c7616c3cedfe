#!/bin/sh
# Builds the decode fuzzer with clang in build-fuzz and runs it for N seconds (default 60).
# Usage: fuzz/run.sh [SECONDS]
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DMARKET_BUILD_FUZZ=ON -DMARKET_BUILD_TESTS=OFF -DMARKET_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_decode -j2
work="$build/fuzz-corpus"   # new inputs go here; the committed seeds stay untouched
mkdir -p "$work" "$build/fuzz-artifacts"
"$build/fuzz/decode/fuzz_decode" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
  -artifact_prefix="$build/fuzz-artifacts/" "$work" "$root/fuzz/corpus/decode"
