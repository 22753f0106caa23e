#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) on the C++ lines changed against a base, main by
# default: the branch's commits and what is not committed yet. Reads the compile commands of
# the release build, so configure that first (cmake --preset release). Exits non-zero when
# clang-tidy reports anything.
#
#   scripts/tidy-changed.sh            lines changed since the branch left main
#   scripts/tidy-changed.sh HEAD~3     lines changed in the last three commits and since
set -euo pipefail

root=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cd "$root"
base=$(git merge-base "${1:-main}" HEAD)
build=build/release
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy-changed: no $build/compile_commands.json; run: cmake --preset release" >&2
  exit 2
fi

# The build's compiler is g++: clang does not know some of its warning options.
report=$(git diff -U0 --no-color "$base" -- '*.cpp' '*.h' |
  clang-tidy-diff -p1 -path "$build" -quiet -j 4 -extra-arg=-Wno-unknown-warning-option 2>&1 |
  grep -v -e '^$' -e '^[0-9]* warnings\? generated\.$' -e '^No relevant changes found\.$' || true)
if [ -n "$report" ]; then
  echo "$report"
  exit 1
fi
echo "tidy-changed: nothing to report on the lines changed since $(git rev-parse --short "$base")"
