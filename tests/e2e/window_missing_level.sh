#!/usr/bin/env bash
# A level whose file is missing, in the real game window under Xvfb: over a copy of the data
# folder without level 1, a first run (which opens the newest level at once) lands on the map
# with a notice; after "OK", the map's Play and the level-start panel's Play (which takes a life)
# land there again with the life given back. The game keeps running throughout and quits cleanly.
#
#   window_missing_level.sh SWEETFALL_BINARY DATA_DIR ARTIFACT_DIR
#
# Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool is not installed).
set -euo pipefail

# Buttons, in interface units (content pixels from the centre, y up).
readonly NOTICE_OK_X=0 NOTICE_OK_Y=-190
readonly MAP_PLAY_X=0 MAP_PLAY_Y=-430
readonly PANEL_PLAY_X=0 PANEL_PLAY_Y=-110

source "$(dirname "$0")/window_lib.sh"

binary=$1
data=$2
artifacts=$3
prepare_folders

cp -r "$data" "$work/data"
rm "$work/data/qmb2021LevelData/qmbLevel_1.data"

start_game "$binary" --profile "$work/profile.db" --data "$work/data"
wait_for_log 'error: level 1 cannot be played: .*qmbLevel_1.data: missing file' 30
wait_for_log 'ui: open NoticePanel' 10
sleep 2
screenshot first-notice

tap $NOTICE_OK_X $NOTICE_OK_Y
sleep 1
tap $MAP_PLAY_X $MAP_PLAY_Y
wait_for_log 'ui: open PlayPanel' 10
sleep 1
tap $PANEL_PLAY_X $PANEL_PLAY_Y
for _ in $(seq 1 40); do
  (($(grep -c 'cannot be played' "$artifacts/game.log") >= 2)) && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game exited after Play"
  sleep 0.25
done
(($(grep -c 'cannot be played' "$artifacts/game.log") == 2)) || fail "Play did not fail again"
wait_for_log 'level 1: the life taken to enter it is given back' 5
sleep 2
screenshot second-notice
quit_game
echo "PASSED"
