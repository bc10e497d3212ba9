# Wall-clock bounds of the test scripts, as time_bounds.h gives them to the test programs: a
# bound says that a step gives up instead of hanging, not how fast it is, so in a sanitizer
# build (ORV_TEST_SANITIZE, set by ctest) every bound gets that build's margin. Source it.

if [ -n "${ORV_TEST_SANITIZE:-}" ]; then ORV_SLOW_BUILD_FACTOR=4; else ORV_SLOW_BUILD_FACTOR=1; fi

# The seconds a helper of a test (orvbus-sim, Xvfb, a listener, the SFTP server) has to get
# ready before its start counts as failed: a machine loaded to three times its cores may
# take many seconds for what takes a tenth of one when idle.
ORV_READY_WAIT=60

# sleep SECONDS: a pause that starts no process. The scripts' waits look at a file or the
# screen ten to a hundred times a second, and a sleep program started for each look cost
# the run more processor time than the programs under test. `read -t` on a pipe that never
# delivers (this shell holds its writing end) returns at the time out; anything `read`
# does not take as a time out goes to the sleep program.
if exec {ORV_PAUSE_FD}<> <(:); then
  sleep() {
    local _
    read -r -t "$1" -u "$ORV_PAUSE_FD" _ 2> /dev/null
    [ $? -gt 128 ] || command sleep "$@"
  }
fi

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

# shorten_waits ROOT FACTOR: the program's own waits (lock timeouts, the
# start-up report, retries, watchdogs, reboot delays) at FACTOR ("0.1") of their length in
# the sandbox ROOT (orv::waitLengthMs), for a test that needs only their order; before the
# program starts
shorten_waits() { mkdir -p "$1/platform_stub" && printf '%s\n' "$2" > "$1/platform_stub/wait_scale"; }
