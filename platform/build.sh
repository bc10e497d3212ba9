#!/bin/sh
# Configures and builds the host tree into build/ (or $ORV_BUILD_DIR); given a target (as
# ./run.sh gives orv_run, what it runs and no test), only that target and what it needs.
# With ORV_SANITIZE set (e.g. address,undefined) it builds with those sanitizers into
# build-sanitize/, with ORV_SANITIZE=thread into build-tsan/. With ORV_FUZZ set it builds
# the fuzz targets alone, with clang and libFuzzer, into build-fuzz/ (see platform/fuzz.sh).
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
# A warning fails the plain build's test programs (ORV_WARNINGS_AS_ERRORS, off in a user's
# own configure); the sanitizer builds, whose compilers add warnings of their own, only
# report them.
options="-DORV_SANITIZE=$ORV_SANITIZE"
werror=ON
target=""
if [ -n "$ORV_FUZZ" ]; then
  build=${ORV_BUILD_DIR:-$here/build-fuzz}
  options="-DORV_FUZZ=ON"
  werror=OFF
  target="--target orv_fuzz_targets"
  export CC=clang CXX=clang++
elif [ -n "$ORV_SANITIZE" ]; then
  . "$here/platform/sanitizers.sh"
  build=${ORV_BUILD_DIR:-$sanitize_build}
  werror=OFF
else
  build=${ORV_BUILD_DIR:-$here/build}
fi
jobs=$(nproc 2>/dev/null || echo 2)
# ccache, when the machine has it, lets several work trees share their compilations.
launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$here")}"
fi
# Ninja where the machine has it (platform/install-deps.sh installs it): one scheduler for
# the whole tree, where make goes target by target and checks each one's dependencies on its
# own. A tree configured before keeps the generator it was made with.
generator=""
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
  generator="-GNinja"
fi
# The plain build's programs carry line tables only (-g1), as its test programs do: a stack in
# a debugger or a crash names every file and line, and a fresh build of the tree takes an
# eighth less processor time than with the full debugging information (-g) of
# RelWithDebInfo (821 s against 941 s, 117 s against 136 s on 8 cores). The sanitizer and
# fuzz builds keep CMake's -g, which their reports and suppressions were made with. Both are
# given each time, so that a folder configured for one mode and built for another takes the
# flags of the mode it is built for; they stay in the folder's cache.
debug="-O2 -g -DNDEBUG"
if [ -z "$ORV_FUZZ" ] && [ -z "$ORV_SANITIZE" ]; then
  debug="-O2 -g1 -DNDEBUG"
fi
cmake -S "$here" -B "$build" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo "$options" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$debug" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$debug" \
  "-DORV_WARNINGS_AS_ERRORS=$werror" $launcher >/dev/null
[ -z "${1:-}" ] || target="--target $1"
cmake --build "$build" -j "$jobs" $target
