#!/bin/bash
# The thread sanitizer build sees the timed mutexes taken (platform/tsan_mutex_clocklock.c):
# a counter guarded only by std::timed_mutex or std::recursive_timed_mutex leaves no report,
# one with no lock leaves a report in the reports folder that test.sh checks, and a wait for
# a held timed mutex still gives up after its 2 seconds.
set -u
program="${ORV_BUILD_DIR:?}/tests/timed_mutex_race"
[ -x "$program" ] || { echo "SKIP: not a thread sanitizer build"; exit 0; }
reports=$(mktemp -d /tmp/orv-timed-mutex-reports-XXXXXX)
trap 'rm -rf "$reports"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# this run's reports go to a folder of its own, not to the suite's
here=${ORV_SOURCE_DIR:?}
REPORTS=$reports/tsan
. "$here/platform/sanitizers.sh"

for mode in timed recursive; do
  "$program" $mode > "$reports/out.txt" 2>&1 || fail "$mode: exit $?: $(cat "$reports/out.txt")"
  grep -q "^counter=2000$" "$reports/out.txt" || fail "$mode: $(cat "$reports/out.txt")"
  [ -z "$(ls -A "$REPORTS")" ] || fail "$mode: a report on a guarded counter: $(cat "$REPORTS"/*)"
done

"$program" held > "$reports/out.txt" 2>&1 || fail "held: $(cat "$reports/out.txt")"
[ -z "$(ls -A "$REPORTS")" ] || fail "held: a report: $(cat "$REPORTS"/*)"

"$program" none > "$reports/out.txt" 2>&1 && fail "no report status for an unguarded counter"
report=$(grep -l "WARNING: ThreadSanitizer: data race" "$REPORTS"/report* 2>/dev/null)
[ -n "$report" ] || fail "no report in the folder; output: $(cat "$reports/out.txt")"
grep -q "timed_mutex_race.cpp" "$report" || fail "the report shows no place: $(cat "$report")"
echo "OK"
