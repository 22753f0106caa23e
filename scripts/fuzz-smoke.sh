#!/usr/bin/env bash
# Runs every fuzz target in BUILD_DIR/bin for SECONDS each, seeded from fuzz/corpus/<target> and
# the shipped content (table texts for the table parser, level sources for the level loader),
# with the target's dictionary when there is one. Fails on any crash, leak or sanitizer report.
set -euo pipefail
build_dir=${1:?build dir}
seconds=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)

shopt -s nullglob
targets=("$build_dir"/bin/fuzz_*)
if ((${#targets[@]} == 0)); then
  echo "fuzz-smoke: no fuzz targets in $build_dir/bin" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  name=$(basename "$target")
  work=$(mktemp -d)
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds+=("$root/fuzz/corpus/$name")
  case "$name" in
    fuzz_table_text) seeds+=("$root/content/tables") ;;
    fuzz_level) seeds+=("$root/content/levels") ;;
  esac
  dict=()
  [ -f "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
  echo "fuzz-smoke: $name for ${seconds}s"
  "$target" "$work" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 2>"$work.log" || {
      tail -n 60 "$work.log" >&2
      echo "fuzz-smoke: $name failed" >&2
      exit 1
    }
  grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "$work.log" | sed "s/^/  $name /"
  rm -rf "$work" "$work.log"
done
