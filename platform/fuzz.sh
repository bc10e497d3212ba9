#!/bin/sh
# platform/fuzz.sh [TARGET...] [SECONDS]: builds the fuzz targets of tests/fuzz with clang,
# libFuzzer, AddressSanitizer and UBSan into build-fuzz/ (or $ORV_FUZZ_BUILD_DIR), then runs
# each TARGET given (default: all) for SECONDS (default 300), at most $ORV_FUZZ_JOBS (4) at
# once. Each run starts from the target's corpus in tests/fuzz/corpus/<target>/ and puts the
# new inputs it finds in build-fuzz/corpus/<target>/, never in the tree; an input slower than
# 1 s or a run past 2 GB of memory counts as a crash. A crash leaves its input in
# build-fuzz/crashes/<target>/ and is listed at the end, with the file to add to the corpus.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)

# run_target TARGET: one libFuzzer run, its output in build-fuzz/logs/TARGET.log.
run_target() {
  t=$1
  exe="$build/tests/fuzz/${t}_fuzz"
  mkdir -p "$build/corpus/$t" "$build/crashes/$t" "$build/logs"
  set -- "$exe" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -close_fd_mask=1 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$t/" \
    "$build/corpus/$t" "$here/tests/fuzz/corpus/$t"
  if [ -n "$isolate" ]; then
    set -- unshare --net --mount --propagation private \
      sh -c 'ip link set lo up && mount -t tmpfs -o mode=1777 orv-fuzz-tmp /tmp && exec "$@"' sh "$@"
  fi
  echo "[fuzz] $t started"
  "$@" >"$build/logs/$t.log" 2>&1 || true
}
# One run, as the main script starts each (through xargs, several at once).
if [ "$1" = "--one" ]; then
  run_target "$2"
  exit 0
fi

build=${ORV_FUZZ_BUILD_DIR:-$here/build-fuzz}
jobs=${ORV_FUZZ_JOBS:-4}
seconds=300
targets=""
for arg in "$@"; do
  case "$arg" in
    *[!0-9]*) targets="$targets $arg" ;;
    *) seconds=$arg ;;
  esac
done

ORV_FUZZ=1 sh "$here/platform/install-deps.sh"
ORV_FUZZ=1 ORV_BUILD_DIR="$build" sh "$here/platform/build.sh"

if [ -z "$targets" ]; then
  for f in "$here"/tests/fuzz/*_fuzz.cpp; do
    t=$(basename "$f" _fuzz.cpp)
    targets="$targets $t"
  done
fi

. "$here/platform/sanitizers.sh"
# A smaller quarantine of freed memory than ASan's 256 MB: recycling it all at once stalls a
# run for seconds on a loaded machine, which the 1 s bound would take for a slow input.
export ASAN_OPTIONS="$ASAN_OPTIONS:detect_odr_violation=0:quarantine_size_mb=16"
# The targets' sandboxes, like the tests', live on a file system in memory over /tmp in a
# mount namespace of the run's own (the many syncs of the files cost nothing there), with no
# network but the loopback; where no namespace can be made the run uses /tmp as it is.
isolate=""
if unshare --net --mount --propagation private true 2>/dev/null; then
  isolate=1
fi

status=0
for t in $targets; do
  [ -x "$build/tests/fuzz/${t}_fuzz" ] && continue
  echo "[fuzz] no target $t"
  status=1
  targets=$(echo " $targets " | sed "s/ $t / /")
done
echo "[fuzz] each target for $seconds s, $jobs at once:$targets"
export build seconds here isolate
printf '%s\n' $targets | xargs -P "$jobs" -I{} sh "$0" --one {} || true

echo "[fuzz] target: executions, corpus (tree + found), result"
for t in $targets; do
  log="$build/logs/$t.log"
  [ -f "$log" ] || continue
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  tree=$(find "$here/tests/fuzz/corpus/$t" -type f 2>/dev/null | wc -l)
  found=$(find "$build/corpus/$t" -type f | wc -l)
  crashes=$(find "$build/crashes/$t" -type f | wc -l)
  if [ "$crashes" -eq 0 ] && grep -q '^Done [0-9]* runs' "$log"; then
    echo "  $t: ${runs:-?} executions, $tree + $found inputs, no finding"
  else
    status=1
    echo "  $t: ${runs:-?} executions, $tree + $found inputs, FAILED (log: $log)"
    for c in "$build/crashes/$t"/*; do
      [ -f "$c" ] || continue
      echo "    $c"
      echo "      keep it: cp '$c' '$here/tests/fuzz/corpus/$t/'"
    done
  fi
done
exit "$status"
