#!/bin/bash
# Drives the real orvQT on a private X server, for the end-to-end screen tests. Source it,
# then:
#
#   xsession_start ROOT [VAR=VALUE ...]  Xvfb on a free display (640x480x24, no TCP, no
#                                        reset, see tests/support/xvfb.sh), then
#                                        orvQT from build/gui with QT_QPA_PLATFORM=xcb,
#                                        ORV_ROOT=ROOT, both test hooks on and the extra
#                                        variables; its console in ROOT/orvqt.out. Without
#                                        an ORV_CLOCK_START among them, the program's clock
#                                        starts at the start of the current hour (below)
#   xsession_stop                        ends orvQT (once its pictures are written out) and
#                                        the server (by their PIDs)
#   dump                                 asks for a fresh screen dump and prints it
#   tap X Y                              a tap at a pixel, returning once the program has
#                                        handled it (the dump's taps=); before the first
#                                        dump of a session, at once
#   tap_widget NAME                      a tap in the middle of a widget, once a fresh dump
#                                        shows it (within the deadline below)
#   tap_if_shown NAME                    the same when the next dump shows it, else status 1
#   type_text TEXT                       keys, to the widget under the pointer's window (in
#                                        order with the taps: the step after waits for
#                                        what they set off)
#   deadline                             the $SECONDS at which a wait on the screen gives
#                                        up: XS_WAIT (120, with a sanitizer build's margin)
#                                        seconds from now
#   wait_page NAME                       until the dump's current page is NAME (or one of
#                                        NAME|NAME...) and its screenshot is taken
#   wait_dump TEXT                       until the dump holds TEXT (fixed string)
#   eventually COMMAND...                until COMMAND succeeds (tried every tenth of a
#                                        second): what a tap sets off, in the files
#   wait_focus TITLE                     until the window titled TITLE is shown and has the
#                                        keyboard: a dialog ready for type_text
#   no_box                               no message box on the screen (`eventually no_box`)
#   box_shows TEXT                       a message box on the screen holds TEXT (fixed
#                                        string: its title or its text)
#   field NAME COLUMN                    a column of a widget's dump line (8: its text)
#   field_is NAME COLUMN VALUE           whether that column reads VALUE (`eventually
#                                        field_is ...` after the tap or keys that change it)
#   shot FILE                            the whole screen as a picture
#   frames_settled PATTERN               until the simulator's frame log of the session gets
#                                        no new line matching PATTERN (ERE) for 3 s
#   simulator_start ROOT SCENARIO        orvbus-sim on ROOT with the scenario file, its pid
#                                        in XS_SIM; fails when it does not get ready; its
#                                        console in ROOT/sim.out
#   sim_ctl COMMAND...                   a command to the session's simulator
#   module_gone ADDR CODE WIDGET,        the module at ADDR taken off the bus, then put back
#   module_back ADDR WIDGET MODULE       (below): WIDGET of the page shown gives way to the
#                                        fault mark, then shows its value again, each edge
#                                        judged in the module's polls
#
#   sandbox VAR CARRIER CONFIG           a fresh device root (added to the caller's roots
#                                        array), eth0 carrier CARRIER, General lines CONFIG
#   sim_start ROOT                       orvbus-sim on ROOT/scenario (its pid in `sim`)
#   page_line, expect_page NAME, code TEXT, pictures ROOT (below); `fail` is the
#                                        caller's, or xsession_script's
#   config_menu                          from the main screen through the code 5086 to the
#                                        configuration menu
#   consultation_menu                    from the main screen to the consultation menu
#   key_code TEXT                        TEXT tapped on the code page's own keyboard, then
#                                        Validation
#   new_plant_menu                       a plant never commissioned: its start-up report
#                                        closed, the menu code tapped, the menu shown
#   tap_text TEXT                        a tap on the visible button that reads TEXT
#   finger_button TEXT                   the visible button that reads TEXT is at least
#                                        120x48 (a finger's target)
#   tap_box NAME                         a tap on the round or square box of a radio button,
#                                        check box or checkable group box of the dump
#   wizard_next [COUNT [BUTTON]]         "SUIVANT" (BUTTON: nextButton, btnNext in the HPF
#                                        wizard) COUNT times (1), each once it is enabled (a
#                                        page may hold it until its card exchange ends) and
#                                        until the wizard's page stack has moved on
#   server_start ID                      the test SFTP server for device ID (folder in
#                                        `srv`, empty where no server can run here);
#                                        server_stop ends it
#   plant_scenario ROOT [KEY=VALUE ...]  ROOT/scenario: the V2 card alone on the bus
#   xsession_cleanup                     the script's end (trap xsession_cleanup EXIT): the
#                                        session, `sim`, the server, the `roots`
#   xsession_script                      a script's start: `fail`, SCREENS (build/screens)
#                                        and xsession_cleanup at its end
#
# The screenshots of the page changes go to ROOT/screenshots, the dump to ROOT/ui.dump.
# With no window manager the keyboard follows the pointer, so type_text goes where the
# last tap went.

XS_BUILD=${ORV_BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/build}
. "$(dirname "${BASH_SOURCE[0]}")/../../support/time_bounds.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../support/xvfb.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../support/file_reads.sh"
XS_SERVER="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/platform/sftp-server/sftp-server.sh"
XS_ROOT=""
XS_XVFB=""
# Every wait on the screen gives up after this long. It only says that the program never
# got there: a busy machine takes many times the usual seconds.
XS_WAIT=$(time_bound 120)
XS_APP=""
# the taps of the session its program has taken, as far as a dump has shown them
XS_TAPS=0
export DISPLAY=""

xsession_start() {
  XS_ROOT=$1
  shift
  rm -f "$XS_ROOT/ui.dump" "$XS_ROOT/ui.dump.ready"
  xs_shots
  XS_SHOTS_BEFORE=$XS_SHOTS
  XS_TAPS=0
  # -noreset: the server keeps its keymap when its last client leaves (xvfb_start's own
  # probe is one), instead of compiling it again while orvQT connects
  xvfb_start "$XS_ROOT/xvfb.out" -noreset ||
    { echo "xsession: Xvfb did not start: $(cat "$XS_ROOT/xvfb.out")"; return 1; }
  XS_XVFB=$XVFB_PID
  # The hourly analysis (at xx:59:30) shows its message page over whatever page a step
  # waits for: a session that starts at the hour has it an hour away, however slowly a
  # loaded machine runs the steps. (The hour in the session's own time zone.)
  case " $* " in
    *" ORV_CLOCK_START="*) ;;
    *) set -- ORV_CLOCK_START="$(env "$@" date '+%Y-%m-%d %H:00:00')" "$@" ;;
  esac
  # Under ASan the program registers a platform screen and runs to its end: it unwinds its
  # allocations in full, for the leak suppressions to see through Qt (tests/CMakeLists.txt)
  [ -z "${ASAN_OPTIONS:-}" ] || set -- ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" "$@"
  # (no session bus: without an address, D-Bus would look for dbus-launch to start one)
  (cd "$XS_BUILD/gui" && exec env ORV_ROOT="$XS_ROOT" QT_QPA_PLATFORM=xcb \
     DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/orv-no-session-bus \
     ORV_SCREENSHOT_DIR="$XS_ROOT/screenshots" ORV_UI_DUMP="$XS_ROOT/ui.dump" "$@" \
     ./orvQT > "$XS_ROOT/orvqt.out" 2>&1) &
  XS_APP=$!
}

# xs_shots: the number of picture files in ROOT/screenshots, in XS_SHOTS
xs_shots() {
  local f
  XS_SHOTS=0
  for f in "$XS_ROOT"/screenshots/*.png; do [ -e "$f" ] && XS_SHOTS=$((XS_SHOTS + 1)); done
}
# xs_pictures_written: every picture file of the session is whole (its console line comes
# once it is)
xs_pictures_written() {
  xs_app_running || return 0
  xs_shots
  [ $((XS_SHOTS - XS_SHOTS_BEFORE)) -le "$(grep -c '^\[screenshot\] ' "$XS_ROOT/orvqt.out")" ]
}

xsession_stop() {
  [ -z "$XS_APP" ] || eventually xs_pictures_written
  if [ -n "$XS_APP" ]; then kill "$XS_APP" 2>/dev/null; wait "$XS_APP" 2>/dev/null; fi
  if [ -n "$XS_XVFB" ]; then kill "$XS_XVFB" 2>/dev/null; wait "$XS_XVFB" 2>/dev/null; fi
  XS_APP=""
  XS_XVFB=""
}

# The pid of orvQT itself (the subshell above execs it).
xs_app_running() { [ -n "$XS_APP" ] && kill -0 "$XS_APP" 2>/dev/null; }

# xs_dumped FILE: until FILE holds a dump (the program replaces the file whole), the
# program is gone (nothing more will come) or the deadline has passed; looked at often, as
# the program mostly answers within milliseconds
xs_dumped() {
  local until=$((SECONDS + XS_WAIT))
  until [ -s "$1" ] || ! xs_app_running || [ $SECONDS -gt $until ]; do sleep 0.01; done
}
# eventually COMMAND...: COMMAND every tenth of a second until it succeeds; status 1 at the
# deadline
eventually() {
  local until=$((SECONDS + XS_WAIT))
  until "$@"; do
    [ $SECONDS -le $until ] || return 1
    sleep 0.1
  done
}

# xs_dump: the dump the program writes when asked, a line an element of XS_DUMP. An empty
# one only when the program is gone or hung past the deadline: a step never reads the
# screen from a dump that did not come. (Shell built-ins only: the steps look at the screen
# many times a second.)
xs_dump() {
  local file="$XS_ROOT/ui.dump" ready="$XS_ROOT/ui.dump.ready"
  # Until the window has written its first dump its signal handlers may not be in place.
  # (A file marks it: dump often runs in a pipeline's subshell.)
  if [ ! -f "$ready" ]; then
    xs_dumped "$file"
    [ -s "$file" ] && : > "$ready"
  elif xs_app_running; then
    # emptied, not removed: what the program writes next replaces it whole
    : > "$file"
    kill -USR2 "$XS_APP"
    # a loaded machine can keep the window busy for many seconds before it answers
    xs_dumped "$file"
  fi
  XS_DUMP=()
  [ -f "$file" ] && mapfile -t XS_DUMP < "$file"
  # the taps the program has handled (a click sent outside `tap` counts once handled)
  [[ ${XS_DUMP[0]-} =~ \ taps=([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -gt "$XS_TAPS" ] &&
    XS_TAPS=${BASH_REMATCH[1]}
  return 0
}
dump() {
  xs_dump
  [ ${#XS_DUMP[@]} = 0 ] || printf '%s\n' "${XS_DUMP[@]}"
}

# xs_cols LINE: the TAB-separated columns of a dump line in XS_COLS, numbered from 1 as
# the columns of the dump (empty ones kept)
xs_cols() {
  local rest=$1$'\t'
  XS_COLS=("")
  while [ -n "$rest" ]; do
    XS_COLS+=("${rest%%$'\t'*}")
    rest=${rest#*$'\t'}
  done
}
# xs_find name NAME | xs_find button TEXT: the first line of XS_DUMP of the widget NAME,
# or of a button that reads TEXT; its columns in XS_COLS, status 1 when there is none
xs_find() {
  local line
  for line in "${XS_DUMP[@]}"; do
    if [ "$1" = name ]; then
      [[ $line == "$2"$'\t'* ]] || continue
      xs_cols "$line"
      return 0
    fi
    [[ $line == *$'\t'"$2"$'\t'* ]] || continue
    xs_cols "$line"
    [[ ${XS_COLS[2]} == *Button && ${XS_COLS[8]} == "$2" ]] && return 0
  done
  return 1
}
# xs_shown name NAME | xs_shown button TEXT: until a fresh dump shows it (xs_find); status
# 1 when none has by the deadline
xs_shown() {
  local until=$((SECONDS + XS_WAIT))
  while :; do
    xs_dump
    xs_find "$1" "$2" && return 0
    [ $SECONDS -le $until ] && xs_app_running || return 1
    sleep 0.1
  done
}

# A tap returns once the program's windows have taken it: what it sets off has begun, and
# the next tap goes where the screen is after this one (a box closed by this one no longer
# takes it). Before the session's first dump (a page shown before the window), at once.
tap() {
  xdotool mousemove "$1" "$2" click 1
  [ -f "$XS_ROOT/ui.dump.ready" ] || return 0
  local want=$((XS_TAPS + 1)) until=$((SECONDS + XS_WAIT))
  XS_TAPS=$want
  xs_dump
  until [[ ${XS_DUMP[0]-} =~ \ taps=([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -ge $want ]; do
    [ $SECONDS -le $until ] && xs_app_running ||
      { echo "xsession: the tap at $1,$2 was not taken: ${XS_DUMP[0]-}"; return 1; }
    sleep 0.02
    xs_dump
  done
}

# xs_field NAME COLUMN: that column of the widget's line in a fresh dump in XS_FIELD (empty
# without one)
xs_field() {
  XS_FIELD=""
  xs_dump
  xs_find name "$1" && XS_FIELD=${XS_COLS[$2]-}
}
field() { if xs_field "$1" "$2"; then printf '%s\n' "$XS_FIELD"; fi; }
field_is() { xs_field "$1" "$2"; [ "$XS_FIELD" = "$3" ]; }

# shown_line PROGRAM VALUE: what the awk PROGRAM (VALUE in its variable v) prints from a
# fresh dump, once it prints something; status 1 when it has not by the deadline. A widget
# is in the dump only while it is visible, so a step waits for what it taps: a page or the
# widgets of a page behind a closed dialog come back some time after the tap that called them.
shown_line() {
  local line until=$((SECONDS + XS_WAIT))
  while :; do
    xs_dump
    line=$(printf '%s\n' "${XS_DUMP[@]}" | awk -F'\t' -v v="$2" "$1")
    [ -n "$line" ] && { echo "$line"; return 0; }
    [ $SECONDS -le $until ] && xs_app_running || return 1
    sleep 0.25
  done
}

# tap_middle X Y WIDTH HEIGHT: a tap in the middle of that rectangle
tap_middle() { tap $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

tap_widget() {
  xs_shown name "$1" || { echo "xsession: no widget $1 on the screen"; return 1; }
  tap_middle "${XS_COLS[@]:3:4}"
}

tap_if_shown() {
  xs_dump
  xs_find name "$1" && tap_middle "${XS_COLS[@]:3:4}"
}

type_text() { xdotool type --delay 12 "$1"; }

deadline() { echo $((SECONDS + XS_WAIT)); }

# xs_page_shot NAME: the last picture the program took is one of page NAME (the newest file:
# a session on a root used before numbers its pictures from 001 again)
xs_page_shot() {
  local f newest="" shot="-($1)\.png$"
  for f in "$XS_ROOT"/screenshots/*.png; do
    [ -z "$newest" ] || [ "$f" -nt "$newest" ] && newest=$f
  done
  [[ $newest =~ $shot ]]
}

wait_page() {
  local name=$1 page="^page=($1) " until=$((SECONDS + XS_WAIT)) tries
  while [ $SECONDS -le $until ]; do
    xs_dump
    if [[ ${XS_DUMP[0]-} =~ $page ]]; then
      # and its picture taken, before anything moves on (none comes once the page has
      # moved on before it settled: looked at each second)
      tries=0
      until=$((SECONDS + XS_WAIT))
      until xs_page_shot "$name" || [ $SECONDS -gt $until ] || ! xs_app_running; do
        tries=$((tries + 1))
        if [ $((tries % 10)) = 0 ]; then
          xs_dump
          [[ ${XS_DUMP[0]-} =~ $page ]] || break
        fi
        sleep 0.1
      done
      return 0
    fi
    xs_app_running || break
    sleep 0.1
  done
  xs_dump
  echo "xsession: page $name not reached; the screen shows: ${XS_DUMP[0]-}"
  return 1
}

no_box() {
  local line
  xs_dump
  for line in "${XS_DUMP[@]}"; do
    [[ $line == *MessageBox$'\t'* ]] || continue
    xs_cols "$line"
    [[ ${XS_COLS[2]} == *MessageBox ]] && return 1
  done
  return 0
}

box_shows() {
  local line
  xs_dump
  for line in "${XS_DUMP[@]}"; do [[ $line == *QMessageBox* && $line == *"$1"* ]] && return 0; done
  return 1
}

# xs_holds TEXT: a line of XS_DUMP holds TEXT (fixed string)
xs_holds() {
  local line
  for line in "${XS_DUMP[@]}"; do [[ $line == *"$1"* ]] && return 0; done
  return 1
}
wait_dump() {
  local until=$((SECONDS + XS_WAIT))
  while [ $SECONDS -le $until ]; do
    xs_dump
    xs_holds "$1" && return 0
    sleep 0.1
  done
  return 1
}

# The X server's focus window is the dialog's own once it is mapped and the program has
# given it the keyboard; keys typed before that would go elsewhere.
wait_focus() {
  local until=$((SECONDS + XS_WAIT))
  while [ $SECONDS -le $until ]; do
    [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  xs_dump
  echo "xsession: no window \"$1\" with the keyboard; the screen shows: ${XS_DUMP[0]-}"
  return 1
}

shot() { import -window root "$1"; }

# A processing pass under way when the processing was paused still ends with its exchanges:
# what a paused processing leaves on the bus is known once its requests have stopped.
frames_settled() {
  local last=-1 now until
  until=$(deadline)
  while [ $SECONDS -le $until ]; do
    now=$(grep -Ec -- "$1" "$XS_ROOT/orvbus-sim.log")
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 3
  done
  return 1
}

sim_ctl() {
  ORV_ROOT="$XS_ROOT" "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/platform/orvbus-sim/orvbus-sim" \
    ctl "$@" > /dev/null
}

# xs_frames_open NOTE ERE, then xs_frames_after: the lines of the frame log after the note
# NOTE that match ERE, in XS_FRAMES. The log is read on from where the last count left it
# (built-ins only: a wait counts many times a second); xs_frames_close ends the count.
xs_frames_open() {
  XS_FRAMES_NOTE="-- $1"
  XS_FRAMES_PATTERN=$2
  XS_FRAMES=0
  XS_FRAMES_ON=""
  XS_FRAMES_PART=""
  exec {XS_FRAMES_FD}< "$XS_ROOT/orvbus-sim.log"
}
xs_frames_after() {
  local line
  # (a line the simulator is still writing is taken whole at the next count)
  while IFS= read -r -u "$XS_FRAMES_FD" line; do
    line=$XS_FRAMES_PART$line
    XS_FRAMES_PART=""
    [ -n "$XS_FRAMES_ON" ] && [[ $line =~ $XS_FRAMES_PATTERN ]] && XS_FRAMES=$((XS_FRAMES + 1))
    [[ $line == *"$XS_FRAMES_NOTE"* ]] && XS_FRAMES_ON=1
  done
  XS_FRAMES_PART+=$line
}
xs_frames_close() { exec {XS_FRAMES_FD}<&-; }

# xs_edge NOTE ERE WIDGET FROM TO MOST LEAST: until WIDGET reads TO, reading FROM meanwhile,
# with the frame log's lines after the note NOTE that match ERE counted before each dump at
# most MOST while it reads FROM, and counted after it at least LEAST once it reads TO (a
# refresh of the page follows each pass: one that comes before lines of the log is queued
# before a dump asked for after them). The lines counted at the end in XS_EDGE_LINES, the
# seconds it took in XS_EDGE_SECONDS.
xs_edge() {
  local widget=$3 from=$4 to=$5 before after until start=${EPOCHREALTIME/./}
  until=$(deadline)
  xs_frames_open "$1" "$2"
  while :; do
    xs_frames_after
    before=$XS_FRAMES
    xs_field "$widget" 8
    xs_frames_after
    after=$XS_FRAMES
    [ "$XS_FIELD" = "$to" ] && break
    if [ "$XS_FIELD" != "$from" ]; then
      echo "xs_edge: $widget reads '$XS_FIELD'"
    elif [ "$before" -gt "$6" ]; then
      echo "xs_edge: $widget still reads '$from' after $before lines since $1"
    elif [ $SECONDS -gt $until ]; then
      echo "xs_edge: $widget never reads '$to'"
    else
      sleep 0.2
      continue
    fi
    xs_frames_close
    return 1
  done
  xs_frames_close
  [ "$after" -ge "$7" ] ||
    { echo "xs_edge: $widget reads '$to' after only $after lines since $1"; return 1; }
  XS_EDGE_LINES=$after
  XS_EDGE_SECONDS=$(((${EPOCHREALTIME/./} - start) / 1000))
  printf -v XS_EDGE_SECONDS '%d.%03d' $((XS_EDGE_SECONDS / 1000)) $((XS_EDGE_SECONDS % 1000))
}

# module_gone ADDR CODE WIDGET: the module at ADDR taken off the bus while WIDGET of the page
# shown reads a value (kept in XS_EDGE_VALUE for module_back). The edges are judged in the
# module's polls in the frame log, so that no load makes one late or early: here its
# requests of command code CODE (two hex digits), three tries of the link a poll while no
# module answers. WIDGET keeps its value until the third poll without an answer has ended,
# and shows the fault mark once a fourth has begun. The polls and seconds are printed.
module_gone() {
  xs_field "$3" 8
  XS_EDGE_VALUE=$XS_FIELD
  [ -n "$XS_EDGE_VALUE" ] && [ "$XS_EDGE_VALUE" != "* * *" ] ||
    { echo "module_gone: $3 reads '$XS_EDGE_VALUE'"; return 1; }
  sim_ctl remove "$1" || { echo "module_gone: not removed"; return 1; }
  xs_edge "addr=$1 removed" " RX .*[|] addr=$1 code=$2([^0-9A-F]|\$)" "$3" "$XS_EDGE_VALUE" \
    "* * *" 9 9 || return 1
  echo "module_gone: $3 marked after $((XS_EDGE_LINES / 3)) polls of $1 unanswered," \
    "$XS_EDGE_SECONDS s"
}

# module_back ADDR WIDGET MODULE: the module at ADDR put back on the bus by the simulator's
# command MODULE (its `module` line, with its settings as KEY=VALUE: the module answers with
# them from its first request), after module_gone: WIDGET shows its value again once the
# module answered a poll, and no longer the fault mark once it answered a second.
module_back() {
  sim_ctl note "addr=$1 back" || { echo "module_back: no note"; return 1; }
  # (the line's words are the command's)
  sim_ctl $3 || { echo "module_back: $3 refused"; return 1; }
  xs_edge "addr=$1 back" " TX .*[|] addr=$1\$" "$2" "* * *" "$XS_EDGE_VALUE" 1 1 || return 1
  echo "module_back: $2 reads $XS_EDGE_VALUE after $XS_EDGE_LINES answers of $1," \
    "$XS_EDGE_SECONDS s"
}

simulator_start() {
  local program="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/platform/orvbus-sim/orvbus-sim"
  "$program" --root "$1" --scenario "$2" > "$1/sim.out" 2>&1 &
  XS_SIM=$!
  wait_for "$ORV_READY_WAIT" has_line_from "$1/sim.out" "orvbus-sim ready" && return 0
  echo "orvbus-sim: $(cat "$1/sim.out")"
  return 1
}

# sandbox VAR CARRIER CONFIG: a fresh device root, where the program's own waits (the
# start-up report, self-closing boxes, retries, reboot delays) take a quarter of
# their length (shorten_waits): a step waits for what the screen shows, not for how long.
# A session that reads a report or a self-closing box before it goes gives them their
# length back with `shorten_waits ROOT 1` before it starts.
sandbox() {
  local r
  r=$(mktemp -d /tmp/orv-xvfb-XXXXXX)
  roots+=("$r")
  mkdir -p "$r/home/ORV" "$r/sys/class/net/eth0" "$r/platform_stub" "$r/etc/init.d" "$r/tmp"
  printf '%s\n' "$2" > "$r/sys/class/net/eth0/carrier"
  printf '00:1a:2b:3c:4d:5e\n' > "$r/sys/class/net/eth0/address"
  printf '1073741824 2147483648\n' > "$r/platform_stub/diskspace"
  printf '[General]\nCONFIG_LANGUE=fr\n%s' "$3" > "$r/home/ORV/config.conf"
  shorten_waits "$r" 0.25
  printf -v "$1" '%s' "$r"
}
page_line() { xs_dump; printf '%s\n' "${XS_DUMP[0]-}"; }
expect_page() { wait_page "$1" || fail "expected $1"; }
# code TEXT: typed into the code field, then Validation
code() {
  tap_widget linePassword || fail "no code field"
  type_text "$1"
  tap_widget pushButtonValidation || fail "no Validation"
}
# consultation_menu: from the main screen to the consultation menu
consultation_menu() {
  expect_page mainScreen
  tap 567 32
  expect_page choixPage
  tap_widget visualisationButton || fail "no consultation choice"
  expect_page menuPage
}
# config_menu: from the main screen to the configuration menu behind its code
config_menu() {
  expect_page mainScreen
  tap 567 32
  expect_page choixPage
  tap_widget paramButton || fail "no configuration choice"
  expect_page menuCodePage
  code 5086
  expect_page menuPage
}
# pictures ROOT: every screenshot is 640x480; prints how many (one identify for them all)
pictures() {
  local f n=0 sizes=() size
  mapfile -t sizes < <(identify -format '%wx%h\n' "$1"/screenshots/*.png 2>&1)
  for f in "$1"/screenshots/*.png; do
    size=${sizes[n]-}
    [ "$size" = 640x480 ] || fail "$f is $size"
    n=$((n + 1))
  done
  [ ${#sizes[@]} = $n ] || fail "pictures of $1: ${sizes[*]}"
  echo $n
}
# sim_start ROOT: the simulated bus of the device, its scenario in ROOT/scenario
sim_start() {
  simulator_start "$1" "$1/scenario" || fail "no bus simulator"
  sim=$XS_SIM
}
# key_code TEXT: each character tapped on the page's keyboard, then Validation
key_code() {
  local i
  for ((i = 0; i < ${#1}; i++)); do tap_text "${1:i:1}" || fail "no key ${1:i:1}"; done
  tap_widget pushButtonValidation || fail "no Validation"
}
# new_plant_code_page: past the start-up report of a plant never commissioned (closed by its
# button when it shows one) to the code page
new_plant_code_page() {
  local until=$((SECONDS + XS_WAIT))
  while xs_dump; [[ ${XS_DUMP[0]-} != "page=menuCodePage "* ]]; do
    # (the report may close itself meanwhile: no wait for its button)
    [[ ${XS_DUMP[0]-} == "page=msgBoxPage "* ]] && xs_find name pB_Exit && tap_middle "${XS_COLS[@]:3:4}"
    [ $SECONDS -le $until ] || fail "no code page: ${XS_DUMP[0]-}"
    sleep 0.2
  done
  expect_page menuCodePage
}
# new_plant_menu: from the start-up of a plant never commissioned to the configuration menu
new_plant_menu() {
  new_plant_code_page
  key_code 5086
  expect_page menuPage
}
# low_keys: the keys of the on-screen keyboard shown that are lower than a finger (40 px),
# name and size, one a line; nothing when every key is at least 40 high
low_keys() {
  local line
  xs_dump
  for line in "${XS_DUMP[@]}"; do
    [[ $line =~ ^keyC?[0-9]+$'\t' ]] || continue
    xs_cols "$line"
    [ "${XS_COLS[6]}" -ge 40 ] || echo "${XS_COLS[1]} ${XS_COLS[5]}x${XS_COLS[6]}"
  done
}
# small_texts: the texts of the dump drawn under 14 px (the widget's font, the tenth column),
# name, class and size, one a line; nothing when every text is at least 14 px
small_texts() {
  local line
  xs_dump
  for line in "${XS_DUMP[@]:1}"; do
    xs_cols "$line"
    [ -n "${XS_COLS[8]}" ] && [ "${XS_COLS[2]}" != QStackedWidget ] &&
      [ "${XS_COLS[2]}" != QProgressBar ] && [ "${XS_COLS[10]}" -lt 14 ] &&
      echo "${XS_COLS[1]} ${XS_COLS[2]} ${XS_COLS[10]}px"
  done
  return 0
}
# cut_texts: the labels and lists of the screen whose text is not shown whole (the dump's
# ninth column), name and text, one a line; nothing when every text is whole
cut_texts() {
  local line
  xs_dump
  for line in "${XS_DUMP[@]}"; do
    [[ $line == *$'\t0\t'* ]] || continue
    xs_cols "$line"
    [ "${XS_COLS[9]-}" != 0 ] || echo "${XS_COLS[1]}: ${XS_COLS[8]}"
  done
}
# tap_text TEXT: a tap in the middle of the visible button of the dump that reads TEXT
tap_text() {
  xs_shown button "$1" || { echo "xsession: no button $1 on the screen"; return 1; }
  tap_middle "${XS_COLS[@]:3:4}"
}
# finger_button TEXT: the visible button that reads TEXT is there, at least 120x48
finger_button() {
  xs_shown button "$1" || { echo "xsession: no button $1 on the screen"; return 1; }
  [ "${XS_COLS[5]}" -ge 120 ] && [ "${XS_COLS[6]}" -ge 48 ] ||
    { echo "xsession: button $1 is ${XS_COLS[5]}x${XS_COLS[6]}"; return 1; }
}
# tap_box NAME: a tap on the box at the left of a radio button or check box (the middle of
# a wide one is no part of it), or on the title of a checkable group box
tap_box() {
  xs_shown name "$1" || { echo "xsession: no widget $1 on the screen"; return 1; }
  set -- "${XS_COLS[@]:2:3}" "${XS_COLS[6]}"
  # (the group box's title row, box and text, straddles its frame's top line)
  if [ "$1" = QGroupBox ]; then tap $(($2 + 30)) $(($3 + 5)); else tap $(($2 + 12)) $(($3 + $4 / 2)); fi
}
# wizard_next [COUNT [BUTTON]]: "SUIVANT", each time once it is shown and enabled, and until
# the wizard's page stack has moved on
wizard_next() {
  local n=${1:-1} button=${2:-nextButton} from at until
  while [ "$n" -gt 0 ]; do
    until=$((SECONDS + XS_WAIT))
    until xs_dump; xs_find name "$button" && [ "${XS_COLS[7]}" = 1 ]; do
      [ $SECONDS -le $until ] || fail "SUIVANT not enabled on wizard page $(field pageStack 8)"
      sleep 0.1
    done
    # the page it is enabled on, from the same dump
    at=("${XS_COLS[@]:3:4}")
    from=""
    ! xs_find name pageStack || from=${XS_COLS[8]}
    tap_middle "${at[@]}" || fail "no SUIVANT"
    until=$((SECONDS + XS_WAIT))
    while xs_field pageStack 8; [ "$XS_FIELD" = "$from" ]; do
      [ $SECONDS -le $until ] || fail "the wizard stays on page $from"
      sleep 0.1
    done
    n=$((n - 1))
  done
}
# server_start ID: the test SFTP server on 127.0.0.1:22, one test at a time in this network
# namespace (the lock is held until the script ends)
srv=""
server_start() {
  exec 9>"/tmp/orv-sftp-port22-net$(readlink /proc/self/ns/net | tr -cd 0-9).lock"
  flock 9
  if "$XS_SERVER" check > /dev/null 2>&1; then
    srv=$(mktemp -d /tmp/orv-sftp-server-XXXXXX)
    "$XS_SERVER" start "$srv" "$1" > /dev/null || fail "server did not start"
  else
    echo "no test SFTP server here: the plant runs without it"
  fi
}
server_stop() {
  [ -n "$srv" ] || return 0
  "$XS_SERVER" stop "$srv" 2>/dev/null
  [ -n "${ORV_KEEP_SANDBOX:-}" ] || rm -rf "$srv"
  srv=""
}
# plant_scenario ROOT [KEY=VALUE ...]: ROOT/scenario of a plant whose bus has its V2 card
# (18500 g, 14.2 bar, then the settings given) and nothing else: the V1 card's address
# answers no card, the HPF and ENERGIE addresses answer garbled, so detection is quick
plant_scenario() {
  local r=$1 a
  shift
  {
    echo "module 1 mesv2 configured=1 weight=18500 hp=14.2${*:+ $*}"
    printf 'module 0 mesv1\nset 0 header 00 00\n'
    for a in 5 6 7 8; do
      printf 'module %s %s\nfault %s crc\n' $a $([ $a = 5 ] && echo hpf || echo energie) $a
    done
  } > "$r/scenario"
}
# conf_key NAME: the value of NAME in the device's config.conf
conf_key() { sed -n "s/^$1=//p" "$XS_ROOT/home/ORV/config.conf"; }
# xsession_cleanup: what a script started, ended; its sandboxes removed unless
# ORV_KEEP_SANDBOX is set
roots=()
sim=""
# xsession_script: the start of an end-to-end script: `fail MESSAGE` prints the message
# and the last 30 lines of orvQT's console and ends the script; SCREENS is build/screens,
# where the pictures worth keeping go; the session is cleaned up when the script ends
xsession_script() {
  fail() { echo "FAIL: $*"; [ -n "${root:-}" ] && tail -30 "$root/orvqt.out"; exit 1; }
  SCREENS="$ORV_BUILD_DIR/screens"
  mkdir -p "$SCREENS"
  trap xsession_cleanup EXIT
}
xsession_cleanup() {
  xsession_stop
  [ -n "$sim" ] && { kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; }
  server_stop
  [ -n "${ORV_KEEP_SANDBOX:-}" ] || rm -rf "${roots[@]}"
}
