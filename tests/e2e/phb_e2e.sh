#!/usr/bin/env bash
# The leaderboard in the real game window under Xvfb, with real mouse taps and key presses, on a
# profile prepared through the game's own store (sweetfall-sim game: level 500 reached, no name
# chosen). The third tab opens the leaderboard and, since the player has no name, the name
# panel; closed, the wait notice gives way to the built-in board after 3 s with the player's
# row tinted at rank 5. Opened again, the panel's field is tapped and a name typed with key
# presses (a backspace among them, enter to save); the name goes up to the host capitalised and
# with the separators it held turned into spaces, and shows in the player's row. Back on the
# map, its play button shows again. Screenshots of every step are kept.
#
#   phb_e2e.sh SWEETFALL_BINARY SIM_BINARY ARTIFACT_DIR
#
# Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool is not installed).
set -euo pipefail

# Interface points (content pixels from the centre, y up).
readonly MAP_TAB_X=0 RANKING_TAB_X=240 TAB_Y=-570
readonly FIELD_X=0 FIELD_Y=20
readonly CLOSE_X=250 CLOSE_Y=170
# The player's row at rank 5 (the fifth row of the list), on screen: a point on its plate away
# from the texts, and the band of its name.
readonly ROW_PLATE_X=60 ROW_PLATE_Y=890
readonly ROW_NAME_REGION=300x70+180+877
# A point on the map's play button, on screen.
readonly PLAY_FACE_X=230 PLAY_FACE_Y=1065

# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

binary=$1
sim=$2
artifacts=$3
prepare_folders

# The colour of the screenshot NAME at screen point (x, y), as "R G B".
pixel() {
  convert "$artifacts/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# Whether the player's row shows in screenshot NAME: its plate is tinted orange.
expect_player_row() {
  local r g b
  read -r r g b <<<"$(pixel "$1" "$ROW_PLATE_X" "$ROW_PLATE_Y")"
  ((r > 220 && g > 150 && g < 215 && b < 150)) ||
    fail "no orange player's row at rank 5 in $1.png (the plate is $r $g $b)"
}

"$sim" game --profile "$work/profile.db" --map --steps "set PassLevel 500" >/dev/null ||
  fail "sweetfall-sim could not prepare the profile"
start_game "$binary" --profile "$work/profile.db" --map --seed 3
sleep 2
screenshot map

# --- The board, and the name panel a player without a name meets ---
tap "$RANKING_TAB_X" "$TAB_Y"
wait_for_log 'ui: open PhbNamePanel' 10
wait_for_log 'DesktopHost: leaderboard entry Zest Nova at level 500' 5
sleep 1
screenshot name-panel
tap "$CLOSE_X" "$CLOSE_Y"
sleep 0.5
screenshot waiting
sleep 3.5
screenshot board
expect_player_row board

# --- A name typed with real key presses ---
tap "$MAP_TAB_X" "$TAB_Y"
sleep 1
tap "$RANKING_TAB_X" "$TAB_Y"
wait_for_log 'ui: open PhbNamePanel' 10
sleep 1
tap "$FIELD_X" "$FIELD_Y"
sleep 0.3
xdotool type --delay 60 "zoe, mae|kx"
xdotool key BackSpace BackSpace
xdotool type --delay 60 "i"
sleep 0.5
screenshot typed
xdotool key Return
wait_for_log 'DesktopHost: leaderboard entry Zoe  mae i at level 500' 10
sleep 1.5
screenshot named
expect_player_row named
(($(shot_difference "$ROW_NAME_REGION" board named) > 300)) || fail "the player's row does not show the new name"

# --- Back on the map, its play button is there again ---
tap "$MAP_TAB_X" "$TAB_Y"
sleep 1
screenshot back-on-map
read -r r g b <<<"$(pixel back-on-map "$PLAY_FACE_X" "$PLAY_FACE_Y")"
((g > 140 && r < 120 && b < 100)) || fail "no green play button back on the map ($r $g $b)"
quit_game
