#!/usr/bin/env bash
# Sets up, then builds and runs every test: the release build with its unit, scenario and
# end-to-end tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of every fuzz target. Each configuration is built once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)

echo "== release build and tests"
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzz targets (short runs)"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
scripts/fuzz-smoke.sh build/fuzz "${FUZZ_SECONDS:-20}"

echo "== data check of the shipped folder"
build/release/bin/sweetfall-data check build/release/share/sweetfall/data

echo "all tests passed"
