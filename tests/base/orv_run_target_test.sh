#!/bin/bash
# ./run.sh builds the target orv_run alone (platform/build.sh orv_run) in a fresh clone's
# empty build folder, then runs what its list run_files names there. Configured the same way
# in an empty folder, that target's build must leave each of them, and each of orvQT's
# pictures and translations: a file is left when the configure itself laid it (the copied
# pictures and catalogues) or when the target's build produces it (a file of orv_run's
# build graph: every file its build from that folder reads or makes on the way). Asked of the build graph
# rather than by compiling: building the target from empty costs several hundred seconds of
# processor time, and the graph is exactly what that build runs.
# plain suite only
set -u
fail() { echo "FAIL: $*"; exit 1; }
src=${ORV_SOURCE_DIR:?}
command -v ninja > /dev/null || fail "no ninja on this machine: the target's graph cannot be read"
dir=$(mktemp -d /tmp/orv-run-XXXXXX)
trap 'rm -rf "$dir"' EXIT

# as platform/build.sh configures a fresh clone's build folder
out=$(cmake -S "$src" -B "$dir" -GNinja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_SANITIZE= \
        -DORV_WARNINGS_AS_ERRORS=ON 2>&1) ||
  fail "the configure failed: $(echo "$out" | tail -20)"
made=$(ninja -C "$dir" -t graph orv_run 2>&1) || fail "ninja cannot give orv_run's graph: $made"
made=$(echo "$made" | sed -n 's/^"0x[0-9a-f]*" \[label="\([^"]*\)".*/\1/p' | sed "s|^$dir/||")
grep -qxF gui/orvQT <<< "$made" || fail "orv_run's graph names no file of its own: $(echo "$made" | head)"

left() { [ -e "$dir/$1" ] || grep -qxF "$1" <<< "$made"; }

files=$(sed -n '/^run_files="/,/"$/p' "$src/run.sh" | sed 's/^run_files="//; s/"$//')
[ -n "$files" ] || fail "run.sh has no list run_files"
missing=""
for f in $files; do
  left "$f" || missing="$missing $f"
done
for f in "$src"/gui_images/*; do
  [ -f "$f" ] && { left "gui/gui_images/${f##*/}" || missing="$missing gui/gui_images/${f##*/}"; }
done
for f in "$src"/gui_images/src/icons/*.svg; do
  f=${f##*/}
  left "gui/gui_images/${f%.svg}.png" || missing="$missing gui/gui_images/${f%.svg}.png"
done
for name in $(awk '/^[^# \t]/ { print $1 }' "$src/gui_images/src/backgrounds.txt"); do
  left "gui/gui_images/$name.png" || missing="$missing gui/gui_images/$name.png"
done
for f in "$src"/gui_langues/*.ts; do
  f=${f##*/}
  left "gui/gui_langues/${f%.ts}.qm" || missing="$missing gui/gui_langues/${f%.ts}.qm"
done
[ -z "$missing" ] || fail "the target orv_run leaves no:$missing"
echo "OK: $(echo $files | wc -w) entries of run_files and every picture and translation"
