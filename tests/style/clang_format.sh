#!/bin/sh
# Every tracked C++ file is laid out as the repository's .clang-format says: prints each difference and
# fails on any. Outside a git checkout (a source archive) every C++ file under the source folder counts.
# Usage: clang_format.sh CLANG_FORMAT SOURCE_DIR
set -eu
clang_format=$1
cd "$2"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find . -path ./server -prune -o -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
# --Werror turns each difference into an error and a non-zero exit; the file list goes in one call.
printf '%s\n' "$files" | xargs "$clang_format" --dry-run --Werror --style=file
