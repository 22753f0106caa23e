#!/usr/bin/env bash
# Checks the include lines of game/ against the order of its folders: a file may include headers
# of its own folder and of the folders below it, never of one above it or of a peer. engine/
# never includes game/. A folder of game/ that has no place in the order fails too, so a new
# folder is placed on purpose. Prints every offending line as file:line and exits 1.
#
# Usage: scripts/check-layers.sh [source root]   (default: this repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Bottom first. Folders on one line are peers: neither may include the other. game/'s own top
# files (none today) would belong to no layer and fail.
layers=(
  "data"
  "profile"
  "level"
  "ui"
  "shell"
  "scene"
  "board"
  "match"
  "skills"
  "play"
  "play/panels meta"
)

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done

failures=0
report() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

while IFS= read -r dir; do
  folder=${dir#game/}
  [[ -n ${rank[$folder]+set} ]] || report "$dir" "folder has no place in the layer order (scripts/check-layers.sh)"
done < <(find game -mindepth 1 \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' | sort -u)

while IFS=: read -r file line text; do
  [[ $text =~ \"([^\"]+)\" ]] && header=${BASH_REMATCH[1]}
  if [[ $file == engine/* ]]; then
    report "$file:$line" "engine/ includes $header"
    continue
  fi
  from=${file#game/}
  from=${from%/*}
  to=${header#game/}
  to=${to%/*}
  [[ $from == "$to" ]] && continue
  if [[ -z ${rank[$from]+set} || -z ${rank[$to]+set} ]]; then
    report "$file:$line" "includes $header, outside the layer order"
  elif ((rank[$to] >= rank[$from])); then
    report "$file:$line" "$from/ includes $header: game/$to/ is not below game/$from/"
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/' game engine || true)

if ((failures > 0)); then
  echo "check-layers: $failures line(s) against the folder order" >&2
  exit 1
fi
echo "check-layers: game/ follows the folder order"
