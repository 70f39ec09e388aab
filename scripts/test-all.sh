#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the debug build, the build
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
# The benchmarks are built too, so that they keep compiling; they are run only when asked.
cmake --preset debug -DMIK_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
scripts/test-install.sh build
scripts/test-package.sh build

cmake --preset sanitize >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if [ -x tests/fuzz/run_fuzzers.sh ]; then
  tests/fuzz/run_fuzzers.sh
fi
tests/fuzz/run_editor_monkey.sh
