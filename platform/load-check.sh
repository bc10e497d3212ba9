#!/bin/bash
# Whether tests hold on a loaded machine: puts busy loops on every core (4 per core by
# default), runs ./test.sh with the given ctest arguments N times in a row, and reports how
# many times each test passed and failed, with the load average seen. A check by hand, not
# a test.
#
#   platform/load-check.sh [-n RUNS] [-l LOOPS_PER_CORE] [-m MAX_SECONDS] CTEST_ARGS...
#   platform/load-check.sh -n 10 -R 'pass_wait_xvfb'
#   ORV_SANITIZE=thread platform/load-check.sh -n 10 -R 'proc_cli_test\.basics'
#
# The tree is built first, without the load. Each busy loop is a shell of this script that
# spins on its own clock: it ends by itself after MAX_SECONDS (default 3600) even when this
# script is killed, and the script ends every loop it started, by its PID, when the runs
# are over or it is interrupted. ctest's output of run K is kept in
# build-load-check/run-K.log (or $ORV_LOAD_CHECK_DIR).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
runs=10
per_core=4
max_seconds=3600
# this script's options first; the first other word starts ctest's
while [ $# -ge 2 ]; do
  case $1 in
    -n) runs=$2 ;;
    -l) per_core=$2 ;;
    -m) max_seconds=$2 ;;
    --) shift; break ;;
    *) break ;;
  esac
  shift 2
done
[ $# -gt 0 ] || { echo "usage: $0 [-n RUNS] [-l LOOPS_PER_CORE] [-m MAX_SECONDS] CTEST_ARGS..."; exit 2; }
logs=${ORV_LOAD_CHECK_DIR:-$here/build-load-check}
mkdir -p "$logs"
say() { echo "[load-check] $*"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# The build, and the packages, before the load: the runs below then only check that the
# tree is up to date.
sh "$here/platform/install-deps.sh" && sh "$here/platform/build.sh" > "$logs/build.log" 2>&1 ||
  { say "the build failed: $logs/build.log"; exit 1; }

loops=()
stop_loops() {
  local pid
  for pid in "${loops[@]}"; do kill "$pid" 2> /dev/null; done
  for pid in "${loops[@]}"; do wait "$pid" 2> /dev/null; done
  loops=()
}
trap 'stop_loops; exit 130' INT TERM
trap stop_loops EXIT

cores=$(nproc)
say "$cores cores, load average $(load) before the loops"
for ((i = 0; i < cores * per_core; i++)); do
  ( end=$((SECONDS + max_seconds)); while [ $SECONDS -lt "$end" ]; do :; done ) &
  loops+=($!)
done
say "${#loops[@]} busy loops started (at most $max_seconds s)"
started=$SECONDS

declare -A passed failed
highest=0
for ((run = 1; run <= runs; run++)); do
  log=$logs/run-$run.log
  "$here/test.sh" "$@" > "$log" 2>&1
  status=$?
  now=$(load)
  awk -v now="${now%% *}" -v high="$highest" 'BEGIN { exit !(now > high) }' && highest=${now%% *}
  # ctest's lines "  1/1 Test  #7: area.name ......   Passed   12.34 sec"
  results=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\(Passed\|Failed\|Timeout\|Exception\|Not Run\).*/\1 \2/p' "$log")
  [ -n "$results" ] || results="(no-test-ran) Failed"
  while read -r name result; do
    if [ "$result" = Passed ]; then
      passed[$name]=$((${passed[$name]:-0} + 1))
    else
      failed[$name]=$((${failed[$name]:-0} + 1))
    fi
  done <<< "$results"
  say "run $run/$runs: status $status, load average $now, $(tr '\n' ' ' <<< "$results")"
  [ $((SECONDS - started)) -lt "$max_seconds" ] || { say "past $max_seconds s: runs stopped"; break; }
done
stop_loops
say "highest 1-minute load average at a run's end: $highest ($cores cores)"
all_passed=1
for name in $(printf '%s\n' "${!passed[@]}" "${!failed[@]}" | sort -u); do
  say "$name: ${passed[$name]:-0} passed, ${failed[$name]:-0} failed"
  [ "${failed[$name]:-0}" = 0 ] || all_passed=""
done
[ -n "$all_passed" ]
