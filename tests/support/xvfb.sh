# The virtual X server of a test script. Source it after time_bounds.sh, then:
#
#   xvfb_start LOG [ARG...]   Xvfb 640x480x24, no TCP, with the extra arguments, on a display
#                             no other server holds; DISPLAY exported, its pid in XVFB_PID;
#                             status 1 when none came up (its output in LOG)
#
# Every test has a network namespace of its own (own_network.c), and a server's sockets on
# the loopback are per namespace: "-displayfd" picks a display by those alone and takes no
# lock, so every test would get display :0 and the servers side by side would share
# /tmp/.X11-unix/X0 and their compiled keymap file. A display is taken by its lock file in
# /tmp instead, which every test sees: the server is started on a numbered display, and
# exits at once when another server holds it, for the next number to be tried.

XVFB_PID=""

# xvfb_ours N: display N's lock file names the server just started (a client might reach
# another's server through the display's socket file before this one has given up)
xvfb_ours() { [ "$(tr -cd 0-9 2> /dev/null < "/tmp/.X$1-lock")" = "$XVFB_PID" ]; }
# xvfb_answers N: display N is this server's and serves clients
xvfb_answers() { xvfb_ours "$1" && DISPLAY=":$1" xdotool getdisplaygeometry > /dev/null 2>&1; }

xvfb_start() {
  local log=$1 n tries until
  shift
  n=$((10 + RANDOM % 400))
  for ((tries = 0; tries < 50; tries++, n = 10 + (n - 9) % 400)); do
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp "$@" > "$log" 2>&1 &
    XVFB_PID=$!
    until=$((SECONDS + $(time_bound "$ORV_READY_WAIT")))
    until xvfb_answers "$n"; do
      kill -0 "$XVFB_PID" 2> /dev/null || break
      [ $SECONDS -le $until ] || { kill "$XVFB_PID"; wait "$XVFB_PID"; XVFB_PID=""; return 1; }
      sleep 0.05
    done
    if kill -0 "$XVFB_PID" 2> /dev/null; then
      export DISPLAY=":$n"
      return 0
    fi
    wait "$XVFB_PID" 2> /dev/null
    XVFB_PID=""
    grep -q "already active" "$log" || return 1
  done
  return 1
}
