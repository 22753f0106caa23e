#!/usr/bin/env bash
# Plays level 1 to a win in the real game window under Xvfb with real mouse drags, continues from
# the win panel into level 2, and checks from screenshots and the game's log that the first move
# changed the board, lowered the move counter and raised the score (while the idle frames before
# it changed nothing), that the win panel opened, and that level 2 started.
#
# The moves are the ones the greedy bot made in the recorded replay of level 1 with the same seed
# (a level's board depends only on its seed and the moves made on a still board, not on timing).
#
#   window_e2e.sh SWEETFALL_BINARY REPLAY_FILE ARTIFACT_DIR
#
# Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool is not installed).
set -euo pipefail

readonly SEED=7
# The win panel's continue button, in interface units (content pixels from the centre, y up).
readonly WIN_CONTINUE_X=0 WIN_CONTINUE_Y=-200

# Screen regions (WxH+X+Y) of the counters and of the board.
readonly MOVES_REGION=110x70+305+95
readonly SCORE_REGION=140x44+115+4
readonly BOARD_REGION=520x520+100+390

source "$(dirname "$0")/window_lib.sh"

binary=$1
replay=$2
artifacts=$3
prepare_folders

# The last progress line of level 1: "moves score".
level_progress() {
  grep -oE 'level 1: [0-9]+ moves left, score [0-9]+' "$artifacts/game.log" | tail -1 |
    sed -E 's/level 1: ([0-9]+) moves left, score ([0-9]+)/\1 \2/'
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

start_game "$binary" --profile "$work/profile.db" --level 1 --seed "$SEED" --frame-times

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

# The greedy bot's drags of the recorded replay, as "x0 y0 x1 y1" lines.
mapfile -t moves < <(
  grep -oE '\[[0-9]+,"(began|ended)",[0-9.]+,[0-9.]+\]' "$replay" |
    sed -E 's/\[[0-9]+,"(began|ended)",([0-9.]+),([0-9.]+)\]/\1 \2 \3/' |
    awk '$1 == "began" { start = $2 " " $3 } $1 == "ended" { print start, $2, $3 }')
((${#moves[@]} > 0)) || fail "no moves found in $replay"
echo "playing ${#moves[@]} moves from $replay"

read -r moves_before score_before <<<"$(level_progress)"
# shellcheck disable=SC2086
drag ${moves[0]}
sleep 0.3
wait_until_still after
echo "screenshot: $artifacts/after.png"
read -r moves_after score_after <<<"$(level_progress)"
echo "first move: moves $moves_before -> $moves_after, score $score_before -> $score_after"
((moves_after == moves_before - 1)) || fail "the move counter did not fall by one"
((score_after > score_before)) || fail "the score did not rise"
board_changed=$(shot_difference "$BOARD_REGION" before after)
moves_shown=$(shot_difference "$MOVES_REGION" before after)
score_shown=$(shot_difference "$SCORE_REGION" before after)
echo "changed pixels: board $board_changed, moves $moves_shown, score $score_shown"
((board_changed > 500)) || fail "the board did not change after the match"
((moves_shown > 0)) || fail "the move counter on screen did not change"
((score_shown > 0)) || fail "the score on screen did not change"

# Each later move once the board is still after the one before (the game logs it).
made=1
for move in "${moves[@]:1}"; do
  wait_for_log "level 1: $((moves_before - made)) moves left" 20
  # shellcheck disable=SC2086
  drag $move
  made=$((made + 1))
done
wait_for_log 'level 1: won' 20
wait_for_log 'ui: open qmbWinPanel' 40
sleep 2.5
screenshot win-panel
(($(shot_difference "$BOARD_REGION" after win-panel) > 5000)) || fail "no win panel on screen"

tap $WIN_CONTINUE_X $WIN_CONTINUE_Y
wait_for_log 'level 2: [0-9]+ moves left, score 0' 40
sleep 1
screenshot level-2

quit_game
# The frame times of the whole session (the scripted level, the panels, the transition).
grep -E '^frame times' "$artifacts/game.log" || fail "the game printed no frame times"
echo "PASSED"
