#!/usr/bin/env bash
# The level map in the real game window under Xvfb, on a fresh profile, with real mouse input:
# a slow drag scrolls the map and a fling keeps it scrolling after the button is released;
# fifteen flings carry it across more than a hundred levels while the game measures its frame
# times (printed as the map's scrolling figures); the sign-in calendar is claimed; the play
# button glides back to level 1 and opens the level-start panel, whose Play starts level 1.
# Then, on a profile prepared through the game's own store (sweetfall-sim game: level 11
# reached, 20 stars in the star box), the full star box is opened and claimed, level 11 is won
# with the recorded replay's drags (the win panel's coins and stars caught in flight), and the
# level-start panel of level 12 goes back to the map. Last, with the store's `inmap` setting
# (--inmap) on a profile at level 2, level 2 is won and the player lands on the map, which pays
# the win: the coins are caught flying to the top bar and the stars to the star box, and the
# guidance opens the level-start panel of level 3. Screenshots of every screen are kept.
#
#   map_e2e.sh SWEETFALL_BINARY SIM_BINARY LEVEL_11_REPLAY LEVEL_2_REPLAY ARTIFACT_DIR
#
# Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool is not installed).
set -euo pipefail

readonly SEED=7
# The map's viewport without the top bar and the bottom tabs (WxH+X+Y).
readonly MAP_REGION=720x760+0+200

# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

binary=$1
sim=$2
replay=$3
replay_2=$4
artifacts=$5
prepare_folders
log=$artifacts/game.log

# Pixels of the map region that differ between the screenshots named FIRST and SECOND.
map_difference() {
  shot_difference "$MAP_REGION" "$1" "$2"
}

# Moves the pressed mouse from screen height Y0 to Y1 at x 360 in STEPS motions PAUSE seconds
# apart, then releases it.
scroll_drag() {
  local y0=$1 y1=$2 steps=$3 pause=$4
  xdotool mousemove --window "$window" 360 "$y0" mousedown 1
  for step in $(seq 1 "$steps"); do
    xdotool mousemove --window "$window" 360 $((y0 + (y1 - y0) * step / steps))
    sleep "$pause"
  done
  xdotool mouseup 1
}

# Waits up to SECONDS for the COUNT-th log line matching PATTERN.
wait_for_count() {
  local pattern=$1 count=$2 seconds=$3
  for _ in $(seq 1 $((seconds * 4))); do
    (($(grep -cE "$pattern" "$log") >= count)) && return
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited while waiting for '$pattern'"
    sleep 0.25
  done
  fail "no $count log lines '$pattern' within $seconds seconds"
}

# Starts the game on the map for phase NAME (with any further game arguments); the game's log of
# the phase before is kept as NAME.log of that phase.
launch() {
  [[ -n "${phase:-}" && -f "$log" ]] && cp "$log" "$artifacts/$phase.log"
  phase=$1
  shift
  start_game "$binary" --profile "$work/profile.db" --map --seed "$SEED" --frame-times "$@"
  sleep 2
}

# Plays level LEVEL with the drags of the recorded run REPLAY, each once the board takes input
# again (the log's move count has come down to it), and waits for the win panel.
play_replay() {
  local file=$1 level=$2 moves moves_left move
  mapfile -t moves < <(
    grep -oE '\[[0-9]+,"(began|ended)",[0-9.]+,[0-9.]+\]' "$file" |
      sed -E 's/\[[0-9]+,"(began|ended)",([0-9.]+),([0-9.]+)\]/\1 \2 \3/' |
      awk '$1 == "began" { start = $2 " " $3 } $1 == "ended" { print start, $2, $3 }')
  ((${#moves[@]} > 0)) || fail "no moves found in $file"
  moves_left=$(grep -oE "level $level: [0-9]+ moves left" "$log" | tail -1 | grep -oE '[0-9]+ moves' |
    grep -oE '[0-9]+')
  for move in "${moves[@]}"; do
    wait_for_log "level $level: $moves_left moves left" 20
    # shellcheck disable=SC2086
    drag $move
    moves_left=$((moves_left - 1))
  done
  wait_for_log "level $level: won" 30
  wait_for_log 'ui: open qmbWinPanel' 40
}

# --- Scrolling: a drag, a fling, and the measured flings across a hundred levels ---
launch scroll
screenshot start
# The finger moving down the screen brings higher levels into view.
scroll_drag 400 700 10 0.03
sleep 0.5
screenshot dragged
(($(map_difference start dragged) > 5000)) || fail "the drag did not scroll the map"
scroll_drag 300 700 4 0.016
screenshot flung
sleep 0.3
screenshot flung-later
(($(map_difference flung flung-later) > 5000)) || fail "the map stopped with the finger"
sleep 3
screenshot rest
for _ in $(seq 1 15); do
  scroll_drag 300 700 4 0.016
  sleep 1
done
screenshot far
quit_game
frames=$(grep -E '^frame times' "$log") || fail "the game printed no frame times"
echo "map flings: $frames"

# --- The sign-in calendar, the level-start panel and the level ---
launch panels
tap -300 480
wait_for_log 'ui: open SignDayPanel' 10
sleep 1
screenshot sign-in
tap -153 -300
sleep 1.5
screenshot signed
tap 0 -430
wait_for_log 'ui: open PlayPanel' 10
sleep 1
screenshot level-start
tap 0 -110
wait_for_log 'level 1: [0-9]+ moves left, score 0' 40
sleep 3
screenshot level-1
quit_game

# --- A prepared profile: the star box opened, level 11 won, the payout and the marker ---
rm -f "$work"/profile.db*
"$sim" game --profile "$work/profile.db" --map --steps "set PassLevel 11; set StarBoxCount 20" \
  >/dev/null || fail "sweetfall-sim could not prepare the profile"
launch win
screenshot prepared
tap -294 350
wait_for_log 'ui: open StarBoxPanel' 10
sleep 1
screenshot star-box
tap 0 -200
sleep 4
screenshot star-box-opened
tap 0 -200
sleep 1
tap 262 240
sleep 1
screenshot star-box-closed
tap 0 -430
wait_for_log 'ui: open PlayPanel' 10
sleep 1.5
screenshot level-11-start
tap 0 -110
wait_for_log 'level 11: [0-9]+ moves left, score 0' 40
# The opening and the level-start gifts come first; the board takes drags once they are over.
sleep 4
play_replay "$replay" 11
sleep 2.5
screenshot level-11-won
# Continue: the coins and the stars fly in the win panel, the announcement of a booster reached
# at level 12 may come (its button goes on), then the level-start panel of level 12 opens in the
# level; its close button goes back to the map.
tap 0 -200
sleep 0.9
screenshot win-panel-flight
for _ in $(seq 1 240); do
  (($(grep -c 'ui: open PlayPanel' "$log") >= 2)) && break
  if grep -q 'ui: open UnlockPanel' "$log" && [[ -z "${unlock_tapped:-}" ]]; then
    sleep 1
    screenshot booster-unlocked
    tap 0 -190
    unlock_tapped=1
  fi
  sleep 0.25
done
wait_for_count 'ui: open PlayPanel' 2 5
sleep 1
screenshot level-12-start
tap 262 240
# Leaving a level shows the interstitial advert card over the map; its close button works once
# the countdown says "Skip".
sleep 2.5
screenshot leaving-advert
for _ in $(seq 1 12); do
  tap 240 390
  sleep 1
done
screenshot back-on-map
quit_game

# --- The store's inmap setting: level 2 won goes back to the map, which pays the win ---
# A player who has bought something sees no interstitial advert, so nothing covers the flight.
rm -f "$work"/profile.db*
"$sim" game --profile "$work/profile.db" --map --steps "set PassLevel 2; set PayIsSuccess 1" \
  >/dev/null || fail "sweetfall-sim could not prepare the profile"
launch inmap --inmap
tap 0 -430
wait_for_log 'ui: open PlayPanel' 10
sleep 1
tap 0 -110
wait_for_log 'level 2: [0-9]+ moves left, score 0' 40
sleep 4
play_replay "$replay_2" 2
sleep 2.5
tap 0 -200
wait_for_log 'map: payout flight of 50 coins, [1-3] stars' 20
# Coins leave one every 0.07 s and fly 0.6 s; the stars follow, one every 0.15 s. A screenshot
# itself takes a few tenths of a second.
sleep 0.3
screenshot payout-coins
screenshot payout-stars
wait_for_count 'ui: open PlayPanel' 2 10
sleep 1
screenshot payout-landed
quit_game
cp "$log" "$artifacts/$phase.log"
echo "PASSED"
