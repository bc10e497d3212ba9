#!/bin/bash
# ./run.sh builds the target orv_run alone (platform/build.sh orv_run), then runs what its
# list run_files names in the build folder: that target, built the same way in an empty
# folder, leaves every one of them, and each of orvQT's pictures and translations. The
# folder lies beside the build folder, at the same depth and with the same options, so that
# with ccache its compilations are the build's own (CCACHE_NOHASHDIR in build.sh) and only
# the links, the generated sources and the pictures cost.
# plain suite only
set -u
fail() { echo "FAIL: $*"; exit 1; }
src=${ORV_SOURCE_DIR:?}
dir="${ORV_BUILD_DIR:?}-orv_run-check"
rm -rf "$dir"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir"

out=$(ORV_BUILD_DIR=$dir ORV_SANITIZE="" ORV_FUZZ="" sh "$src/platform/build.sh" orv_run 2>&1) ||
  fail "platform/build.sh orv_run failed: $(echo "$out" | tail -30)"

files=$(sed -n '/^run_files="/,/"$/p' "$src/run.sh" | sed 's/^run_files="//; s/"$//')
[ -n "$files" ] || fail "run.sh has no list run_files"
missing=""
for f in $files; do
  [ -e "$dir/$f" ] || missing="$missing $f"
done
# the pictures copied and drawn beside orvQT, and its translations, each by its source
for f in "$src"/gui_images/*; do
  [ -f "$f" ] && { [ -e "$dir/gui/gui_images/${f##*/}" ] || missing="$missing gui/gui_images/${f##*/}"; }
done
for f in "$src"/gui_images/src/icons/*.svg; do
  f=${f##*/}
  [ -e "$dir/gui/gui_images/${f%.svg}.png" ] || missing="$missing gui/gui_images/${f%.svg}.png"
done
for name in $(awk '/^[^# \t]/ { print $1 }' "$src/gui_images/src/backgrounds.txt"); do
  [ -e "$dir/gui/gui_images/$name.png" ] || missing="$missing gui/gui_images/$name.png"
done
for f in "$src"/gui_langues/*.ts; do
  f=${f##*/}
  [ -e "$dir/gui/gui_langues/${f%.ts}.qm" ] || missing="$missing gui/gui_langues/${f%.ts}.qm"
done
[ -z "$missing" ] || fail "the target orv_run left no:$missing"
echo "OK: $(echo $files | wc -w) entries of run_files and every picture and translation"
