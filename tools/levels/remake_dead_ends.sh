#!/bin/bash
# Makes generated levels again until no bot run of them ends in a board that no reshuffle can
# give a move: each level keeps its recipe (goal, shape, size, extras) and takes the next seed of
# its own series; after three seeds that still dead-end, the recipe is eased one step. Every try
# is played by the random, greedy and goal bots, RUNS seeds each. The levels' moves and star
# scores are then balanced again (see docs/levels.md).
#
#   tools/levels/remake_dead_ends.sh BUILD LEVEL...      (BUILD: build/release)
set -euo pipefail

build=${1:?usage: remake_dead_ends.sh BUILD LEVEL...}
shift
readonly runs=${RUNS:-20}
readonly tries=${TRIES:-9}
readonly seed_step=1000
cd "$(dirname "$0")/../.."

dead_ends() {  # prints how many runs of level $1 dead-end, over every bot
  local total=0 count bot
  for bot in random greedy goal; do
    count=$("$build/bin/sweetfall-sim" play --level "$1" --runs "$runs" --seed 1 --bot "$bot" \
      --jobs 4 --json | grep '"summary"' | sed 's/.*"dead_ends":\([0-9]*\).*/\1/')
    total=$((total + count))
  done
  echo "$total"
}

remaining=("$@")
for ((try = 1; try <= tries && ${#remaining[@]} > 0; ++try)); do
  for level in "${remaining[@]}"; do
    file=content/levels/$level.json
    recipe=$(jq -r .recipe "$file")
    seed=$(jq -r .seed "$file")
    if ((try % 3 == 0)); then
      "$build/bin/sweetfall-levels" ease "$file" >/dev/null
    else
      until "$build/bin/sweetfall-levels" make --number "$level" --recipe "$recipe" \
        --seed $((seed + seed_step)) --out "$file" 2>/dev/null; do
        seed=$((seed + seed_step))
      done
    fi
  done
  cmake --build --preset "$(basename "$build")" --target game_data >/dev/null
  still=()
  for level in "${remaining[@]}"; do
    count=$(dead_ends "$level")
    echo "try $try: level $level: $(jq -r '.recipe + " seed " + (.seed | tostring)' \
      content/levels/"$level".json): $count dead ends"
    ((count == 0)) || still+=("$level")
  done
  remaining=("${still[@]+"${still[@]}"}")
done
if ((${#remaining[@]} > 0)); then
  echo "still dead-ending: ${remaining[*]}" >&2
  exit 1
fi
