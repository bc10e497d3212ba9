#!/bin/bash
# orvQT end to end on a real X server: the start-up report of a device without a card, the
# access codes and the time challenge tapped and typed as a technician does, then a
# commissioned plant with its card and server reaching the main screen. Every page change
# leaves a 640x480 picture. The two devices are groups side by side.
# test groups: new-device plant
set -u
. "$ORV_SOURCE_DIR/tests/gui/support/xsession.sh"
. "$ORV_SOURCE_DIR/tests/support/test_groups.sh"
xsession_script

# --- A device never commissioned, no card, cable unplugged, at 09:05.
if in_group new-device; then
sandbox A 0 ""
root=$A
shorten_waits "$A" 1  # the report and the error box are read before they close
started=$SECONDS
xsession_start "$A" TZ=UTC ORV_CLOCK_START="2024-03-01 09:05:00" || fail "no X session"
expect_page msgBoxPage
[ "$(field textEdit_msg 8 | sed 's/.*\\n//')" = "ERREUR detecter, veuillez verifier." ] ||
  fail "report ends with: $(field textEdit_msg 8)"
tap_widget pB_Exit || fail "no Quitter"
expect_page menuCodePage

code 1234
wait_dump 'Erreur\nMot de passe incorrect' || fail "no error box: $(dump)"
eventually no_box || fail "the error box stayed"
page_line | grep -q "^page=menuCodePage " || fail "page changed: $(page_line)"

code 5086
expect_page menuPage
tap_widget networkButton || fail "no network button"
expect_page menuCodePage
code 8351
expect_page networkPage
page_line | grep -q "upd_paused=1" || fail "exchange not paused: $(page_line)"
tap_widget btnID || fail "no server ID button"
expect_page timeCodePage
# The challenge is the program's hour and minute when the page opens: 09:05 and the
# minutes the steps took since the start (a loaded machine takes several).
number=$(field TxtLabel 8 | sed -n 's/.*numero :\([0-9]*\).*/\1/p')
[ -n "$number" ] && [ "$number" -ge 905 ] && [ "$number" -le $((905 + (SECONDS - started) / 60 + 1)) ] ||
  fail "challenge number $number, $((SECONDS - started)) s after 09:05"
code $(( (number / 100 + 3) * (number % 100 + 7) ))
expect_page networkPage
[ "$(field lineEditID 7)" = 1 ] || fail "server ID field still locked: $(dump)"
tap_widget escButton || fail "no escape"
expect_page menuCodePage
page_line | grep -q "upd_paused=1" || fail "exchange resumed on an uncommissioned device"
xsession_stop
first=$(ls "$A/screenshots" | head -1)
case $first in *-msgBoxPage.png) ;; *) fail "first picture $first" ;; esac
[ "$(pictures "$A")" -ge 8 ] || fail "too few pictures: $(ls "$A/screenshots")"
fi

# --- A commissioned plant with its V2 card, the cable plugged and the server up.
if in_group plant; then
sandbox B 1 "FLAG_PREM_DEMARRAGE=1709283900
CONFIG_SRV_ID=12
"
root=$B
server_start 12
plant_scenario "$B"
sim_start "$B"
xsession_start "$B" TZ=UTC || fail "no X session"
expect_page mainScreen
page_line | grep -q "proc_paused=0 upd_paused=0" || fail "workers: $(page_line)"
page_line | grep -q "inactivity_ms=600000" || fail "inactivity: $(page_line)"
tap 567 32
expect_page choixPage
tap_widget escButton || fail "no escape"
expect_page mainScreen
shot "$B/end.png"
[ "$(identify -format '%wx%h' "$B/end.png")" = 640x480 ] || fail "screen shot size"
xsession_stop
[ "$(pictures "$B")" -ge 3 ] || fail "too few pictures: $(ls "$B/screenshots")"
fi
groups_end || exit 1
echo "OK"
