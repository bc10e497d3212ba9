#!/bin/bash
# What a fresh clone's ./test.sh costs on this machine: a clone of the current commit is
# built without compiler cache in a new build tree, then its tests run as ./test.sh runs
# them. Prints the build's and ctest's wall and processor time, the sum of the tests' own
# times and the ten slowest tests. A timing run by hand, not a test: on a machine that
# does other work at the same time the figures are that machine's (the load average is
# printed beside them).
#
#   platform/test-run-bench.sh [CTEST_ARGS...]
#
# The clone goes to build-bench/ (or $ORV_BENCH_DIR), outside /tmp so that the tests run
# as they do from a clone anywhere else; it is removed afterwards unless ORV_BENCH_KEEP is
# set. ctest's output is kept in build-bench.log beside it.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${ORV_BENCH_DIR:-$here/build-bench}
log=$work.log
rev=$(git -C "$here" rev-parse HEAD)
rm -rf "$work"
git clone --quiet --no-local "$here" "$work"
git -C "$work" checkout --quiet "$rev"
say() { echo "[bench] $*"; }
load() { cut -d' ' -f1 /proc/loadavg; }
say "clone of $(git -C "$here" log -1 --format='%h %s' "$rev" | cut -c1-60) in $work"
say "$(nproc) cores, load average $(load)"

# The packages first (quick when they are there), so that neither step below counts them.
sh "$work/platform/install-deps.sh"

# wall and processor seconds of a command and all it waited for: "WALL CPU"
TIMEFORMAT='%R %U %S'
timed() {
  local t
  { t=$( { time "$@" >> "$log" 2>&1; } 2>&1 ); } || { echo "$t" > "$work.time"; return 1; }
  echo "$t" > "$work.time"
}
figures() { awk '{ printf "%.0f s wall, %.0f s processor", $1, $2 + $3 }' "$work.time"; }

: > "$log"
status=0
CCACHE_DISABLE=1 timed sh "$work/platform/build.sh" || status=$?
say "build (configure and compile, no compiler cache): $(figures), load average $(load)"
[ "$status" = 0 ] || { say "the build failed (status $status): $log"; exit "$status"; }

CCACHE_DISABLE=1 timed "$work/test.sh" "$@" || status=$?
tests=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2 tests, \1 failed/p' "$log")
sum=$(awk '/Test +#[0-9]+: .* sec$/ { s += $(NF - 1) } END { printf "%.0f", s }' "$log")
say "ctest (./test.sh): $(figures); ${tests:-no summary}; ${sum} s of test time; load average $(load)"
say "ten slowest tests:"
awk '/Test +#[0-9]+: .* sec$/ { printf "%8.1f s  %s\n", $(NF - 1), $4 }' "$log" | sort -rn | head -10
[ -n "${ORV_BENCH_KEEP:-}" ] || rm -rf "$work" "$work.time"
exit "$status"
