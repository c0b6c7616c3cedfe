#!/bin/sh
# Builds the fuzz targets with clang in build-fuzz and runs them for N seconds in all (default 60): a
# third of it the decode fuzzer, a third the display fuzzer (every value shown, on deep and wide
# bodies), a sixth each the message plain text and the description rich text.
# Each input has a time limit, so an input that makes a rule slow fails the run like a crash.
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
cmake --build "$build" --target fuzz_decode fuzz_display fuzz_html_text fuzz_rich_text -j"$(nproc)" >/dev/null
mkdir -p "$build/fuzz-artifacts"

sixth=$((seconds / 6))
[ "$sixth" -ge 1 ] || sixth=1
third=$(((seconds - 2 * sixth) / 2))
[ "$third" -ge 1 ] || third=1

# fuzz DIR/TARGET SECONDS SEEDS: new inputs go to build-fuzz/fuzz-corpus/TARGET, the committed seeds
# stay untouched.
fuzz() {
  name=$(basename "$1")
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  "$build/fuzz/$1" -max_total_time="$2" -timeout=5 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name-" "$work" "$3"
}
fuzz decode/fuzz_decode "$third" "$root/fuzz/corpus/decode"
fuzz display/fuzz_display "$third" "$root/fuzz/corpus/display"
fuzz html/fuzz_html_text "$sixth" "$root/fuzz/corpus/html"
fuzz html/fuzz_rich_text "$sixth" "$root/fuzz/corpus/html"
