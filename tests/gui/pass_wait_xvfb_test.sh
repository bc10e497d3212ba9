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

# A window that answers a dump later than this has stopped answering the finger.
answer_ms=$((500 * ORV_SLOW_BUILD_FACTOR))
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# silent_requests: the requests to ENERGIE module 1 in the frame log so far
silent_requests() { grep -c "| addr=6 code=" "$root/orvbus-sim.log"; }
# rect NAME: x y width height of a widget in the dump held in $shown
rect() { awk -F'\t' -v n="$1" '$1 == n { print $3, $4, $5, $6; exit }' <<< "$shown"; }

sandbox root 0 "FLAG_PREM_DEMARRAGE=1709283900
CONFIG_FLUID=R404A
"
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

# The tap right after a request to the silent module has gone out: the pass waits up to
# 1.5 s for an answer that does not come.
seen=$(silent_requests)
until=$(deadline)
while [ "$(silent_requests)" = "$seen" ]; do
  [ $SECONDS -le $until ] || fail "no request to the silent module"
  sleep 0.01
done
seen=$(silent_requests)
xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2)) click 1

notice=0       # dumps that showed the notice
quit_at=""     # when Quitter was tapped
covered=0      # a dump well after that tap still showed the notice
slowest=0
until=$(deadline)
while :; do
  start=$(now_ms)
  shown=$(dump)
  took=$(($(now_ms) - start))
  [ -n "$shown" ] || fail "orvQT gave no dump"
  [ $took -le $answer_ms ] || fail "a dump took $took ms while the page waited for the pass"
  [ $took -le $slowest ] || slowest=$took
  page=$(head -1 <<< "$shown" | sed 's/^page=\([^ ]*\) .*/\1/')
  case $page in
    wizardPage) break ;;
    menuPage) ;;
    *) fail "the screen went to $page" ;;
  esac
  if [ -n "$(rect passWaitNotice)" ]; then
    notice=$((notice + 1))
    if [ -z "$quit_at" ]; then
      [ "$(rect passWaitNotice)" = "0 0 640 480" ] || fail "the notice covers $(rect passWaitNotice)"
      text=$(awk -F'\t' '$1 == "passWaitText" { print $8 "|" $9; exit }' <<< "$shown")
      [ "$text" = "Fin du cycle de mesure en cours, veuillez patienter...|1" ] ||
        fail "notice text: $text"
      xdotool mousemove $qx $qy click 1
      quit_at=$(now_ms)
      shot "$SCREENS/pass-wait-notice-over-menu.png"
    elif [ $((start - quit_at)) -ge 200 ]; then
      covered=1
    fi
  fi
  [ $SECONDS -le $until ] || fail "no wizard: $(head -1 <<< "$shown")"
  sleep 0.05
done
echo "dumps answered within $slowest ms, the notice in $notice of them"
[ $notice -gt 0 ] || fail "the wizard opened with no notice: the pass was not on the bus"
[ $covered = 1 ] || fail "the notice was gone too soon after the tap on Quitter to tell where it went"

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
[ "$(silent_requests)" = "$seen" ] ||
  fail "$(($(silent_requests) - seen)) more requests to the silent module once the page was asked for"

# Leaving the wizard gives the bus back to the processing.
tap_widget cancelButton || fail "no ANNULER"
expect_page menuPage
[ -z "$(field passWaitNotice 1)" ] || fail "the notice is still shown"
resumed() { page_line | grep -q "proc_paused=0"; }
eventually resumed || fail "processing still paused: $(page_line)"
xsession_stop
echo "OK"
