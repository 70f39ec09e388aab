#!/usr/bin/env bash
# Installs what is missing, builds the system and starts the editor in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
# The programs alone: the tests and benchmarks are scripts/test-all.sh's.
cmake --build build-release --target mik_programs
# The editor finds its home directory (its font, MIK.CNF, the programs it starts) along PATH.
export PATH="$PWD/build-release/bin:$PATH"
exec mik2d "$@"
