#!/bin/bash
# The technician's round of run.sh's leaking plant, on the running orvQT: taps through its
# pages with xdotool as the screen tests do (tests/gui/support/xsession.sh), each step once
# the screen shows what it needs, so that the program's screenshots show the plant before
# the leak, its curves, the main screen once the low-level alarm has come and the alarm in
# the journal. Says on standard output which picture shows what.
#
#   platform/demo-tour.sh ROOT DISPLAY ORVQT_PID
#
# orvQT runs with ORV_SCREENSHOT_DIR=ROOT/screenshots and ORV_UI_DUMP=ROOT/ui.dump.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/gui/support/xsession.sh"
XS_ROOT=$1
export DISPLAY=$2
XS_APP=$3
# Each step gives up once the program has not shown what it waits for within this time.
XS_WAIT=${ORV_TOUR_WAIT:-90}
fail() {
  echo "[demo-tour] stopped: $*"
  exit 1
}
journal="$XS_ROOT/home/ORV/journal.log"

# signal_shots: the pictures taken on a signal, as the program's console names them
signal_shots() { grep -c -- '-signal\.png$' "$XS_ROOT/orvqt.out"; }
more_signal_shots() { [ "$(signal_shots)" -gt "$1" ]; }
# signal_shot TEXT: one more picture of the screen as it is now, taken by the program once
# it has written the one before; says what it shows
signal_shot() {
  local before
  before=$(signal_shots)
  kill -USR1 "$XS_APP"
  eventually more_signal_shots "$before" || fail "no picture"
  echo "[demo-tour] $(grep -- '-signal\.png$' "$XS_ROOT/orvqt.out" | tail -1 | sed 's|.*/||'): $1"
}

# main_mass: the mass the main screen shows, in whole kg (empty before its first refresh)
main_mass() { field poid 8 | sed -n 's/^\([0-9]*\)\.[0-9]Kg$/\1/p'; }
mass_below() { local m; m=$(main_mass); [ -n "$m" ] && [ "$m" -lt "$1" ]; }
mass_shown() { [ -n "$(main_mass)" ]; }
on_page() { xs_dump; [[ ${XS_DUMP[0]-} == "page=$1 "* ]]; }
# consultation PAGE: from the main screen through the consultation menu to PAGE's button
consultation() {
  eventually on_page mainScreen || fail "not on the main screen"
  tap 567 32
  expect_page choixPage
  tap_widget visualisationButton || fail "no consultation choice"
  expect_page menuPage
  tap_widget "$1" || fail "no $1"
}

# The start-up report, then the main screen at the learned level once a pass has weighed.
xs_shots
XS_SHOTS_BEFORE=0
wait_page msgBoxPage || fail "no start-up report"
wait_page mainScreen || fail "no main screen"
eventually mass_shown || fail "no mass on the main screen"
# Every module and input of the plant answers: no value of its main screen is unknown.
xs_dump
marks=$(printf '%s\n' "${XS_DUMP[@]}" | awk -F'\t' '$8 ~ /\* \* \*/ { print $1 }' | xargs)
[ -z "$marks" ] || fail "the main screen shows the fault mark at the learned level: $marks"
signal_shot "the main screen before the leak, at the learned level"

# The curves of the last seven days: the learned level and the alarm threshold.
consultation courbesButton
expect_page courbesPage
notice_gone() { ! dump | grep -q "^busyNotice"$'\t'; }
eventually notice_gone || fail "the curves are still read"
signal_shot "the curves page, the hourly means of the last seven days"
tap_widget Esc || fail "no Quitter on the curves"

# The mass falling, then the low-level alarm: journalled by the core, then shown at the
# next refresh.
eventually mass_below 150 || fail "the mass does not fall"
signal_shot "the main screen, the mass falling"
eventually grep -q ";103;" "$journal" || fail "no low-level alarm in the journal"
eventually field_is ALARME 8 ALARME
signal_shot "the main screen with the low-level alarm"
consultation journalButton
expect_page journalPage
wait_dump "Alarme niveau bas" || fail "the journal page shows no low-level alarm"
signal_shot "the journal page with the low-level alarm"
tap_widget Esc || fail "no Quitter on the journal"
eventually on_page mainScreen || fail "not back on the main screen"
echo "[demo-tour] done"
