#!/bin/bash
# A user's own configure in Release (Ninja and ccache change no flag), in an empty folder,
# never fails on a warning: no compile or link command of the tree carries -Werror
# (ORV_WARNINGS_AS_ERRORS stays off outside platform/build.sh), and the test programs' own
# objects compile with Release's -O3, at which GCC 12 warns of more than at the build's -O0.
# The folder keeps one path beside the build folder, so that with ccache an object whose
# sources did not change comes back from the cache.
# plain suite only
set -u
fail() { echo "FAIL: $*"; exit 1; }
src=${ORV_SOURCE_DIR:?}
dir="${ORV_BUILD_DIR:?}-release-check"
rm -rf "$dir"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir"

# Ninja compiles single objects (platform/install-deps.sh installs it)
command -v ninja > /dev/null || fail "no ninja on this machine: the objects cannot be built alone"
launcher=""
if command -v ccache > /dev/null; then
  launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$src")}"
fi
out=$(cmake -S "$src" -B "$dir" -GNinja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON $launcher 2>&1) ||
  fail "the Release configure failed: $(echo "$out" | tail -20)"
[ -s "$dir/compile_commands.json" ] || fail "no compile commands"
grep -q -- '-O3' "$dir/compile_commands.json" || fail "the compile commands are not Release's"
traps=$(grep -rl --include=compile_commands.json --include=build.ninja --include=rules.ninja \
          -e '-Werror' -e '-pedantic-errors' "$dir" | sed "s|^$dir/||" | xargs)
[ -z "$traps" ] || fail "a warning fails this build: -Werror in $traps"

# the objects of every test program and of their helpers (tests/), and what they need
# generated first; no link
objects=$(ninja -C "$dir" -t targets all | sed -n 's/^\(tests\/[^:]*\.o\): .*/\1/p')
[ -n "$objects" ] || fail "no object of a test program in the build"
out=$(ninja -C "$dir" -j "$(nproc)" $objects 2>&1) ||
  fail "the test programs do not compile in Release: $(echo "$out" | grep -A8 -m5 'error' | head -60)"
echo "OK: no -Werror, $(echo $objects | wc -w) objects of the test programs compiled"
