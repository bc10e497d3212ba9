#!/bin/bash
# A user's own configure in Release (Ninja changes no flag), in an empty folder, never fails
# on a warning: no compile or link command of the tree carries -Werror
# (ORV_WARNINGS_AS_ERRORS stays off outside platform/build.sh), although GCC 12 warns of
# more at Release's -O3 than at the build's -O0; and every object of the test programs has
# its command there (a dry run: compiling them cost 1,826 s of processor time). With
# CMake's own generator, where the user names none (Unix Makefiles), the Designer forms'
# rules make every form's header in an empty folder, each in its folder (the Makefile
# generator makes none for a rule's output, where Ninja does).
# plain suite only
set -u
fail() { echo "FAIL: $*"; exit 1; }
src=${ORV_SOURCE_DIR:?}
dir=$(mktemp -d /tmp/orv-release-XXXXXX)
made=$(mktemp -d /tmp/orv-make-XXXXXX)
trap 'rm -rf "$dir" "$made"' EXIT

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

# The forms' headers with the default generator: the targets that run the forms' rules and
# moc, before any compilation.
out=$(env -u CMAKE_GENERATOR cmake -S "$src" -B "$made" 2>&1) ||
  fail "the configure with CMake's own generator failed: $(echo "$out" | tail -20)"
grep -qx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$made/CMakeCache.txt" ||
  fail "CMake's own generator here is not Unix Makefiles: $(grep CMAKE_GENERATOR: "$made/CMakeCache.txt")"
out=$(cmake --build "$made" -j "$(nproc)" --target orvqt_widgets_autogen orvqt_gui_autogen \
        orv_test_lib_autogen 2>&1) || fail "the forms do not build with Unix Makefiles: $(echo "$out" | tail -20)"
forms=$(find "$src/gui" "$src/orv_test" -name '*.ui' | wc -l)
headers=$(find "$made" -name 'ui_*.h' | wc -l)
[ "$headers" = "$forms" ] || fail "$headers headers made of the $forms forms with Unix Makefiles"
echo "OK: no -Werror, $(echo $objects | wc -w) objects of the test programs in the Release build;" \
  "the $forms forms' headers made with Unix Makefiles"
