#!/usr/bin/env bash
# Plays one move of level 1 in the real game window under Xvfb with real mouse drags, and checks
# from screenshots that the board, the move counter and the score changed while the idle frames
# before the drag did not.
#
#   window_e2e.sh SWEETFALL_BINARY ARTIFACT_DIR
#
# Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool is not installed).
set -euo pipefail

readonly SKIP=77
readonly SEED=7

# Board geometry of level 1 in the 720 x 1280 window: 7 x 7 cells of 72 px, first cell centre.
readonly COLUMNS=7 ROWS=7 CELL=72 FIRST_X=144 FIRST_Y=532
# Screen regions (WxH+X+Y) of the counters and of the board.
readonly MOVES_REGION=100x100+63+100
readonly SCORE_REGION=200x50+260+80
readonly BOARD_REGION=520x520+100+490

if [[ -z "${SWEETFALL_E2E_INSIDE_XVFB:-}" ]]; then
  for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed"
      exit "$SKIP"
    fi
  done
  for tool in import convert compare; do
    command -v "$tool" >/dev/null || { echo "FAILED: imagemagick's $tool is missing"; exit 1; }
  done
  export SWEETFALL_E2E_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 720x1280x24 -nolisten tcp" bash "$0" "$@"
fi

binary=$1
artifacts=$2
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png "$artifacts"/game.log
work=$(mktemp -d)
game_pid=""

cleanup() {
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  echo "--- game log ($artifacts/game.log) ---"
  grep -v '^ALSA lib' "$artifacts/game.log" || true
  exit 1
}

screenshot() {
  import -window root "$artifacts/$1.png"
  echo "screenshot: $artifacts/$1.png"
}

# Number of pixels of REGION that differ (beyond a small colour tolerance) between two images.
region_difference() {
  local region=$1 first=$2 second=$3
  convert "$first" -crop "$region" +repage "$work/first.png"
  convert "$second" -crop "$region" +repage "$work/second.png"
  # compare exits 1 when the images differ; the count goes to stderr.
  compare -metric AE -fuzz 5% "$work/first.png" "$work/second.png" null: 2>&1 || true
}

# Difference of REGION between the screenshots named FIRST and SECOND.
shot_difference() {
  region_difference "$1" "$artifacts/$2.png" "$artifacts/$3.png"
}

# Drags the piece at cell (column, row) one cell in direction (dx, dy) with a real button press
# and several small motions, as a finger would.
drag() {
  local column=$1 row=$2 dx=$3 dy=$4
  local x=$((FIRST_X + column * CELL)) y=$((FIRST_Y + row * CELL))
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  for _ in 1 2 3 4 5 6 7 8; do
    xdotool mousemove_relative -- $((dx * 10)) $((dy * 10))
    sleep 0.03
  done
  xdotool mouseup 1
}

# Saves a screenshot NAME once the board has stopped changing (the swap, the clearing and the
# falls are over): two shots half a second apart agree.
wait_until_still() {
  local name=$1
  screenshot "$name" >/dev/null
  for _ in $(seq 1 20); do
    sleep 0.5
    mv "$artifacts/$name.png" "$work/previous.png"
    screenshot "$name" >/dev/null
    if [[ $(region_difference "$BOARD_REGION" "$work/previous.png" "$artifacts/$name.png") == 0 ]]; then
      return
    fi
  done
  fail "the board kept changing for 10 seconds"
}

"$binary" --profile "$work/profile.db" --level 1 --seed "$SEED" >"$artifacts/game.log" 2>&1 &
game_pid=$!

# Polls for the window for up to a minute (slow on a loaded machine), giving up early if the
# game dies.
window=""
for _ in $(seq 1 120); do
  window=$(xdotool search --onlyvisible --name '^Sweetfall$' 2>/dev/null | head -1) || true
  [[ -n "$window" ]] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game exited before opening its window"
  sleep 0.5
done
[[ -n "$window" ]] || fail "no Sweetfall window appeared within 60 seconds"
xdotool windowfocus "$window" || true

# Let the level's opening settle, then prove the counters stand still without input, so that a
# change after the drag is the drag's doing.
sleep 2
wait_until_still before-idle
sleep 1
wait_until_still before
echo "screenshot: $artifacts/before-idle.png"
echo "screenshot: $artifacts/before.png"
for region in "$MOVES_REGION" "$SCORE_REGION"; do
  [[ $(shot_difference "$region" before-idle before) == 0 ]] ||
    fail "region $region changed without any input"
done

# With this seed, dragging the triangle at (2, 2) up makes three triangles in row 1. Should the
# board generation change, try the other swaps until one is accepted.
candidates=("2 2 0 -1")
for row in $(seq 0 $((ROWS - 1))); do
  for column in $(seq 0 $((COLUMNS - 1))); do
    if ((column + 1 < COLUMNS)); then candidates+=("$column $row 1 0"); fi
    if ((row + 1 < ROWS)); then candidates+=("$column $row 0 1"); fi
  done
done

deadline=$((SECONDS + 30))
moved=""
for candidate in "${candidates[@]}"; do
  ((SECONDS < deadline)) || break
  kill -0 "$game_pid" 2>/dev/null || fail "the game exited while being played"
  # shellcheck disable=SC2086
  drag $candidate
  sleep 0.3
  wait_until_still after
  if [[ $(shot_difference "$MOVES_REGION" before after) != 0 ]]; then
    moved=$candidate
    break
  fi
done
[[ -n "$moved" ]] || fail "no drag changed the move counter"
echo "swap accepted: cell and direction $moved"
echo "screenshot: $artifacts/after.png"

board_changed=$(shot_difference "$BOARD_REGION" before after)
score_changed=$(shot_difference "$SCORE_REGION" before after)
echo "changed pixels: board $board_changed, score $score_changed"
((board_changed > 500)) || fail "the board did not change after the match"
((score_changed > 0)) || fail "the score did not change after the match"

kill -0 "$game_pid" 2>/dev/null || fail "the game exited while being played"
xdotool key --window "$window" Escape
for _ in $(seq 1 20); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.25
done
if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not quit on Escape"; fi
wait "$game_pid" || fail "the game exited with $? after Escape"
game_pid=""
echo "PASSED"
