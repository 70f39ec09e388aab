#!/usr/bin/env bash
# A monkey test of the whole editor: the sanitizer build of mik2d runs headless on random key
# scripts, one seed after another, each in a fresh temporary directory that is its current
# directory, its drive C: and its printer. A run fails on a crash, a sanitizer report, a
# non-zero exit or a hang (every script ends, and the editor exits when its script runs out, so
# a run still going after the time limit is a hang). The first failure stops the test with its
# seed, its script and the editor's output; its directory is kept.
#
# Usage: tests/fuzz/run_editor_monkey.sh [RUNS] [KEYS]
#   RUNS                  how many seeds (default 30)
#   KEYS                  script steps per run (default 400)
#   MIK_MONKEY_SEED       the first seed (default 1); run N uses seed FIRST + N
#   MIK_MONKEY_TIMEOUT    seconds a run may take (default 20)
#   MIK_MONKEY_BUILD_DIR  the sanitizer build (default build-sanitize at the top of the repository)
#   MIK_MONKEY_NO_BUILD   when 1, runs what is built without building (for runs side by side)
#
# The runs kept in regressions/editor_monkey/seeds.txt (a seed and its number of steps a line)
# go first, every time.
#
# To replay a failure: editor_monkey SEED KEYS . > keys.txt (it also writes the macro files the
# script plays), then run mik2d on it as below.
set -euo pipefail

runs=${1:-30}
keys=${2:-400}
first_seed=${MIK_MONKEY_SEED:-1}
limit=${MIK_MONKEY_TIMEOUT:-20}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${MIK_MONKEY_BUILD_DIR:-$root/build-sanitize}

if [ "${MIK_MONKEY_NO_BUILD:-0}" != 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIK_SANITIZE=ON \
      -DMIK_BENCH=OFF >/dev/null
  fi
  # The editor and everything it loads or starts from its home directory.
  if ! output=$(cmake --build "$build" --target mik2d editor_monkey mik_carta3 mik21_ovl miklote \
    mikcop crvfix mikpanel 2>&1); then
    echo "$output" >&2
    echo "editor monkey: the build failed" >&2
    exit 1
  fi
fi

bin=$build/bin
monkey=$build/fuzz/editor_monkey
work=$(mktemp -d "${TMPDIR:-/tmp}/editor-monkey.XXXXXX")

# Sanitizer reports end the run with an exit code of their own, so no report goes unnoticed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:exitcode=90:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:exitcode=91}
# The DOS shell item starts a program that returns at once instead of an interactive shell.
export COMSPEC=/bin/true
unset MIK_DRIVE_C MIK_MACHINE_FD MIK_KEYS MIK_HEADLESS MIK_PSP MIK_PSP_PROGRAM

fail() {
  local seed=$1 steps=$2 why=$3 dir=$4
  echo "editor monkey: seed $seed: $why (run kept in $dir)" >&2
  echo "--- replay: $monkey $seed $steps . > keys.txt" >&2
  echo "--- editor output:" >&2
  tail -c 20000 "$dir/editor.log" >&2 || true
  exit 1
}

# One run: its seed and how many steps its script has.
run_one() {
  local seed=$1 steps=$2
  local dir=$work/$seed
  mkdir -p "$dir"
  "$monkey" "$seed" "$steps" "$dir" >"$dir/keys.txt"
  local status=0
  (cd "$dir" && PATH="$bin:$PATH" MIK_PRINTER="$dir/printer.out" XDG_STATE_HOME="$dir/state" \
    XDG_CONFIG_HOME="$dir/config" \
    timeout -k 5 "$limit" mik2d --headless --keys keys.txt --dump-screen screen.pbm \
    --dump-panel panel.pbm </dev/null >"$dir/editor.log" 2>&1) || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    fail "$seed" "$steps" "hang: still running after ${limit} s" "$dir"
  elif [ "$status" -ne 0 ]; then
    fail "$seed" "$steps" "exit status $status" "$dir"
  elif grep -q -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$dir/editor.log"; then
    fail "$seed" "$steps" "sanitizer report" "$dir"
  elif [ ! -s "$dir/screen.pbm" ] || [ ! -s "$dir/panel.pbm" ]; then
    fail "$seed" "$steps" "no screen or panel dump written" "$dir"
  fi
  rm -rf "$dir"
}

kept=0
while read -r seed steps _; do
  case $seed in '' | '#'*) continue ;; esac
  run_one "$seed" "$steps"
  kept=$((kept + 1))
done <"$root/tests/fuzz/regressions/editor_monkey/seeds.txt"
for ((n = 0; n < runs; ++n)); do
  run_one $((first_seed + n)) "$keys"
done
rm -rf "$work"
echo "editor monkey: $kept kept runs, $runs runs of $keys keys, seeds $first_seed..$((first_seed + runs - 1)): no fault"
