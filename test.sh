#!/bin/sh
# Installs what is missing, builds, and runs every test through ctest.
#
# The tests run as root on a shared machine, so they run with the capabilities to reboot,
# set the clock, load modules and reach raw memory dropped, inside a network namespace of
# their own whose only interface is the loopback.
#
# ORV_SANITIZE=address,undefined ./test.sh builds with those sanitizers into
# build-sanitize/ and runs the same tests there; ORV_SANITIZE=thread ./test.sh builds with
# ThreadSanitizer into build-tsan/ and runs the tests of the areas without screens. Either
# fails when any program a test started left a sanitizer report (docs/tests.md, "Sanitizer build").
#
# ORV_FUZZ=1 ./test.sh [TARGET...] [SECONDS] runs the fuzz targets instead (platform/fuzz.sh).
set -e
here=$(cd "$(dirname "$0")" && pwd)
[ -z "$ORV_FUZZ" ] || exec sh "$here/platform/fuzz.sh" "$@"
sh "$here/platform/install-deps.sh" build
# What only the tests need installs while the tree builds: dpkg keeps one core busy, the
# compiler the others.
sh "$here/platform/install-deps.sh" run &
deps=$!
built=0
sh "$here/platform/build.sh" || built=$?
installed=0
wait "$deps" || installed=$?
[ "$installed" = 0 ] || echo "[test.sh] the packages the tests need did not install"
[ "$built" = 0 ] || exit "$built"
[ "$installed" = 0 ] || exit 1
if [ -n "$ORV_SANITIZE" ]; then
  . "$here/platform/sanitizers.sh"
  build=${ORV_BUILD_DIR:-$sanitize_build}
  REPORTS=$build/sanitizer-reports
  rm -rf "$REPORTS"
  . "$here/platform/sanitizers.sh"
  case ",$ORV_SANITIZE," in
    # Qt is not built with ThreadSanitizer: it does not see Qt's own locks, event queue and
    # thread waits, and reports races wherever a screen program hands data through them.
    *,thread,*) set -- -L '^(base|bus|norfluid|process|services|fwloader)$' "$@" ;;
  esac
  # Under ASan, dlopen() looks the property library up as if from the sanitizer runtime,
  # which has no run path: the library's folder is given the way a user would give it.
  export LD_LIBRARY_PATH="$build/platform/norfluid/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
else
  build=${ORV_BUILD_DIR:-$here/build}
fi
# Three times as many tests as cores at once: most of a test's time is spent waiting for a
# program, a module or a timer of the plant, and a machine loaded to three times its cores
# is what the tests' bounds are made for (docs/tests.md, "Tests"). A sanitizer build's
# tests spend their time computing: twice as many as cores.
cores=$(nproc 2>/dev/null || echo 2)
jobs=$((3 * cores))
[ -z "$ORV_SANITIZE" ] || jobs=$((2 * cores))
# A test that runs longer than this is stopped; a sanitizer build gets the margin its tests'
# own bounds get (tests/support/time_bounds.h).
timeout=600
[ -z "$ORV_SANITIZE" ] || timeout=2400
drop="cap_sys_boot,cap_sys_time,cap_sys_module,cap_sys_rawio"
# ctest's arguments pass as words, never through a shell's reading: a regex keeps its | ( $
run_ctest='cd "$0" && jobs=$1 && timeout=$2 && shift 2 && exec ctest --output-on-failure -j "$jobs" --timeout "$timeout" "$@"'
set -- capsh --drop=$drop -- -c "$run_ctest" "$build" "$jobs" "$timeout" "$@"
# The tests' sandboxes, servers and X displays (all in /tmp) live on a file system in memory,
# mounted over /tmp in the run's own mount namespace: the many syncs of the configuration,
# journal and measurement files cost nothing there, what the run leaves goes with it, and
# the machine's /tmp is never touched. Not when a tree of the run is itself under /tmp,
# nor with ORV_KEEP_SANDBOX, whose sandboxes are kept for a look after the run.
ram_tmp=1
case "$here/" in /tmp/*) ram_tmp="" ;; esac
case "$build/" in /tmp/*) ram_tmp="" ;; esac
[ -z "${ORV_KEEP_SANDBOX:-}" ] || ram_tmp=""
if [ -n "$ram_tmp" ] && unshare --net --mount --propagation private true 2>/dev/null; then
  set -- unshare --net --mount --propagation private \
    sh -c 'ip link set lo up && mount -t tmpfs -o mode=1777 orv-test-tmp /tmp && exec "$@"' sh "$@"
elif unshare --net true 2>/dev/null; then
  set -- unshare --net sh -c 'ip link set lo up && exec "$@"' sh "$@"
else
  echo "[test.sh] no network namespace available: running with capabilities dropped only"
fi
[ -n "$ORV_SANITIZE" ] || exec "$@"
status=0
"$@" || status=$?
if [ -n "$(ls -A "$REPORTS" 2>/dev/null)" ]; then
  echo "[test.sh] sanitizer reports, one file per program run, in $REPORTS:"
  for f in "$REPORTS"/*; do
    echo "== $f"
    cat "$f"
  done
  [ "$status" != 0 ] || status=1
fi
exit "$status"
