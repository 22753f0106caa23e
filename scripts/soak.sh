#!/usr/bin/env bash
# Soak test, not part of the test command (it runs for a long time): plays at least GAMES bot
# games, half with the random bot and half with the greedy one, spread evenly over every shipped
# level, with the sanitizer (asan preset) build of sweetfall-sim. Reports the games played, their
# results, and every run that did not settle; fails on an unsettled run, a level that does not
# load, or a sanitizer report.
#
#   scripts/soak.sh GAMES [FIRST_SEED]      SOAK_JOBS=N runs N games at once (default 4)
set -euo pipefail
games=${1:?usage: scripts/soak.sh GAMES [FIRST_SEED]}
seed=${2:-1}
jobs=${SOAK_JOBS:-4}
cd "$(dirname "$0")/.."

build_log=$(mktemp)
if ! { cmake --preset asan && cmake --build --preset asan --target sweetfall-sim -j "$jobs"; } \
  >"$build_log" 2>&1; then
  tail -n 40 "$build_log" >&2
  echo "soak: the sanitizer build of sweetfall-sim failed" >&2
  rm -f "$build_log"
  exit 1
fi
rm -f "$build_log"
sim=build/asan/bin/sweetfall-sim
levels=$(find build/asan/share/sweetfall/data/qmb2021LevelData -name 'qmbLevel_*.data' | wc -l)
runs=$(((games + 2 * levels - 1) / (2 * levels)))
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
echo "soak: $((2 * levels * runs)) games: levels 1-$levels, $runs runs each per bot, seeds from $seed"
for bot in random greedy; do
  start=$SECONDS
  status=0
  "$sim" play --levels "1-$levels" --runs "$runs" --seed "$seed" --bot "$bot" --jobs "$jobs" \
    --json >"$work/$bot.jsonl" 2>"$work/$bot.err" || status=$?
  played=$(grep -c '"result":' "$work/$bot.jsonl" || true)
  wins=$(grep -c '"result":"win"' "$work/$bot.jsonl" || true)
  losses=$(grep -c '"result":"lose"' "$work/$bot.jsonl" || true)
  unsettled=$(grep -c '"result":"unsettled"' "$work/$bot.jsonl" || true)
  echo "soak: $bot bot: $played games in $((SECONDS - start)) s: $wins won, $losses lost," \
    "$unsettled unsettled"
  grep '"result":"unsettled"' "$work/$bot.jsonl" | sed 's/^/soak: unsettled: /' || true
  if ((status != 0 && status != 3)) || [ -s "$work/$bot.err" ]; then
    echo "soak: $bot bot: sweetfall-sim stopped with exit code $status:" >&2
    tail -n 40 "$work/$bot.err" >&2
    failed=1
  fi
  ((unsettled == 0)) || failed=1
done
if ((failed)); then
  echo "soak: FAILED" >&2
  exit 1
fi
echo "soak: every game settled"
