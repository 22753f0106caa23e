# Shared by the window tests: sourced after `set -euo pipefail`, with the script's arguments.
# Re-runs the calling script inside Xvfb (skipping when xvfb-run or xdotool is missing) and
# gives it: fail, screenshot, region_difference, shot_difference, tap, drag, wait_for_log,
# start_game and quit_game. The caller sets `artifacts` (a folder for screenshots and game.log)
# and calls prepare_folders, which empties it of an earlier run's and makes `work` (a scratch
# folder), before start_game.

readonly SKIP=77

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

game_pid=""
window=""

cleanup() {
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

prepare_folders() {
  mkdir -p "$artifacts"
  rm -f "$artifacts"/*.png "$artifacts"/*.log
  work=$(mktemp -d)
}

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

# Taps the interface point (x, y): content pixels from the screen's centre, y up.
tap() {
  xdotool mousemove --window "$window" $((360 + $1)) $((640 - $2)) click 1
}

# Drags from screen point (x0, y0) to (x1, y1) with a real button press and several small
# motions, as a finger would.
drag() {
  local x0 y0 x1 y1
  x0=$(printf '%.0f' "$1") y0=$(printf '%.0f' "$2") x1=$(printf '%.0f' "$3") y1=$(printf '%.0f' "$4")
  xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" $((x0 + (x1 - x0) * step / 8)) $((y0 + (y1 - y0) * step / 8))
    sleep 0.03
  done
  xdotool mouseup 1
}

# Waits up to SECONDS for a log line matching PATTERN.
wait_for_log() {
  local pattern=$1 seconds=$2
  for _ in $(seq 1 $((seconds * 4))); do
    grep -qE "$pattern" "$artifacts/game.log" && return
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited while waiting for '$pattern'"
    sleep 0.25
  done
  fail "no log line '$pattern' within $seconds seconds"
}

# Starts the game with the given arguments, its output in game.log, and polls for its window
# for up to a minute (slow on a loaded machine), giving up early if the game dies.
start_game() {
  "$@" >"$artifacts/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 1 120); do
    window=$(xdotool search --onlyvisible --name '^Sweetfall$' 2>/dev/null | head -1) || true
    [[ -n "$window" ]] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before opening its window"
    sleep 0.5
  done
  [[ -n "$window" ]] || fail "no Sweetfall window appeared within 60 seconds"
  xdotool windowfocus "$window" || true
}

# Asks the game to quit and checks that it ends cleanly within five seconds.
quit_game() {
  kill -TERM "$game_pid"
  for _ in $(seq 1 20); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.25
  done
  if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not quit when asked to"; fi
  wait "$game_pid" || fail "the game exited with $? when asked to quit"
  game_pid=""
}
