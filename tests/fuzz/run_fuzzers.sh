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
#                                                 (default 1000000), the slowest targets'
#                                                 shared by MIK_FUZZ_SLOW_PARTS processes
#   MIK_FUZZ_BUILD_DIR   the build directory (default build-fuzz at the top of the repository)
#   MIK_FUZZ_JOBS        fuzzer processes run at once (default: the number of cores)
#   MIK_FUZZ_TARGETS     the targets to run, blank-separated (default: all of them)
#   MIK_FUZZ_SLOW_PARTS  in a campaign, the processes that share each slowest target's
#                        executions and corpus (default 2)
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

# How many processes share a target: in a campaign each slowest target is split into parts
# that run side by side on one corpus (libFuzzer takes in what the others found), each doing
# its share of the executions with a seed of its own.
parts_of() {
  case " ${slowest[*]} " in *" $1 "*) [ -n "$long_runs" ] && echo "$slow_parts" && return ;; esac
  echo 1
}

long_runs=
limit=()
slow_parts=${MIK_FUZZ_SLOW_PARTS:-2}
if [ "${1:-}" = "--long" ]; then
  long_runs=${2:-1000000}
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

# A target's fresh corpus: what its seed writer makes and its kept reproducers.
make_corpus() {
  local target=$1
  local corpus=$build/fuzz-corpus/$target
  rm -rf "$corpus"
  mkdir -p "$corpus"
  "$build/fuzz/${target}_seeds" "$corpus" || return
  if [ -d "$root/tests/fuzz/regressions/$target" ]; then
    cp "$root/tests/fuzz/regressions/$target"/* "$corpus"/ || return
  fi
}

# Part PART of PARTS of a target on its corpus (part 1 makes the corpus first); its exit
# status goes into the log directory. Run from run_and_record's "||", where errexit does not
# apply: each step says how it went.
run_part() {
  local target=$1 part=$2 parts=$3
  local corpus=$build/fuzz-corpus/$target
  local limit_part=("${limit[@]}") seed=()
  if [ -n "$long_runs" ]; then
    limit_part=(-runs=$(((long_runs + parts - part) / parts)))
  fi
  [ "$parts" -gt 1 ] && seed=(-seed="$part")
  "$build/fuzz/${target}_fuzzer" "${limit_part[@]}" "${seed[@]}" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$corpus"
}

run_and_record() {
  local name=$1 status=0
  shift
  "$@" >"$logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$logs/$name.status"
}

# The name of a part's log: the target's own when it is not split.
part_name() {
  if [ "$3" -gt 1 ]; then echo "$1.$2"; else echo "$1"; fi
}

for target in "${targets[@]}"; do
  rm -f "$logs/$target".*status "$logs/$target".*log
  if ! make_corpus "$target" >"$logs/$target.corpus.log" 2>&1; then
    echo 1 >"$logs/$target.status"
    continue
  fi
  parts=$(parts_of "$target")
  for ((part = 1; part <= parts; ++part)); do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    name=$(part_name "$target" "$part" "$parts")
    run_and_record "$name" run_part "$target" "$part" "$parts" &
  done
done
wait

failed=0
for target in "${targets[@]}"; do
  parts=$(parts_of "$target")
  total=0 target_failed=0
  for ((part = 1; part <= parts; ++part)); do
    name=$(part_name "$target" "$part" "$parts")
    status=$(cat "$logs/$name.status" 2>/dev/null || echo "unknown")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log" 2>/dev/null |
      tail -n 1)
    total=$((total + ${runs:-0}))
    if [ "$status" != 0 ]; then
      target_failed=1
      echo "fuzz $name: FAILED (exit status $status) after ${runs:-?} executions; output:" >&2
      tail -n 60 "$logs/$name.log" "$logs/$target.corpus.log" 2>/dev/null >&2
    fi
  done
  if [ "$target_failed" = 0 ]; then
    shared=
    [ "$parts" -gt 1 ] && shared=" in $parts processes"
    echo "fuzz $target: $total executions$shared, no fault"
  else
    failed=1
  fi
done
exit "$failed"
