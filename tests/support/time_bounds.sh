# Wall-clock bounds of the test scripts, as time_bounds.h gives them to the test programs: a
# bound says that a step gives up instead of hanging, not how fast it is, so in a sanitizer
# build (ORV_TEST_SANITIZE, set by ctest) every bound gets that build's margin. Source it.

if [ -n "${ORV_TEST_SANITIZE:-}" ]; then ORV_SLOW_BUILD_FACTOR=4; else ORV_SLOW_BUILD_FACTOR=1; fi

# The seconds a helper of a test (orvbus-sim, Xvfb, a listener, the SFTP server) has to get
# ready before its start counts as failed: a machine loaded to three times its cores may
# take many seconds for what takes a tenth of one when idle.
ORV_READY_WAIT=60

# time_bound SECONDS: SECONDS with the build's margin
time_bound() { echo $(($1 * ORV_SLOW_BUILD_FACTOR)); }

# wait_for SECONDS COMMAND...: COMMAND run every tenth of a second until it succeeds; status 1
# once SECONDS (with the build's margin) have passed without
wait_for() {
  local until=$((SECONDS + $(time_bound "$1")))
  shift
  until "$@"; do
    [ $SECONDS -lt $until ] || return 1
    sleep 0.1
  done
}
