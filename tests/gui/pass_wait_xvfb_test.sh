#!/bin/bash
# A configuration page asked for while the processing pass is on the bus, end to end: the
# real orvQT on Xvfb over a commissioned plant of orvbus-sim whose ENERGIE module 1, found
# at start-up, has then fallen silent, so that every pass spends its time-outs on it.
# "Configuration ORV" is tapped just as the pass sends the module a request: the window
# keeps answering its dumps while the notice covers the menu, a tap where "Quitter" is
# drawn (where the wizard then draws SUIVANT) reaches neither page, and the wizard opens on
# its card test page once the pass has left the bus, with no further try to the module.
set -u
. "$ORV_SOURCE_DIR/tests/gui/support/xsession.sh"
xsession_script

# The window answers a dump from its own thread: one that shows the notice proves that the
# thread did not wait for the pass. How fast it answered is only printed (a loaded machine
# may take seconds); how fast a page opens is measured by build/tests/pause_open_bench.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# rect NAME: x y width height of a widget in the dump held in $shown
rect() { awk -F'\t' -v n="$1" '$1 == n { print $3, $4, $5, $6; exit }' <<< "$shown"; }

sandbox root 0 "FLAG_PREM_DEMARRAGE=1709283900
CONFIG_FLUID=R404A
"
shorten_waits "$root" 1  # the bus-busy box is read before it closes, a silent module's time counts
cat > "$root/scenario" <<'SCENARIO'
module 1 mesv2 configured=1 weight=18500 hp=14.2
module 0 mesv1
set 0 header 00 00
module 5 hpf
fault 5 crc
module 6 energie configured=1
module 7 energie
fault 7 crc
module 8 energie
fault 8 crc
SCENARIO
sim_start "$root"
xsession_start "$root" TZ=UTC || fail "no X session"
expect_page mainScreen
grep -q "moduls_ener 0 .*Detected OK" "$root/orvqt.out" || fail "ENERGIE module 1 not found at start-up"
ORV_ROOT="$root" "$ORV_SOURCE_DIR/platform/orvbus-sim/orvbus-sim" ctl fault 6 silent > /dev/null ||
  fail "module not silenced"
config_menu

# Where the finger goes, from the menu as drawn: "Configuration ORV", and a point of
# "Quitter" near its right end.
shown=$(dump)
read -r cx cy cw ch <<< "$(rect configButton)"
read -r ex ey ew eh <<< "$(rect Esc)"
[ -n "${cx:-}" ] && [ -n "${ex:-}" ] || fail "menu: $(cut -f 1-6 <<< "$shown")"
qx=$((ex + ew - eh))
qy=$((ey + eh / 2))

# The frame log as it grows, read by the shell itself (a program started at each look
# is what a loaded machine makes slow): next_silent_request reads what is there already,
# then returns once a new request to ENERGIE module 1 comes. A line caught half written
# is kept for the next look.
exec {frames}< "$root/orvbus-sim.log"
frames_partial=""
# frames_read [PATTERN]: reads the new lines of the frame log; status 0 at the first that
# holds PATTERN (none: until the end)
frames_read() {
  local line
  while IFS= read -r -u "$frames" line; do
    line=$frames_partial$line
    frames_partial=""
    [ -z "${1:-}" ] || case $line in *"$1"*) return 0 ;; esac
  done
  frames_partial=$frames_partial$line
  return 1
}
next_silent_request() {
  local until
  until=$(deadline)
  frames_read
  until frames_read "| addr=6 code="; do
    [ $SECONDS -le $until ] || return 1
    sleep 0.01
  done
}

# One try: right after a request to the silent module has gone out (the pass then waits
# up to 1.5 s for an answer that does not come), "Configuration ORV" and at once the point
# of "Quitter" are tapped in one go. The X server hands the program both taps in this
# order, so the second reaches whatever the first left on the screen. A dump that shows the
# notice after both taps tells that the second met the notice. On a loaded machine the
# pass may have left the bus before the taps or that dump: that try tells nothing, and the
# wizard it opened is left for the next try. The tries go on until one shows the notice,
# however many a loaded machine takes: a try that comes too late is harmless.
try_page_during_pass() {
  next_silent_request || fail "no request to the silent module"
  xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2)) click 1 mousemove $qx $qy click 1
  start=$(now_ms)
  shown=$(dump)
  slowest=$(($(now_ms) - start))
  [ -n "$shown" ] || fail "orvQT gave no dump"
  page=$(head -1 <<< "$shown" | sed 's/^page=\([^ ]*\) .*/\1/')
  [ "$page" = menuPage ] && [ -n "$(rect passWaitNotice)" ] && return 0
  case $page in
    menuPage | wizardPage) ;;
    *) fail "the screen went to $page" ;;
  esac
  echo "try $try: the pass left the bus before the notice could be seen ($page)"
  # back to the menu, with the processing running again, for the next try
  wait_page wizardPage || fail "no wizard after the tap on Configuration ORV"
  tap_widget cancelButton || fail "no ANNULER"
  expect_page menuPage
  eventually resumed || fail "processing still paused: $(page_line)"
  return 1
}
resumed() { page_line | grep -q "proc_paused=0"; }

try=1
tries_until=$(deadline)
until try_page_during_pass; do
  [ $SECONDS -le $tries_until ] || fail "the notice was never seen in $try tries"
  try=$((try + 1))
done
# The page was asked for before that dump, and the pass sends nothing after it: a mark in
# the frame log once the simulator has read all that came before (it answers a command
# only after reading the bus), after which no request to the module may come.
ORV_ROOT="$root" "$ORV_SOURCE_DIR/platform/orvbus-sim/orvbus-sim" ctl note "notice seen" > /dev/null ||
  fail "no note in the frame log"
[ "$(rect passWaitNotice)" = "0 0 640 480" ] || fail "the notice covers $(rect passWaitNotice)"
text=$(awk -F'\t' '$1 == "passWaitText" { print $8 "|" $9; exit }' <<< "$shown")
[ "$text" = "Fin du cycle de mesure en cours, veuillez patienter...|1" ] || fail "notice text: $text"
shot "$SCREENS/pass-wait-notice-over-menu.png"

# The window goes on answering until the pass has left the bus and the wizard opens.
notice=1       # dumps that showed the notice
until=$(deadline)
while :; do
  start=$(now_ms)
  shown=$(dump)
  took=$(($(now_ms) - start))
  [ -n "$shown" ] || fail "orvQT gave no dump"
  [ $took -le $slowest ] || slowest=$took
  page=$(head -1 <<< "$shown" | sed 's/^page=\([^ ]*\) .*/\1/')
  case $page in
    wizardPage) break ;;
    menuPage) ;;
    *) fail "the screen went to $page" ;;
  esac
  [ -z "$(rect passWaitNotice)" ] || notice=$((notice + 1))
  [ $SECONDS -le $until ] || fail "no wizard: $(head -1 <<< "$shown")"
  sleep 0.05
done
echo "dumps answered within $slowest ms, the notice in $notice of them, at try $try"

# The wizard, on its card test page: the tap went nowhere, though SUIVANT is where it was.
wait_page wizardPage || fail "no wizard"
shown=$(dump)
[ "$(awk -F'\t' '$1 == "pageStack" { print $8 }' <<< "$shown")" = 0 ] ||
  fail "the wizard is on page $(awk -F'\t' '$1 == "pageStack" { print $8 }' <<< "$shown")"
read -r nx ny nw nh <<< "$(rect nextButton)"
[ $qx -ge $nx ] && [ $qx -lt $((nx + nw)) ] && [ $qy -ge $ny ] && [ $qy -lt $((ny + nh)) ] ||
  fail "the tap on Quitter ($qx,$qy) is not where SUIVANT is ($nx $ny $nw $nh)"
shot "$SCREENS/pass-wait-wizard-page0.png"
# The menu stayed until the wizard replaced it.
pages=$(ls "$root/screenshots" | sed 's/^[0-9]*-\(.*\)\.png$/\1/' | tail -2 | tr '\n' ' ')
[ "$pages" = "menuPage wizardPage " ] || fail "pages shown: $(ls "$root/screenshots" | tr '\n' ' ')"
# The pass left the bus after the try it was making.
after=$(sed -n '/ -- notice seen$/,$p' "$root/orvbus-sim.log" | grep -c "| addr=6 code=")
[ "$after" = 0 ] || fail "$after more requests to the silent module once the page was asked for"

# Leaving the wizard gives the bus back to the processing.
tap_widget cancelButton || fail "no ANNULER"
expect_page menuPage
[ -z "$(field passWaitNotice 1)" ] || fail "the notice is still shown"
eventually resumed || fail "processing still paused: $(page_line)"
xsession_stop
echo "OK"
