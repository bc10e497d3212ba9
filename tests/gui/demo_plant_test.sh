#!/bin/bash
# run.sh's leaking plant: platform/demo-plant.sh lays it out, orvbus-sim plays its modules
# from the scenario it wrote and orvQT runs on it under Xvfb, as run.sh runs it, with the
# supervision server stand-in where one can run. The plant comes out of its learning with
# a history the curves read; its main screen at the learned level shows the whole plant
# (the heat rejection, no fault mark: every module and input of the plant answers); as the
# column's weight falls the low-level alarm comes: journalled, both relays switched on, the
# alarm file on the server (or queued for it).
set -u
. "$ORV_SOURCE_DIR/tests/support/time_bounds.sh"
. "$ORV_SOURCE_DIR/tests/gui/support/xsession.sh"
fail() { echo "FAIL: $*"; exit 1; }
SIM="$ORV_SOURCE_DIR/platform/orvbus-sim/orvbus-sim"
SERVER="$ORV_SOURCE_DIR/platform/sftp-server/sftp-server.sh"

root=$(mktemp -d /tmp/orv-demo-plant-XXXXXX)
srv=""
sim=""
cleanup() {
  xsession_stop
  [ -z "$sim" ] || kill "$sim" 2>/dev/null
  wait 2>/dev/null
  [ -z "$srv" ] || "$SERVER" stop "$srv"
  [ -n "${ORV_KEEP_SANDBOX:-}" ] || rm -rf "$root" $srv
}
trap cleanup EXIT
export ORV_ROOT=$root
# The program's clock starts at the hour, as run.sh starts it: no hourly work in the run.
export ORV_CLOCK_START="$(date '+%Y-%m-%d %H:00:00')"

sh "$ORV_SOURCE_DIR/platform/demo-plant.sh" "$ORV_CLI" > "$root/plant.out" 2>&1 ||
  fail "demo-plant.sh: $(cat "$root/plant.out")"
grep -q "after 0 min (the demo's delay" "$root/plant.out" || fail "the delay not said: $(cat "$root/plant.out")"

# The learning's end as the screens read it, and a history the curves page draws.
key() { sed -n "s/^$1=//p" "$root/home/ORV/config.conf"; }
[ "$(key FLAG_ALARM)" = 0 ] || fail "still learning: FLAG_ALARM=$(key FLAG_ALARM)"
awk -v r="$(key MOYENNE_REFERENCE)" 'BEGIN { exit !(r > 150 && r < 170) }' ||
  fail "reference $(key MOYENNE_REFERENCE)"
cmp -s "$root/home/ORV/config.conf" "$root/usr/share/config.conf" || fail "no copy of the learned configuration"
"$ORV_CLI" curves 7 > "$root/curves.out" 2>/dev/null || fail "curves: $(cat "$root/curves.out")"
grep -qx "points=168" "$root/curves.out" || fail "curves over 7 days: $(cat "$root/curves.out")"
grep -qx "daily_means=7" "$root/curves.out" || fail "curves over 7 days: $(cat "$root/curves.out")"

# The board as run.sh lays it out, its cable plugged.
sh "$ORV_SOURCE_DIR/platform/sandbox-board.sh" "$root" || fail "sandbox-board.sh"
echo 1 > "$root/sys/class/net/eth0/carrier"
# The program's own waits (the start-up report first) at a quarter of their length: the
# steps wait for what the screen and the files show.
shorten_waits "$root" 0.25
# Port 22 is taken in turn with the other server tests of this namespace.
exec 9>"/tmp/orv-sftp-port22-net$(readlink /proc/self/ns/net | tr -cd 0-9).lock"
flock 9
if "$SERVER" check > /dev/null 2>&1; then
  srv=$(mktemp -d /tmp/orv-sftp-server-XXXXXX)
  "$SERVER" start "$srv" 12 > /dev/null || fail "server did not start"
fi

"$SIM" --root "$root" --scenario "$root/demo-plant.scenario" > "$root/sim.out" 2>&1 &
sim=$!
wait_for "$ORV_READY_WAIT" has_line_from "$root/sim.out" "orvbus-sim ready" ||
  fail "orvbus-sim did not start: $(cat "$root/sim.out")"
xsession_start "$root" ORV_CLOCK_START="$ORV_CLOCK_START" || fail "no X session"

# The main screen at the learned level, once a pass has weighed (the leak's first readings
# keep the column at its weight): the heat rejection is known and no value shows the fault
# mark, which this plant, every module and input answering, has no cause for.
learned_level() {
  local kg='^([0-9]*)\.[0-9]Kg$'
  xs_field poid 8
  [[ $XS_FIELD =~ $kg ]] && [ -n "${BASH_REMATCH[1]}" ] && [ "${BASH_REMATCH[1]}" -ge 150 ]
}
wait_page mainScreen || fail "no main screen: $(tail -20 "$root/orvqt.out")"
eventually learned_level || fail "no mass at the learned level: $(field poid 8)"
xs_dump
marks=$(printf '%s\n' "${XS_DUMP[@]}" | awk -F'\t' '$8 ~ /\* \* \*/ { print $1 " " $8 }')
[ -z "$marks" ] || fail "fault marks on the main screen at the learned level: $marks"
rejection=$(field label_rejet_kW 8)
[[ $rejection =~ ^Rejet:\\n[0-9]+\.[0-9]\ kW$ ]] || fail "heat rejection: $rejection"
mkdir -p "$ORV_BUILD_DIR/screens"
shot "$ORV_BUILD_DIR/screens/demo-plant-main-screen.png"

# alarmed: the low-level alarm journalled, its relays switched on, its file on the server
# or, without one, written and its upload request kept (looked at ten times a second: in
# built-ins)
journal="$root/home/ORV/journal.log"
calls="$root/platform_calls.log"
alarmed() {
  has_match "$journal" '^[0-9/]*;[0-9:]*;103;130000;' &&
    has_whole_line "$calls" "gpio PORTE8 OUTPUT 1" && has_whole_line "$calls" "gpio PORTE10 OUTPUT 1" ||
    return 1
  if [ -n "$srv" ]; then
    has_whole_line "$srv/home/Voredane/ORV/Alarmes/yORV.12" 103
  else
    has_whole_line "$root/home/ORV/yORV.12" 103 && has_whole_line "$root/home/ORV/upload_queue.txt" 1
  fi
}
alarmed_or_ended() { alarmed || ! xs_app_running; }
# detection, then a dozen passes: minutes on a loaded machine
wait_for 600 alarmed_or_ended
xs_app_running || fail "orvQT ended: $(tail -30 "$root/orvqt.out")"
alarmed || fail "no low-level alarm: journal $(cat "$journal" 2>/dev/null)
calls $(grep gpio "$calls")
$(tail -30 "$root/orvqt.out")"

# The start's console agrees with itself: a server that answered set the clock (and the
# board's clock was written from it); without one, the time was not set.
network=$(grep -E '\[ORV_core\] (Réseau:: INTERNET|Mise a jour de la date|ECHEC de Mise a jour)' "$root/orvqt.out")
if [ -n "$srv" ]; then
  expected="[ORV_core] Réseau:: INTERNET: OUI
[ORV_core] Mise a jour de la date/heure OK"
  grep -qx "hwclock -w" "$calls" || fail "the board's clock not written: $(cat "$calls")"
else
  expected="[ORV_core] Réseau:: INTERNET: NON
[ORV_core] ECHEC de Mise a jour de la date/heure, erreur pas Internet"
fi
[ "$(printf '%s\n' "$network" | sed 's/^.*\]> //')" = "$expected" ] ||
  fail "the start's network and time lines: $network"

# The alarm came from a weighing below the threshold, after the weight had fallen.
mass=$(sed -n 's/^[0-9/]*;[0-9:]*;103;130000;\([0-9]*\);.*/\1/p' "$journal" | head -1)
[ -n "$mass" ] && [ "$mass" -lt 130000 ] && [ "$mass" -gt 100000 ] ||
  fail "alarm mass: $(grep ';103;' "$journal")"
echo "ok"
