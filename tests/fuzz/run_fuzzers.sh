#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in a build directory of their own and
# runs every one of them, in parallel over the cores, each from a seed corpus its seed writer
# makes at run time plus the kept crash reproducers of regressions/TARGET/. Exits non-zero when
# the build fails or any target finds a crash; the crashing input is kept in the build
# directory's fuzz-artifacts/, named after its target, and the target's output in fuzz-logs/.
#
# Usage: tests/fuzz/run_fuzzers.sh [SECONDS]      a short run: every target for SECONDS
#                                                 (default: a 40-second budget shared over
#                                                 the cores, 2 to 10 seconds a target)
#        tests/fuzz/run_fuzzers.sh --long [RUNS]  a campaign: RUNS executions a target
#                                                 (default 1000000)
#   MIK_FUZZ_BUILD_DIR  the build directory (default build-fuzz at the top of the repository)
#   MIK_FUZZ_JOBS       targets run at once (default: the number of cores)
#   MIK_FUZZ_TARGETS    the targets to run, blank-separated (default: all of them)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${MIK_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${MIK_FUZZ_JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link" \
  -DMIK_FUZZ=ON -DMIK_SANITIZE=ON -DMIK_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target mik_fuzzers

read -r -a listed <<<"${MIK_FUZZ_TARGETS:-$(tr '\n' ' ' <"$build/fuzz/targets.txt")}"
# The slowest targets (each run drives the editor's whole file command) start first, so that
# in a campaign they have every minute while the fast ones share the other cores.
slowest=(symbol_file macro_file)
targets=()
for target in "${slowest[@]}" "${listed[@]}"; do
  case " ${listed[*]} " in *" $target "*) ;; *) continue ;; esac
  case " ${targets[*]} " in *" $target "*) continue ;; esac
  targets+=("$target")
done

if [ "${1:-}" = "--long" ]; then
  limit=(-runs="${2:-1000000}")
else
  if [ $# -ge 1 ]; then
    seconds=$1
  else
    seconds=$((40 * jobs / ${#targets[@]}))
    seconds=$((seconds < 2 ? 2 : seconds > 10 ? 10 : seconds))
  fi
  limit=(-max_total_time="$seconds")
fi

artifacts=$build/fuzz-artifacts
logs=$build/fuzz-logs
mkdir -p "$artifacts" "$logs"

# One target: a fresh corpus from its seed writer and its kept reproducers, then the fuzzer;
# its exit status goes into the log directory.
run_target() {
  local target=$1
  local corpus=$build/fuzz-corpus/$target
  rm -rf "$corpus"
  mkdir -p "$corpus"
  # Run from run_and_record's "||", where errexit does not apply: each step says how it went.
  "$build/fuzz/${target}_seeds" "$corpus" || return
  if [ -d "$root/tests/fuzz/regressions/$target" ]; then
    cp "$root/tests/fuzz/regressions/$target"/* "$corpus"/ || return
  fi
  "$build/fuzz/${target}_fuzzer" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$corpus"
}

run_and_record() {
  local status=0
  run_target "$1" >"$logs/$1.log" 2>&1 || status=$?
  echo "$status" >"$logs/$1.status"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  rm -f "$logs/$target.status"
  run_and_record "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(cat "$logs/$target.status" 2>/dev/null || echo "unknown")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log" | tail -n 1)
  if [ "$status" = 0 ]; then
    echo "fuzz $target: ${runs:-?} executions, no fault"
  else
    failed=1
    echo "fuzz $target: FAILED (exit status $status) after ${runs:-?} executions; output:" >&2
    tail -n 60 "$logs/$target.log" >&2
  fi
done
exit "$failed"
