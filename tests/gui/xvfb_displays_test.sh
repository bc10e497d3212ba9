#!/bin/bash
# The X servers of screen tests side by side, each test in a network namespace of its own as
# ctest runs them: each server gets a display of its own (tests/support/xvfb.sh), where
# "-displayfd" would give every one of them display :0.
set -u
. "$ORV_SOURCE_DIR/tests/support/time_bounds.sh"
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d /tmp/orv-xvfb-displays-XXXXXX)
cleanup() {
  touch "$dir/done"
  wait
  rm -rf "$dir"
}
trap cleanup EXIT

for i in 1 2 3; do
  "$ORV_BUILD_DIR/tests/own_network" bash -c '
    . "$ORV_SOURCE_DIR/tests/support/time_bounds.sh"
    . "$ORV_SOURCE_DIR/tests/support/xvfb.sh"
    xvfb_start "$1/xvfb.$2.out" || exit 1
    echo "$DISPLAY" > "$1/display.$2"
    until [ -e "$1/done" ]; do sleep 0.1; done
    kill "$XVFB_PID"
    wait "$XVFB_PID"' sh "$dir" "$i" &
done
all_up() { [ -s "$dir/display.1" ] && [ -s "$dir/display.2" ] && [ -s "$dir/display.3" ]; }
wait_for 60 all_up || fail "not every server came up: $(cat "$dir"/xvfb.*.out)"
[ "$(sort -u "$dir"/display.* | wc -l)" = 3 ] || fail "servers share a display: $(cat "$dir"/display.*)"
echo "displays $(cat "$dir"/display.* | tr '\n' ' ')"
echo OK
