#!/usr/bin/env bash
# Installs what is missing, builds the system and starts the editor in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build-release
exec build-release/bin/mik2d "$@"
