#!/usr/bin/env bash
# The cat companion in the real game window under Xvfb, with real mouse taps, on a profile
# prepared through the game's own store (sweetfall-sim game, on today's date so the window's run
# keeps the day's tasks): level 21 reached, four food, every task of the day finished. From the
# map the cat button opens the cat panel; the cat is petted on its head; the task introduction
# leads to the task page, where the first task's reward is taken; the food is fed; the wardrobe
# introduction leads to the wardrobe, where the party hat is put on and, on the clothes tab, the
# bell collar; the cat is named by typing on the keyboard. The profile afterwards holds what the
# taps and the typing did. Screenshots of every step are kept.
#
#   cat_e2e.sh SWEETFALL_BINARY SIM_BINARY ARTIFACT_DIR
#
# Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool is not installed).
set -euo pipefail

readonly SEED=7
# The cat panel's title ribbon, where the cat's name is written (WxH+X+Y).
readonly RIBBON_REGION=300x70+210+240

# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

binary=$1
sim=$2
artifacts=$3
prepare_folders
log=$artifacts/game.log

# The stored integer KEY of the profile, read through the game's own store.
stored() {
  "$sim" game --profile "$work/profile.db" --map --clock "$today" --show "$1" --steps "frames 1" |
    tail -1 | grep -oE "\| $1 -?[0-9]+" | grep -oE -- '-?[0-9]+$'
}

today=$(date +%Y-%m-%dT%H:%M:%S)
tasks="set PassLevel 21; set CatFoodCount 4"
for id in $(seq 1 10); do tasks+="; set CatTaskValue$id 100"; done
"$sim" game --profile "$work/profile.db" --map --clock "$today" --steps "$tasks" >/dev/null ||
  fail "sweetfall-sim could not prepare the profile"

start_game "$binary" --profile "$work/profile.db" --map --seed "$SEED"
sleep 2
screenshot map

tap -294 -115
wait_for_log 'ui: open CatPanel' 10
sleep 1.5
screenshot cat-panel

# Petting the head: the head leans into the hand.
tap 0 200
sleep 0.35
screenshot petting

# The first visit to the tasks shows their introduction; its OK opens the task page.
tap -110 -260
sleep 0.8
screenshot task-introduction
tap 0 -170
sleep 0.8
screenshot tasks
tap 160 210
sleep 0.8
screenshot task-taken
tap 262 350
sleep 0.8

# Feeding: six food make sixty growth points, level 3.
tap 110 -150
sleep 0.5
screenshot eating
sleep 1.5
screenshot fed

# The wardrobe: its introduction first, then the hats; on the clothes tab the bell collar.
tap 110 -260
sleep 0.8
screenshot wardrobe-introduction
tap 0 -170
sleep 1.2
screenshot wardrobe
tap -150 -165
sleep 0.8
screenshot wearing-hat
tap 0 -60
sleep 0.5
tap -150 -165
sleep 0.8
screenshot dressed

# The name page: the stored name is rubbed out and a new one typed with real key presses; enter
# stores it.
tap 0 365
sleep 0.8
xdotool key --window "$window" --delay 40 BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --window "$window" --delay 60 "Mochi"
sleep 0.3
screenshot naming
xdotool key --window "$window" Return
sleep 0.8
screenshot named
quit_game

food=$(stored CatFoodCount)
growth=$(stored CatLevelValue)
hat=$(stored CatSkin0)
clothes=$(stored CatSkin2)
echo "profile: food $food, growth $growth, hat $hat, clothes $clothes"
[[ "$food" == 0 ]] || fail "the food was not all eaten: $food left"
[[ "$growth" == 60 ]] || fail "four food and a reward of two should make 60 growth points, not $growth"
[[ "$hat" == 1 ]] || fail "the party hat is not worn (hat $hat)"
[[ "$clothes" == 1 ]] || fail "the bell collar is not worn (clothes $clothes)"
# The title ribbon shows the new name: its text differs from the one before.
convert "$artifacts/dressed.png" -crop "$RIBBON_REGION" +repage "$work/before.png"
convert "$artifacts/named.png" -crop "$RIBBON_REGION" +repage "$work/after.png"
changed=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" null: 2>&1 || true)
((changed > 500)) || fail "the title ribbon still shows the old name ($changed pixels differ)"
echo "PASSED"
