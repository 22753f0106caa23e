#!/usr/bin/env bash
# The shops and offers in the real game window under Xvfb, with real mouse taps, on a profile
# prepared through the game's own store (sweetfall-sim game): level 50 reached, 5000 coins, two
# lives, 4600 coins in the piggy bank, two crowns won in a row, and the day's first run made, which
# started the day's hot sale. From the map each shop is opened and one thing
# bought: a coin pack (the top bar's "+"), a life for 200 coins, three pre-level boosters in the
# booster shop (the level-start panel's booster the player has none of), the hot sale, the full
# piggy bank, a free reward for watching the advert card, and the crown panel is looked at. The
# profile is read back through the game's store to check what each purchase left. Screenshots of
# every shop are kept.
#
#   shops_e2e.sh SWEETFALL_BINARY SIM_BINARY ARTIFACT_DIR
#
# Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool is not installed).
set -euo pipefail

readonly SEED=7

# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

binary=$1
sim=$2
artifacts=$3
prepare_folders
log=$artifacts/game.log

# Opens a panel by tapping (X, Y) and waits for the window manager to log it.
open_panel() {
  tap "$1" "$2"
  wait_for_log "ui: open $3" 10
  sleep 1.2
}

# The prepared profile's stored integers KEYS (comma-separated), as the game's store reads them.
stored() {
  "$sim" game --profile "$work/profile.db" --map --clock "$(now)" --show "$1" --steps "frames 1" |
    tail -1
}

# --- The profile: prepared the day before, then opened today (the day's first run, which starts
# a hot sale), when the lives are set against today's clock ---
now() { date +%Y-%m-%dT%H:%M:%S; }
"$sim" game --profile "$work/profile.db" --map --clock "$(date -d yesterday +%Y-%m-%dT%H:%M:%S)" \
  --steps "set PassLevel 50; set Coin 5000; set JingZhuCoinCount 4600; set CrownNumber 2; \
set LastCrownNumber 1" >/dev/null || fail "sweetfall-sim could not prepare the profile"
"$sim" game --profile "$work/profile.db" --map --clock "$(now)" \
  --steps "set QmbLoveCount 2; set QmbFullLoveTime $(($(date +%s) + 3 * 1800))" >/dev/null ||
  fail "sweetfall-sim could not open the prepared profile today"

start_game "$binary" --profile "$work/profile.db" --map --seed "$SEED"
sleep 3
screenshot map

# --- Coin packs: the top bar's "+" beside the coins; the first pack goes through at once ---
open_panel 95 556 BuyGoldPanel
screenshot coin-packs
tap 150 170
wait_for_log 'DesktopHost: purchase of BigPack_1' 10
sleep 3
screenshot coin-pack-bought
tap 262 340
sleep 1

# --- Lives: the "+" beside the lives; one life for 200 coins ---
open_panel -240 556 BuyLovePanelUI
screenshot lives
tap -135 -150
sleep 2
screenshot life-bought

# --- The booster shop: the level-start panel's third booster, of which the player has none ---
open_panel 0 -430 PlayPanel
tap 150 10
wait_for_log 'ui: open BuySkillPanel' 10
sleep 1.2
screenshot booster-shop
tap 150 170
sleep 2
screenshot booster-bought
tap 262 240
sleep 1

# --- The hot sale started by the day's first run: its icon counts down ---
open_panel 294 195 'BuyHotSale[12]Panel'
screenshot hot-sale
tap 0 -270
wait_for_log 'DesktopHost: purchase of HotSale[12]' 10
sleep 4.5
screenshot hot-sale-bought
tap 262 340
sleep 1

# --- The piggy bank, full: bought, it empties and closes ---
open_panel 294 40 BuyJingZhuPanel
screenshot piggy-bank
tap 60 -280
wait_for_log 'DesktopHost: purchase of JingZhu' 10
sleep 3
screenshot piggy-bank-bought

# --- A free reward: the first slot's advert card plays to its end ---
open_panel -294 40 FreeRewardPanel
screenshot free-reward
tap -150 -230
sleep 1
screenshot free-reward-advert
wait_for_log 'DesktopHost: rewarded advert watched' 30
sleep 2.5
screenshot free-reward-taken
tap 262 340
sleep 1

# --- The crown streak: the bar moves from one crown to two ---
open_panel 294 -115 CrownPanel
sleep 1
screenshot crown
tap 240 225
sleep 1
screenshot back-on-map
quit_game

# --- What the purchases left in the profile ---
after=$(stored QmbLoveCount,JingZhuCoinCount,FreeRewardIndex,LastCrownNumber,PlayPropsSkill2)
echo "profile after the shops: $after"
# 5000 + 1200 (pack) - 200 (life) - 600 (boosters) + 2000 or 2500 (hot sale) + 6000 (bank) + 60.
[[ $after =~ \|\ coins\ (13460|13960)\  ]] || fail "the coins are not what the purchases give: $after"
# The hot sale's unlimited lives show 5; the stored count keeps the life bought.
[[ $after == *"QmbLoveCount 3"* ]] || fail "the life bought is not there: $after"
[[ $after == *"JingZhuCoinCount 0"* ]] || fail "the piggy bank was not emptied: $after"
[[ $after == *"FreeRewardIndex 1"* ]] || fail "the free reward did not move on: $after"
[[ $after == *"LastCrownNumber 2"* ]] || fail "the crown panel did not show the crowns won: $after"
# Three from the booster shop and one in either hot sale's pack.
[[ $after == *"PlayPropsSkill2 4"* ]] || fail "the booster shop did not give three boosters: $after"
cp "$log" "$artifacts/shops.log"
echo "PASSED"
