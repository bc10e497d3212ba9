#!/bin/sh
# platform/fuzz.sh [TARGET...] [SECONDS]: builds the fuzz targets of tests/fuzz with clang,
# libFuzzer, AddressSanitizer and UBSan into build-fuzz/ (or $ORV_FUZZ_BUILD_DIR), then runs
# each TARGET given (default: all) for SECONDS (default 300), at most $ORV_FUZZ_JOBS (4) at
# once. Each run starts from the target's corpus in tests/fuzz/corpus/<target>/, with the
# dictionary tests/fuzz/<target>.dict and the flags of tests/fuzz/<target>.options when
# there are, and puts the new inputs it finds in build-fuzz/corpus/<target>/, never in the
# tree. A crash, or a run past 2 GB of memory, leaves its input in build-fuzz/crashes/<target>/
# and is listed at the end, with the file to add to the corpus. An input past the time bound
# is one only when it is slow again run alone once the runs are over (see run_target).
set -e
here=$(cd "$(dirname "$0")/.." && pwd)

# An input still running after this many seconds ends the run: far above what any input
# takes (milliseconds), and above what a loaded machine or the allocator giving memory back
# stalls a run for, yet a real endless loop is still caught.
stall_bound=30

# run_target TARGET: libFuzzer runs for the target's SECONDS, its output in
# build-fuzz/logs/TARGET.log. A run ended by an input past the time bound, or one that saw an
# input slower than a third of it, leaves that input in build-fuzz/stalls/TARGET/ to be run
# alone later; a run so ended goes on for the time left.
run_target() {
  t=$1
  exe="$build/tests/fuzz/${t}_fuzz"
  mkdir -p "$build/corpus/$t" "$build/crashes/$t" "$build/stalls/$t" "$build/logs"
  : >"$build/logs/$t.log"
  extra=""
  [ ! -f "$here/tests/fuzz/$t.dict" ] || extra="-dict=$here/tests/fuzz/$t.dict"
  [ ! -f "$here/tests/fuzz/$t.options" ] || extra="$extra $(head -n 1 "$here/tests/fuzz/$t.options")"
  echo "[fuzz] $t started"
  end=$(($(date +%s) + seconds))
  while :; do
    left=$((end - $(date +%s)))
    [ "$left" -gt 0 ] || break
    # shellcheck disable=SC2086 # the options are words
    set -- "$exe" -max_total_time="$left" -timeout="$stall_bound" \
      -report_slow_units=$((stall_bound / 3)) -rss_limit_mb=2048 -malloc_limit_mb=2048 \
      -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$build/crashes/$t/" $extra \
      "$build/corpus/$t" "$here/tests/fuzz/corpus/$t"
    [ -z "$isolate" ] || set -- unshare --net --mount --propagation private sh -c "$isolate" sh "$@"
    "$@" >>"$build/logs/$t.log" 2>&1 || true
    stalled=""
    for c in "$build/crashes/$t"/timeout-* "$build/crashes/$t"/slow-unit-*; do
      [ -f "$c" ] || continue
      mv "$c" "$build/stalls/$t/"
      case "$c" in */timeout-*) stalled=1 ;; esac
    done
    [ -n "$stalled" ] || break
    echo "[fuzz] $t: an input past ${stall_bound} s, run alone at the end; the run goes on" \
      >>"$build/logs/$t.log"
  done
}
# One run, as the main script starts each (through xargs, several at once).
if [ "$1" = "--one" ]; then
  run_target "$2"
  exit 0
fi

# report_of LOG: whose is the report that ends a run's output, printed as "program: <what>"
# (the program's finding: a property, a sanitizer's report on its code, a crash, a time or
# memory bound), "runtime: <what>" (the fuzzing runtime's or the sanitizers' own noise: a leak
# report none of whose leaks was allocated by the tree's code, as the 32 bytes of a thread
# LeakSanitizer's own run or libFuzzer's start; a runtime's own failure message) or "none".
# A frame of the tree's code is one in a source file of the tree, not of the build.
report_of() {
  awk -v tree="$here/" -v built="$build/" '
    function ours(line, at, rest) {
      at = index(line, " " tree); if (at == 0) return 0
      rest = substr(line, at + 1)
      return index(rest, built) != 1 && rest ~ /\.(cpp|cxx|cc|c|h):[0-9]/
    }
    /fuzz: property broken:/ { program = "a property: " substr($0, index($0, "broken:") + 8) }
    /ERROR: AddressSanitizer:/ { program = program ? program : "AddressSanitizer: " $3 }
    /runtime error:/ { program = program ? program : "UBSan: " substr($0, index($0, "runtime error:") + 15) }
    /ERROR: libFuzzer: (timeout|out-of-memory|malloc limit)/ { program = program ? program : "libFuzzer: " $3 }
    /ERROR: libFuzzer: deadly signal/ { signal = 1 }
    /^(Direct|Indirect) leak of/ { leaks++; inleak = 1; next }
    inleak && /^ *#[0-9]+ / { if (ours($0)) ourleak = 1; next }
    inleak { inleak = 0 }
    /LeakSanitizer has encountered a fatal error|Sanitizer CHECK failed|failed to intercept|ERROR: .*Sanitizer failed to/ { runtime = $0 }
    END {
      if (ourleak && !program) program = "LeakSanitizer: a leak of the tree'"'"'s code"
      if (!program && signal && !leaks && !runtime) program = "a crash (deadly signal)"
      if (program) print "program: " program
      else if (leaks) print "runtime: LeakSanitizer report of " leaks " leak(s), none allocated by the tree'"'"'s code (the runtime'"'"'s own)"
      else if (runtime) print "runtime: " runtime
      else print "none"
    }' "$1"
}

# replay TARGET FILE LOG [SECONDS]: the input run alone (with SECONDS as its time bound,
# default the stall bound), its output in LOG; prints the run's seconds. No memory thread
# of libFuzzer's (its allocation is what LeakSanitizer sometimes takes for a leak when the
# run ends): the malloc limit alone bounds the memory of one input.
replay() {
  exe="$build/tests/fuzz/$1_fuzz"
  log=$3
  set -- "$exe" -timeout="${4:-$stall_bound}" -rss_limit_mb=0 -malloc_limit_mb=2048 "$2"
  [ -z "$isolate" ] || set -- unshare --net --mount --propagation private sh -c "$isolate" sh "$@"
  started=$(date +%s)
  "$@" >"$log" 2>&1 || true
  echo $(($(date +%s) - started))
}

# replay_stall TARGET FILE: the input run alone with twice the bound: true when it is slow
# again (slower than a third of the bound, or ended by the bound), the finding then being the
# input's own. A run that fails alone for another reason says which, and whose the report is.
replay_stall() {
  took=$(replay "$1" "$2" "$2.replay.log" $((2 * stall_bound)))
  whose=$(report_of "$2.replay.log")
  case "$whose" in
    "program: libFuzzer: timeout"*) return 0 ;;
    program:*) echo "[fuzz] $1: $(basename "$2") fails alone: $whose" ;;
    runtime:*) echo "[fuzz] $1: $(basename "$2") alone: $whose, not the input's" ;;
  esac
  [ "$took" -ge $((stall_bound / 3)) ] || [ "${whose%%:*}" = program ]
}

# replay_crash TARGET FILE: the input of a crash run alone: true when the report is the
# program's (the finding is kept), false when it is only the runtime's own noise, in the run
# and alone; it says which. A crash that does not come again alone is kept as the run saw it.
replay_crash() {
  replay "$1" "$2" "$2.replay.log" >/dev/null
  whose=$(report_of "$2.replay.log")
  [ "$whose" != none ] || whose=$(report_of "$build/logs/$1.log")
  case "$whose" in
    runtime:*)
      echo "[fuzz] $1: $(basename "$2"): $whose, dropped"
      return 1 ;;
    none) echo "[fuzz] $1: $(basename "$2") does not fail again alone; kept as the run saw it" ;;
    *) echo "[fuzz] $1: $(basename "$2"): $whose" ;;
  esac
  return 0
}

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
# run for seconds on a loaded machine.
export ASAN_OPTIONS="$ASAN_OPTIONS:detect_odr_violation=0:quarantine_size_mb=16"
# The targets' sandboxes, like the tests', live in a mount namespace of the run's own with
# no network but the loopback, and on a file system in memory over /tmp (the many syncs of
# the files cost nothing there); not when the tree or the build is itself under /tmp, which
# the new /tmp would hide. Where no namespace can be made the run uses the machine as it is.
ram_tmp=1
case "$here/" in /tmp/*) ram_tmp="" ;; esac
case "$build/" in /tmp/*) ram_tmp="" ;; esac
isolate=""
if unshare --net --mount --propagation private true 2>/dev/null; then
  isolate='ip link set lo up && exec "$@"'
  [ -z "$ram_tmp" ] ||
    isolate='ip link set lo up && mount -t tmpfs -o mode=1777 orv-fuzz-tmp /tmp && exec "$@"'
fi

status=0
for t in $targets; do
  [ -x "$build/tests/fuzz/${t}_fuzz" ] && continue
  echo "[fuzz] no target $t"
  status=1
  targets=$(echo " $targets " | sed "s/ $t / /")
done
echo "[fuzz] each target for $seconds s, $jobs at once:$targets"
export build seconds here isolate stall_bound
printf '%s\n' $targets | xargs -P "$jobs" -I{} sh "$0" --one {} || true

# The slow inputs, each run alone now that the runs are over: one slow again is a finding,
# kept with the crashes; one that is not was the machine's stall, and goes.
for t in $targets; do
  for s in "$build/stalls/$t"/*; do
    [ -f "$s" ] || continue
    if replay_stall "$t" "$s"; then
      mv "$s" "$build/crashes/$t/"
    else
      echo "[fuzz] $t: $(basename "$s") runs in time alone: a stall of the machine, dropped"
      rm -f "$s"
    fi
    rm -f "$s.replay.log"
  done
done

# The crashes, each run alone: one whose report is only the runtime's own goes to
# build-fuzz/noise/TARGET/ with its output, the others stay findings.
for t in $targets; do
  for c in "$build/crashes/$t"/*; do
    case "$c" in *.replay.log) continue ;; esac
    [ -f "$c" ] || continue
    if replay_crash "$t" "$c"; then
      rm -f "$c.replay.log"
    else
      mkdir -p "$build/noise/$t"
      mv "$c" "$c.replay.log" "$build/noise/$t/"
    fi
  done
done

echo "[fuzz] target: executions, corpus (tree + found), result"
for t in $targets; do
  log="$build/logs/$t.log"
  [ -f "$log" ] || continue
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" |
    awk '{ n += $1 } END { print n }')
  tree=$(find "$here/tests/fuzz/corpus/$t" -type f 2>/dev/null | wc -l)
  found=$(find "$build/corpus/$t" -type f | wc -l)
  crashes=$(find "$build/crashes/$t" -type f | wc -l)
  # a run goes to its end, or to the end of its time after a stall of the machine
  if [ "$crashes" -eq 0 ] && grep -q '^Done [0-9]* runs\|run alone at the end' "$log"; then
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
