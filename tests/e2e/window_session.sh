# Shared by the end-to-end scripts (sourced, not run): entering Xvfb, a scratch folder and the
# failure report, finding the game window, the drags of a recorded replay, a finger-like drag, a
# tap, the log waits and quitting. The sourcing script sets game_pid when it starts the game and
# log to the game's log file.

readonly SKIP=77

# Re-runs the calling script inside a fresh Xvfb display unless it already runs in one; exits
# SKIP when xvfb-run or xdotool is missing.
enter_xvfb() {
  [[ -n "${SWEETFALL_E2E_INSIDE_XVFB:-}" ]] && return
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
}

# Makes the scratch folder `work` and removes it (and stops a game still running) on exit.
start_session() {
  work=$(mktemp -d)
  game_pid=""
  log=""
  trap 'if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid"; fi
        rm -rf "$work"' EXIT
}

# Reports a failure with the game's log and ends the script.
fail() {
  echo "FAILED: $*"
  if [[ -n "$log" ]]; then
    echo "--- game log ($log) ---"
    grep -v '^ALSA lib' "$log" || true
  fi
  exit 1
}

# Polls for the game's window for up to a minute (slow on a loaded machine), giving up early if
# the game dies; sets window and gives it the focus.
find_window() {
  window=""
  for _ in $(seq 1 120); do
    window=$(xdotool search --onlyvisible --name '^Sweetfall$' 2>/dev/null | head -1) || true
    [[ -n "$window" ]] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before opening its window"
    sleep 0.5
  done
  [[ -n "$window" ]] || fail "no Sweetfall window appeared within 60 seconds"
  xdotool windowfocus "$window" || true
}

# The drags of replay FILE as "x0 y0 x1 y1" lines, in screen pixels.
replay_drags() {
  grep -oE '\[[0-9]+,"(began|ended)",[0-9.]+,[0-9.]+\]' "$1" |
    sed -E 's/\[[0-9]+,"(began|ended)",([0-9.]+),([0-9.]+)\]/\1 \2 \3/' |
    awk '$1 == "began" { start = $2 " " $3 } $1 == "ended" { print start, $2, $3 }'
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

# Taps the interface point (x, y): content pixels from the screen's centre, y up.
tap() {
  xdotool mousemove --window "$window" $((360 + $1)) $((640 - $2)) click 1
}

# Waits up to SECONDS for a line of the game's log matching PATTERN.
wait_for_log() {
  local pattern=$1 seconds=$2
  for _ in $(seq 1 $((seconds * 4))); do
    grep -qE "$pattern" "$log" && return
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited while waiting for '$pattern'"
    sleep 0.25
  done
  fail "no log line '$pattern' within $seconds seconds"
}

# Asks the game to quit and checks that it does, cleanly.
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
