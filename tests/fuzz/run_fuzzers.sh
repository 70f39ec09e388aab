#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in a build directory of their own and
# runs the panel decoder fuzzer for a short time from a seed corpus of freshly encoded panels.
# Exits non-zero when the build fails or the fuzzer finds a crash; the crashing input is kept in
# the build directory's fuzz-artifacts/.
#
# Usage: tests/fuzz/run_fuzzers.sh [SECONDS]
#   SECONDS             how long the fuzzer runs (default 20)
#   MIK_FUZZ_BUILD_DIR  the build directory (default build-fuzz at the top of the repository)
set -euo pipefail

seconds=${1:-20}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${MIK_FUZZ_BUILD_DIR:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link" \
  -DMIK_FUZZ=ON -DMIK_SANITIZE=ON -DMIK_BENCH=OFF >/dev/null
cmake --build "$build" --target panel_decoder_fuzzer panel_fuzz_seeds printer_stream_fuzzer \
  printer_stream_seeds

corpus=$build/fuzz-corpus/panel_decoder
artifacts=$build/fuzz-artifacts
rm -rf "$corpus"
mkdir -p "$corpus" "$artifacts"
"$build/fuzz/panel_fuzz_seeds" "$corpus"

"$build/fuzz/panel_decoder_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus"

# mikprint's stream interpreter: a few seconds, it is small.
stream_corpus=$build/fuzz-corpus/printer_stream
rm -rf "$stream_corpus"
mkdir -p "$stream_corpus"
"$build/fuzz/printer_stream_seeds" "$stream_corpus"
"$build/fuzz/printer_stream_fuzzer" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$stream_corpus"
