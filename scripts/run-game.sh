#!/usr/bin/env bash
# Sets up, builds the release configuration and starts the game with the data it ships.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sweetfall game_data game_art game_sounds
exec build/release/bin/sweetfall "$@"
