#!/bin/bash
# The project's own build, as platform/build.sh configures a fresh clone's empty build
# folder for ./test.sh, .ci/run and ./run.sh (configured here by build.sh itself, which then
# builds only the test launcher):
# - a warning fails the test programs: each of their objects compiles with -Werror, and a
#   file with an unbraced if whose else is not the one it reads (-Wdangling-else) fails to
#   compile with their command, and compiles without that one warning; the same in the
#   build folder this suite runs in when build.sh made it for ./test.sh or .ci/run (the
#   whole tree in build/, where the check above configures another folder for one target);
# - ./run.sh builds the target orv_run alone there, then runs what its list run_files names:
#   each of them, and each of orvQT's pictures and translations, is laid by the configure or
#   is a file of orv_run's build graph (every file its build from that folder reads or makes
#   on the way): asked of the graph rather than by compiling, which costs several hundred
#   seconds of processor time;
# - every program of the build folder that run.sh starts is in run_files (checked on run.sh
#   and, to show the check finds it, on copies of run.sh whose list lacks orvcore-cli or
#   orvQT, and on copies that start a program it does not, in each way a line can);
# - the README's figure of orv_run's steps among the build's is the graph's (a failure
#   says the figures to write).
# plain suite only
set -u
fail() { echo "FAIL: $*"; exit 1; }
src=${ORV_SOURCE_DIR:?}
command -v ninja > /dev/null || fail "no ninja on this machine: the build graph cannot be read"
dir=$(mktemp -d /tmp/orv-plain-build-XXXXXX)
trap 'rm -rf "$dir"' EXIT

out=$(env -u ORV_SANITIZE -u ORV_FUZZ ORV_BUILD_DIR="$dir" sh "$src/platform/build.sh" own_network 2>&1) ||
  fail "platform/build.sh failed: $(echo "$out" | tail -20)"
[ -f "$dir/build.ninja" ] || fail "platform/build.sh configured no Ninja build in $dir"
commands=$(ninja -C "$dir" -t commands) || fail "ninja cannot give the build's commands: $commands"

# Warnings into errors in FOLDER: the compile commands of the test programs and their
# helpers carry -Werror, and a warning planted in a file fails its compile.
warnings_fail() {
  local folder=$1 commands tests lax compile out
  commands=$(ninja -C "$folder" -t commands) || fail "ninja cannot give the commands of $folder: $commands"
  tests=$(grep -E -- '-o tests/CMakeFiles/[A-Za-z0-9_]*(_tests|test_support)\.dir/[^ ]*\.o -c ' <<< "$commands")
  [ -n "$tests" ] || fail "no object of a test program in $folder"
  lax=$(grep -v -- ' -Werror ' <<< "$tests" | sed 's/.* -o \([^ ]*\) -c .*/\1/' | xargs)
  [ -z "$lax" ] || fail "objects of the test programs compiled without -Werror in $folder: $lax"
  compile=$(head -1 <<< "$tests" | sed "s| -MD -MT [^ ]* -MF [^ ]*||; s| -o [^ ]* -c .*| -o $dir/planted.o -c $dir/planted.cpp|")
  out=$(cd "$folder" && sh -c "$compile" 2>&1) && fail "a warning does not fail the test programs' build in $folder: $compile"
  grep -q -- '-Werror=dangling-else' <<< "$out" || fail "the planted file failed otherwise in $folder: $out"
  out=$(cd "$folder" && sh -c "$compile -Wno-dangling-else" 2>&1) ||
    fail "the planted file fails without its warning in $folder: $out"
  echo "$tests" | wc -l
}
cat > "$dir/planted.cpp" << 'SOURCE'
int planted(int a, int b) {
  if (a)
    if (b) return 1;
  else return 2;
  return 0;
}
SOURCE
objects=$(warnings_fail "$dir") || { echo "$objects"; exit 1; }
# The folder this suite runs in, when platform/build.sh made it for ./test.sh: its plain
# mode's flags (-g1), which a configure of one's own does not give.
own=${ORV_BUILD_DIR:-}
also=""
if grep -qxF 'CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=-O2 -g1 -DNDEBUG' "$own/CMakeCache.txt" 2>/dev/null; then
  [ -f "$own/build.ninja" ] || fail "the suite's build folder $own is no Ninja build: its commands cannot be read"
  out=$(warnings_fail "$own") || { echo "$out"; exit 1; }
  also=" (and in the suite's own folder)"
fi

# What ./run.sh takes from the build folder, in orv_run's graph.
made=$(ninja -C "$dir" -t graph orv_run 2>&1) || fail "ninja cannot give orv_run's graph: $made"
made=$(echo "$made" | sed -n 's/^"0x[0-9a-f]*" \[label="\([^"]*\)".*/\1/p' | sed "s|^$dir/||")
grep -qxF gui/orvQT <<< "$made" || fail "orv_run's graph names no file of its own: $(echo "$made" | head)"

left() { [ -e "$dir/$1" ] || grep -qxF "$1" <<< "$made"; }

# the entries of a run.sh's list run_files
run_files() { sed -n '/^run_files="/,/"$/p' "$1" | sed 's/^run_files="//; s/"$//'; }
files=$(run_files "$src/run.sh")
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

# The build's programs: the outputs of its link steps.
built=$(ninja -C "$dir" -t targets all | sed -n 's/^\([^/ :[][^ :[]*\): [A-Z]*_EXECUTABLE_LINKER.*/\1/p')
grep -qxF gui/orvQT <<< "$built" || fail "the build's link steps make no gui/orvQT: $(echo $built)"
# The build folder's programs a run.sh starts: "$build/PATH" run or handed to a script,
# ./NAME in a command (its continued lines joined) that enters "$build/DIR" first, and
# each program of the build that a line of it other than a comment or its list names,
# whatever way the line reaches the build folder.
started() {
  local joined
  joined=$(sed -e ':a' -e '/\\$/{N; s/\\\n//; ba' -e '}' "$1")
  grep -o '\(cd \)\?"\$build/[^"$]*"' <<< "$joined" | grep -v '^cd ' | sed 's/^"\$build\///; s/"$//'
  sed -n 's/.*cd "\$build\/\([^"$]*\)".*\.\/\([A-Za-z0-9_.-]*\).*/\1\/\2/p' <<< "$joined"
  # the words of its lines, cut at every character no file name here holds
  sed '/^run_files="/,/"$/d; /^[[:space:]]*#/d' "$1" | tr -c 'A-Za-z0-9_.\n-' '\n' |
    awk -v built="$built" 'BEGIN { n = split(built, p, "\n"); for (i = 1; i <= n; i++) {
                             name = p[i]; sub(/.*\//, "", name)
                             path[name] = (name in path ? path[name] "\n" : "") p[i] } }
                           $0 in path { print path[$0] }'
}
# those of them its run_files lacks
unlisted() {
  local listed p out=""
  listed=$(run_files "$1")
  for p in $(started "$1" | sort -u); do
    grep -qxF "$p" <<< "$(tr -s ' \t' '\n\n' <<< "$listed")" || out="$out $p"
  done
  echo $out
}
programs=$(started "$src/run.sh" | sort -u | xargs)
for p in orvcore-cli gui/orvQT; do
  grep -qw "$p" <<< "$programs" || fail "run.sh starts no $p, as this check reads it: $programs"
done
lacking=$(unlisted "$src/run.sh")
[ -z "$lacking" ] || fail "run.sh starts what its run_files lacks: $lacking"
for p in orvcore-cli gui/orvQT; do
  sed "/^run_files=\"/,/\"\$/ s#\\([\" ]\\)$p\\([ \"]\\)#\\1\\2#" "$src/run.sh" > "$dir/run-$$.sh"
  [ "$(unlisted "$dir/run-$$.sh")" = "$p" ] ||
    fail "a run.sh whose run_files lacks $p passes: $(unlisted "$dir/run-$$.sh")"
done
# A program of the build in a folder that run.sh neither lists nor names, started by a line
# put in a copy of run.sh in each way a line can (@DIR@ and @NAME@ its folder and file name).
absent=$(for p in $built; do
  [[ $p == */* ]] && ! grep -qF "${p##*/}" "$src/run.sh" && echo "$p"
done | head -1)
[ -n "$absent" ] || fail "every program of the build in a folder is named in run.sh: $(echo $built)"
while IFS= read -r form; do
  line=$(printf '%b' "$form" | sed "s#@DIR@#${absent%/*}#g; s#@NAME@#${absent##*/}#g")
  planted=$line awk '/^seconds=/ { print ENVIRON["planted"] } { print }' "$src/run.sh" > "$dir/run-$$.sh"
  [ "$(unlisted "$dir/run-$$.sh")" = "$absent" ] ||
    fail "a run.sh that starts $absent by this line passes: $line"
done << 'FORMS'
"$build/@DIR@/@NAME@" --version
sh "$here/platform/demo-plant.sh" "$build/@DIR@/@NAME@"
(cd "$build/@DIR@" && exec env A=1 \\\n  ./@NAME@)
"${build}/@DIR@/@NAME@" --version
$build/@DIR@/@NAME@ --version
"$build"/@DIR@/@NAME@ --version
(cd "$build" && ./@DIR@/@NAME@)
(cd "$build/@DIR@"\n  ./@NAME@)
"$ORV_BUILD_DIR/@DIR@/@NAME@" --version
FORMS

# The README's figure: orv_run's steps among the whole build's, from an empty folder.
steps=$(ninja -C "$dir" -t commands orv_run | wc -l)
all=$(wc -l <<< "$commands")
said=$(tr -s ' \n' '  ' < "$src/README.md" | grep -o "[0-9]* of the build's [0-9]* steps")
[ "$said" = "$steps of the build's $all steps" ] ||
  fail "README.md says \"$said\": orv_run is $steps of the build's $all steps"
echo "OK: $objects objects of the test programs with -Werror$also; $(echo $files | wc -w)" \
  "entries of run_files, the programs run.sh starts ($programs), every picture and translation;" \
  "orv_run $steps of $all steps"
