#!/bin/bash
# A user's own configure in Release (Ninja changes no flag), in an empty folder, never fails
# on a warning: no compile or link command of the tree carries -Werror
# (ORV_WARNINGS_AS_ERRORS stays off outside platform/build.sh), although GCC 12 warns of
# more at Release's -O3 than at the build's -O0; and every object of the test programs has
# its command there (a dry run: compiling them cost 1,826 s of processor time).
# plain suite only
set -u
fail() { echo "FAIL: $*"; exit 1; }
src=${ORV_SOURCE_DIR:?}
dir=$(mktemp -d /tmp/orv-release-XXXXXX)
trap 'rm -rf "$dir"' EXIT

# Ninja lists and dry-runs single objects (platform/install-deps.sh installs it)
command -v ninja > /dev/null || fail "no ninja on this machine: the objects cannot be listed"
out=$(cmake -S "$src" -B "$dir" -GNinja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON 2>&1) ||
  fail "the Release configure failed: $(echo "$out" | tail -20)"
[ -s "$dir/compile_commands.json" ] || fail "no compile commands"
grep -q -- '-O3' "$dir/compile_commands.json" || fail "the compile commands are not Release's"
traps=$(grep -rl --include=compile_commands.json --include=build.ninja --include=rules.ninja \
          -e '-Werror' -e '-pedantic-errors' "$dir" | sed "s|^$dir/||" | xargs)
[ -z "$traps" ] || fail "a warning fails this build: -Werror in $traps"

# the objects of every test program and of their helpers (tests/)
objects=$(ninja -C "$dir" -t targets all | sed -n 's/^\(tests\/[^:]*\.o\): .*/\1/p')
[ -n "$objects" ] || fail "no object of a test program in the build"
out=$(ninja -C "$dir" -n $objects 2>&1) || fail "the test programs' objects cannot be built: $out"
echo "OK: no -Werror, $(echo $objects | wc -w) objects of the test programs in the Release build"
