#!/usr/bin/env bash
# Runs every fuzz target in BUILD_DIR/bin for SECONDS each, with the target's dictionary when
# there is one. Fails on any crash, leak or sanitizer report.
#
# Each target starts from its hand-written seeds (the files directly in fuzz/corpus/<target>),
# the shipped content (table texts for the table parser, level sources for the level loader)
# and what earlier runs found (fuzz/corpus/<target>/grown). After the run, the inputs that reach
# code the seeds do not are merged (libFuzzer -merge=1) into a fresh grown/ that replaces the old
# one, so the kept corpus stays small and the next run starts where this one stopped. Commit
# grown/ to keep it.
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

work="" log="" merged=""
trap 'rm -rf "$work" "$log" "$merged"' EXIT

fail() {
  tail -n 60 "$1" >&2
  echo "fuzz-smoke: $2 failed" >&2
  exit 1
}

for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$root/fuzz/corpus/$name"
  grown="$corpus/grown"
  mkdir -p "$grown"
  seeds=("$corpus")  # read with its subfolders, grown/ among them
  case "$name" in
    fuzz_table_text) seeds+=("$root/content/tables") ;;
    fuzz_level) seeds+=("$root/content/levels") ;;
  esac
  dict=()
  [ -f "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
  work=$(mktemp -d)
  log="$work.log"
  echo "fuzz-smoke: $name for ${seconds}s"
  "$target" "$work" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 2>"$log" || fail "$log" "$name"
  grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "$log" | sed "s/^/  $name /"

  # The seeds go first into the fresh folder, so only inputs that add to them are merged in;
  # then they are taken out again, leaving what was grown.
  merged=$(mktemp -d)
  for seed_dir in "${seeds[@]}"; do
    find "$seed_dir" -path "$grown" -prune -o -type f -print | while read -r seed; do
      cp "$seed" "$merged/seed-$(basename "$seed_dir")-$(basename "$seed")"
    done
  done
  "$target" -merge=1 "$merged" "$grown" "$work" -timeout=10 -rss_limit_mb=2048 2>>"$log" ||
    fail "$log" "$name (merge)"
  rm -f "$merged"/seed-*
  chmod 755 "$merged"
  rm -rf "$grown"
  mv "$merged" "$grown"
  merged=""
  echo "  $name kept $(find "$grown" -type f | wc -l) grown inputs"
  rm -rf "$work" "$log"
done
