#!/usr/bin/env bash
# Sets everything up, then starts the game. Extra arguments go to zelk (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec "${ZELK_BUILD_DIR:-build}/zelk" "$@"
