#!/bin/bash
# The processing pass seen from outside through "orvcore-cli proc": mass and day file on a
# scripted card and on the simulated bus, the low-level alarm, a sensor fault and its
# acknowledgement, a lost card, a card absent at the start and back, a day of invalid weight
# on a learned plant, the nightly work, a pass late past midnight and a restart after the
# hour's line. Each case in a fresh sandbox; the long ones are groups of their own.
# test groups: basics learned_day learned_zero card_return card_absent modules module_bounds night
set -u
. "${ORV_SOURCE_DIR:?}/tests/support/time_bounds.sh"
. "${ORV_SOURCE_DIR:?}/tests/support/test_groups.sh"
. "${ORV_SOURCE_DIR:?}/tests/support/orvbus_sim.sh"
. "${ORV_SOURCE_DIR:?}/tests/support/file_reads.sh"
cli=${ORV_CLI:?}
sim=${ORV_SOURCE_DIR:?}/platform/orvbus-sim/orvbus-sim
failures=0
passes=0

fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }
ok() { passes=$((passes + 1)); }
check() { if "$@"; then ok; else fail "$*"; fi; }
# The configuration of a plant commissioned a day ago, R134a, default receiver: made once,
# laid in each sandbox.
commissioned=$(mktemp -d /tmp/orv-proc-test-XXXXXX)
mkdir -p "$commissioned/home/ORV"
ORV_ROOT=$commissioned "$cli" cfg set 0 $(($(date +%s) - 86400)) > /dev/null
ORV_ROOT=$commissioned "$cli" cfg set 27 R134a > /dev/null
new_sandbox() {
  case=$1
  export ORV_ROOT=$(mktemp -d /tmp/orv-proc-test-XXXXXX)
  mkdir -p "$ORV_ROOT/home/ORV" "$ORV_ROOT/ramdisk" "$ORV_ROOT/tmp" "$ORV_ROOT/dev"
  # A quarter of the program's own waits: the card's watchdog counts a quarter of its
  # 180 s, a module's restart after its configuration a quarter of its 4 s.
  shorten_waits "$ORV_ROOT" 0.25
  conf=$ORV_ROOT/home/ORV/config.conf
  journal=$ORV_ROOT/home/ORV/journal.log
  cp "$commissioned/home/ORV/config.conf" "$conf"
}
end_sandbox() { [ -n "${ORV_KEEP_SANDBOX:-}" ] || rm -rf "$ORV_ROOT"; }
value() { printf '%s\n' "$out" | sed -n "s/^$1=//p" | tail -n 1; }
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; exit !(d <= t && -d <= t) }'; }
# Journal lines without their time stamp.
journal_tail() { cut -d';' -f3- "$journal" 2>/dev/null; }
porte_data() { "$cli" gpio dump | sed -n 's/^PORTE.data=//p'; }
# The V2 card alone on the simulated bus (its pid in sim_pid); the other addresses answer
# garbled, so that detection is quick.
start_card() {
  garbled_modules 0 5 6 7 8 > "$ORV_ROOT/garbled"
  "$sim" --module "1 mesv2 configured=1 weight=1080 hp=5.641 t_inlet=23.6 t_outlet=28.6 t_outside=23.6" \
    --scenario "$ORV_ROOT/garbled" > "$ORV_ROOT/sim.out" 2>&1 &
  sim_pid=$!
  check wait_for "$ORV_READY_WAIT" has_text "$ORV_ROOT/sim.out" "orvbus-sim ready"
}

if in_group basics; then
  new_sandbox "mass of the default vertical receiver, scripted card"
  out=$("$cli" proc run --passes 12 --scripted --fast --dump 2>&1)
  check test $? -eq 0
  check test "$(value mes.505)" = 1080
  check test "$(value mes.506)" = 1000
  check near "$(value mes.507)" 730 4
  check near "$(value mes.504)" 172.96 0.05
  check near "$(value mes.586)" 1.207 0.006
  check near "$(value mes.625)" 1.85 0.02
  check test "$(value mes.629)" = -2.0000
  check test "$(value mes.608)" = -12.0000
  day=$(ls "$ORV_ROOT"/ramdisk/ORV_*.msr 2>/dev/null)
  check test "$(wc -l < "$day")" -eq 1
  check test "$(cut -f2 "$day" | cut -d';' -f1)" = 172.96
  end_sandbox

  new_sandbox "mass on the simulated bus, card readings through the cable corrections"
  printf '\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\n' >> "$conf"
  start_card
  out=$("$cli" proc run --passes 2 --fast --dump 2>&1)
  check test "$(value modules)" = 1
  check near "$(value mes.504)" 172.96 0.05
  check test "$(value mes.626)" = 25.0000
  check test "$(value mes.627)" = 20.0000
  kill "$sim_pid"
  wait "$sim_pid" 2> /dev/null
  end_sandbox

  new_sandbox "low-level alarm after its delay, once"
  "$cli" cfg set 34 200000 > /dev/null
  "$cli" cfg set 35 1 > /dev/null
  out=$("$cli" proc run --passes 5 --scripted --fast --clock-step 30 2>&1)
  check test "$(journal_tail)" = "103;200000;172000;;"
  check test "$(porte_data)" = 0x00000500
  end_sandbox

  new_sandbox "a clock step with decimals: a pass every 2.5 s times the delay"
  "$cli" cfg set 34 200000 > /dev/null
  "$cli" cfg set 35 1 > /dev/null
  # The 25th pass comes 60 s of steps after the first, which starts the episode.
  out=$("$cli" proc run --passes 25 --scripted --fast --clock-step 2.5 2>&1)
  check test $? -eq 0
  check test "$(journal_tail)" = "103;200000;172000;;"
  for step in 2,5 x -1 ''; do
    "$cli" proc run --passes 1 --scripted --fast --clock-step "$step" > /dev/null 2>&1
    check test $? -ne 0
  done
  end_sandbox

  new_sandbox "sensor fault, then the acknowledgement"
  out=$("$cli" proc run --passes 1 --scripted --fast --fault tsor 2>&1)
  check test "$(journal_tail)" = "106;TEMPERATURE INVALIDE;0;;"
  check grep -qxF "FLAG_ALARM_CAPTEUR=4" "$conf"
  check grep -qxF "[ORV_core] alarm 106 send=1 text1=TEMPERATURE INVALIDE text2=0 upload=1" <<<"$out"
  out=$("$cli" proc ack 1 2>&1)
  check test "$(journal_tail | tail -n 1)" = "1;106;;ORV;"
  check grep -qxF "FLAG_ALARM_CAPTEUR=0" "$conf"
  check test "$(porte_data)" = 0x00000000
  check grep -qxF "[ORV_core] alarm 7 send=1 text1=1 text2=1 upload=1" <<<"$out"
  end_sandbox

  new_sandbox "lost card"
  out=$("$cli" proc run --passes 1 --scripted --fast --lost 2>&1)
  check test "$(journal_tail)" = "112;0;-4;;"
  check grep -qxF "FLAG_ALARM_CAPTEUR=31" "$conf"
  check test "$(porte_data)" = 0x00000500
  end_sandbox
fi

# A reference of 172.96 kg learned on the scripted card's mass, commissioned 30 days before
# $start, and a means file of 171 learning lines and four days of watch lines at that
# mass, the last 24 lines with $1 records of a mean mass of $2 kg, one an hour up to $start
# as the device stamps them. Then 24 hours of the device's own hourly work, with the
# further arguments to "proc run".
learned_plant_day() {
  start="2026-03-05 00:10:00"
  local i marker records mass pass hour day start_s
  start_s=$(date -d "$start" +%s)
  "$cli" cfg set 0 $((start_s - 30 * 86400)) > /dev/null
  "$cli" cfg set 17 172.96 > /dev/null
  "$cli" cfg set 13 0 > /dev/null
  means=$ORV_ROOT/home/ORV/moy.msr
  # The hours' dates come from bash's own clock formatting (the time zone date would use):
  # no program per line.
  for ((i = 1; i <= 267; i++)); do
    marker=0
    if [ "$i" -le 171 ]; then marker=1; fi
    records=60 mass=172.96
    if [ "$i" -gt 243 ]; then records=$1 mass=$2; fi
    # Written at hh:59:30, stamped with its date and the hour it closes.
    pass=$((start_s - 600 - (267 - i) * 3600 - 30))
    printf -v hour '%(%H)T' "$pass"
    hour=$(((10#$hour + 1) % 24))
    printf -v day '%(%d/%m/%Y)T' "$pass"
    printf '%s;%02d;%s;%s;172.96;-1.00;0.00;-5.00;0.00;20.00;20.00;25.00;%s;0.00;0;0;1;\n' \
      "$day" "$hour" "$records" "$mass" "$marker"
  done > "$means"
  shift 2
  out=$(ORV_CLOCK_START="$start" "$cli" proc run --passes 290 --scripted --fast "$@" \
    --clock-step 300 2>&1)
  check test "$(grep -c "alarm 100" <<<"$out")" -eq 0
  check grep -qxF "FLAG_ALARM=0" "$conf"
}

if in_group learned_day; then
  new_sandbox "a learned plant a whole day without a valid weight: no leak alarm"
  # The card's invalid weight without its fault flag: no leak alarm, but past the card's
  # tolerance the pass says that the mass is unknown, once, and its relays say it too.
  learned_plant_day 60 172.96 --weight -999
  check test "$(grep -c "alarm 109 send=1 text1=POIDS INVALIDE text2=0" <<<"$out")" -eq 1
  check test "$(porte_data)" = 0x00000500
  check test "$(grep -c "Pente à 3 jours = 0.00" <<<"$out")" -eq 24
  # Each hour's line: its records, and the invalid mass that weighs nothing.
  check test "$(tail -n 24 "$means" | cut -d';' -f4 | sort -u)" = 999.00
  check test "$(tail -n 24 "$means" | awk -F';' '$3 < 2' | wc -l)" -eq 0
  end_sandbox
fi

if in_group learned_zero; then
  new_sandbox "older means file: a day of hours at 0.00 kg is no leak"
  learned_plant_day 12 0.00
  check test "$(porte_data)" = 0x00000000
  end_sandbox
fi

if in_group card_return; then
  new_sandbox "a lost card's readings are invalid at once, valid again when it answers"
  out=$("$cli" proc run --passes 1 --fast 2>&1)  # no card on the bus
  check test "$(value weight),$(value level_mm),$(value mass_kg)" = "999,999,999.00"
  # The card talks fast: a pass in a few hundredths of a second.
  printf '\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\nz2_CM_UART2_SPEED=57600\n' >> "$conf"
  start_card
  run=$ORV_ROOT/run.out
  # The card watchdog declares the card lost after 180 s of program time without a good
  # answer, 45 s in this sandbox: 10 passes of 5 s. 45 answers with a bad CRC, then the card
  # answers again; the run is ended 20 passes after its return, twice the watchdog's time, as
  # the device is stopped: a card that went back to lost would show there.
  "$cli" proc run --passes 400 --fast --clock-step 5 --dump > "$run" 2>&1 &
  run_pid=$!
  check wait_for 90 grep -q "^pass=1$" "$run"
  "$sim" ctl fault 1 crc 45 > /dev/null
  check wait_for 120 grep -q "Reconnecte via WATCHDOG, OK" "$run"
  passes_run() { [ "$(grep -c '^pass=' "$run")" -ge "$1" ]; }
  check wait_for 60 passes_run $(($(grep -c '^pass=' "$run") + 20))
  kill -TERM "$run_pid"
  wait "$run_pid"
  kill "$sim_pid"
  wait "$sim_pid" 2> /dev/null
  # From the pass that declares the card lost to its return, every pass shows invalid values.
  lost=$(sed -n '/alarm 112 send=1/,/Reconnecte via WATCHDOG, OK/p' "$run" |
    grep -E '^(weight|net_weight|level_mm|mass_kg)=' | sort -u | tr '\n' ' ')
  check test "$lost" = "level_mm=999 mass_kg=999.00 net_weight=999 weight=999 "
  out=$(cat "$run")
  check test "$(grep -c "Reconnecte via WATCHDOG, OK" <<<"$out")" -eq 1
  check test "$(grep -c "alarm 112 send=1" <<<"$out")" -eq 1
  # From its return on, the card stays and every pass has its mass.
  back=$(sed -n '/Reconnecte via WATCHDOG, OK/,$p' "$run")
  check test "$(grep -c "Deconnecte via WATCHDOG" <<<"$back")" -eq 0
  check test "$(grep '^mass_kg=' <<<"$back" | sort -u | tr '\n' ' ')" = "mass_kg=172.96 "
  check test "$(value mass_kg)" = 172.96
  # The start without a card raised the card's loss, which the first pass with it ended.
  check test "$(cut -d';' -f3- "$journal" | head -n 2 | tr '\n' '|')" = \
    "112;Aucun Module MESURE detecter;RS-485;;|112;Reconnecte via WATCHDOG;OK;;|"
  check near "$(value mes.504)" 172.96 0.05
  end_sandbox
fi

if in_group card_absent; then
  new_sandbox "no card at the start: one 112 for the stretch whatever the starts, the card's return ends it"
  "$cli" cfg set 31 12 > /dev/null  # a server ID: the alarm file is written
  alarm_file=$ORV_ROOT/home/ORV/yORV.12
  raised() { grep -c ';112;Aucun Module MESURE detecter;RS-485;;$' "$journal"; }
  relays_on() { grep -c '^gpio PORTE8 OUTPUT 1$' "$ORV_ROOT/platform_calls.log"; }
  # The core's start switches the relays off; the processing thread's puts back those of the
  # card's loss, which stands.
  for start in 1 2 3; do
    "$cli" start --run 0 > "$ORV_ROOT/start.out" 2>&1
    check test "$(raised)/$(relays_on)/$(porte_data)" = 1/1/0x00000500
    check test "$([ -e "$alarm_file" ] && echo file)" = "$([ "$start" = 1 ] && echo file)"
    rm -f "$alarm_file"
  done
  check grep -qxF "FLAG_ALARM_CAPTEUR=31" "$conf"
  check grep -qxF "lost 112 1" "$ORV_ROOT/home/ORV/mass_unknown_sent.txt"
  # An acknowledgement's release of the relays and of the stored bits holds across starts.
  "$cli" proc ack 1 > /dev/null 2>&1
  for start in 1 2; do
    "$cli" start --run 0 > "$ORV_ROOT/start.out" 2>&1
    check test "$(raised)/$(relays_on)/$(porte_data)" = 1/1/0x00000000
    check test ! -e "$alarm_file"
  done
  check grep -qxF "FLAG_ALARM_CAPTEUR=0" "$conf"
  # The card on the bus at the next start: its loss ends, once.
  printf '\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\nz2_CM_UART2_SPEED=57600\n' >> "$conf"
  start_card
  out=$("$cli" proc run --passes 3 --fast --clock-step 5 2>&1)
  kill "$sim_pid"
  wait "$sim_pid" 2> /dev/null
  check test "$(grep -c ';112;Reconnecte via WATCHDOG;OK;;$' "$journal")" -eq 1
  check test "$(raised)" -eq 1
  check test ! -e "$ORV_ROOT/home/ORV/mass_unknown_sent.txt"
  check test "$(value mass_kg)" = 172.96
  end_sandbox
fi

if in_group modules; then
  new_sandbox "ENERGIE values sent as no number: invalid readings, never nan or inf in a file"
  # Both modules hold their own configuration (inputs enabled, every block a compressor),
  # which the controller takes at detection; module 1 watches its voltages against 230 V.
  printf '\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\n[Module_Energie_0]\nz6_ENER_survTension_ecart=5\nz6_ENER_survTension_reference=230.0\n' >> "$conf"
  cat > "$ORV_ROOT/scenario" <<'SCENARIO'
module 1 mesv2 configured=1 weight=1080 hp=5.641 t_inlet=23.6 t_outlet=28.6 t_outside=23.6
module 6 energie b0_P=nan b0_E=inf b0_S=-inf b1_E=-inf b0_V1=inf pressure=inf pt100=nan
module 7 energie b0_P=inf b2_I1=nan b2_S=nan pressure=nan pt100=-inf
SCENARIO
  garbled_modules 0 5 8 >> "$ORV_ROOT/scenario"
  for address in 6 7; do
    for setting in "configured 1" "p_enabled 1" "pt100_enabled 1"; do
      echo "set $address config $setting" >> "$ORV_ROOT/scenario"
    done
  done
  "$sim" --scenario "$ORV_ROOT/scenario" > "$ORV_ROOT/sim.out" 2>&1 &
  sim_pid=$!
  check wait_for "$ORV_READY_WAIT" has_text "$ORV_ROOT/sim.out" "orvbus-sim ready"
  # A day file line each pass, and the means line of the hourly work at 10:59:30.
  "$cli" cfg set 3 1 > /dev/null  # CONFIG_CYCLE_NBRE
  out=$(ORV_CLOCK_START="2026-03-05 10:59:27" "$cli" proc run --passes 6 --fast --clock-step 1 \
    --dump 2>&1)
  kill "$sim_pid"
  wait "$sim_pid" 2> /dev/null
  check test "$(value modules)" = 3
  no_number() { grep -iE '(^|[^a-z])-?(nan|inf)' "$@"; }
  day=$ORV_ROOT/ramdisk/ORV_2026_03_05.msr
  check test -s "$day"
  check test -s "$ORV_ROOT/home/ORV/moy.msr"
  for file in "$day" "$ORV_ROOT/home/ORV/moy.msr" "$ORV_ROOT/home/ORV/tension.log"; do
    check test -z "$(no_number "$file" 2> /dev/null)"
  done
  check test -z "$(grep '^mes\.' <<<"$out" | no_number)"
  # Compressors 1 and 4 (block 0 of each module) measure no power: invalid in their slots,
  # and the compressor total is not known either; compressor 6 has neither current nor power
  # factor.
  line=$(tail -n 1 "$day" | cut -f2)
  fields() { cut -d';' -f"$1" <<<"$line"; }
  check test "$(fields 30,33,36)" = "999.00;999.00;999.00"
  check test "$(fields 57,62,63,64,68)" = "15.00;999.00;999.00;0.83;999.00"
  check test "$(value mes.537)" = 999.0000
  # The energy of compressor 1 in the means line, the module's inputs in the readings.
  check test "$(tail -n 1 "$ORV_ROOT/home/ORV/moy.msr" | cut -d';' -f28)" = 999.00
  check test "$(value tasp)" = 999.000
  end_sandbox
fi

if in_group module_bounds; then
  new_sandbox "values beyond what a module can send: invalid readings, held settings and speed"
  # The HPF module sends an infinite set point and holds a configuration with DifUp and
  # DifDown no numbers; ENERGIE module 0 has a PT100 of 3.4e38, a phase voltage of 1e30 and
  # no voltage reference yet, and its configuration holds a bus speed the port cannot open.
  printf '\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\n[Module_Energie_0]\nz6_ENER_survTension_ecart=5\n' >> "$conf"
  cat > "$ORV_ROOT/scenario" <<'SCENARIO'
module 1 mesv2 configured=1 weight=1080 hp=5.641 t_inlet=23.6 t_outlet=28.6 t_outside=23.6
module 5 hpf configured=1 consigne=inf
set 5 config dif_up nan
set 5 config dif_down inf
module 6 energie configured=1 pt100=3.4e38 b0_V1=1e30 b1_P=1e30
set 6 config pt100_enabled 1
set 6 config uart2 12345
SCENARIO
  garbled_modules 0 7 8 >> "$ORV_ROOT/scenario"
  "$sim" --scenario "$ORV_ROOT/scenario" > "$ORV_ROOT/sim.out" 2>&1 &
  sim_pid=$!
  check wait_for "$ORV_READY_WAIT" has_text "$ORV_ROOT/sim.out" "orvbus-sim ready"
  "$cli" cfg set 3 1 > /dev/null  # CONFIG_CYCLE_NBRE
  out=$(ORV_CLOCK_START="2026-03-05 10:59:28" "$cli" proc run --passes 3 --fast --clock-step 1 \
    --dump 2>&1)
  kill "$sim_pid"
  wait "$sim_pid" 2> /dev/null
  check test "$(value modules)" = 3
  check grep -q "vitesse 12345 refusee par le port serie" <<<"$out"
  check test -z "$(grep 'invalid baudrate' <<<"$out")"
  day=$ORV_ROOT/ramdisk/ORV_2026_03_05.msr
  means=$ORV_ROOT/home/ORV/moy.msr
  check test -s "$day"
  check test -s "$means"
  # No number of the module reaches a file as inf, nan or dozens of digits.
  modules_conf=$(awk '/^\[/ { m = /^\[Module_/ } m' "$conf")
  for file in "$day" "$means" <(echo "$modules_conf") "$ORV_ROOT/home/ORV/tension.log"; do
    check test -z "$(grep -iE '(^|[^a-z])-?(nan|inf)([^a-z]|$)|[0-9]{15}' "$file" 2> /dev/null)"
  done
  line=$(tail -n 1 "$day" | cut -f2)
  check test "$(cut -d';' -f20,28,29 <<<"$line")" = "999.00;1.00;1.00"
  check test "$(tail -n 1 "$means" | cut -d';' -f25)" = 999.00
  # No voltage reference is learned from 1e30 (the watch would have no upper bound).
  check test -z "$(grep -E '^z6_ENER_survTension_reference=[^0]' <<<"$modules_conf")"
  check grep -qxF "z6_ENER_uart2_cfg_speed=9600" <<<"$modules_conf"
  end_sandbox
fi

if in_group night; then
  new_sandbox "nightly work at 23:59:30"
  # The day file must be in the ramdisk before the work at 23:59:30, and the program's clock
  # also runs on with the real time: forty seconds of passes before it leave a loaded
  # machine's slow start that much time. The run ends with the pass that asks for the
  # nightly reboot, as the device does: a pass after it, at 23:59:35 on a slow run, would
  # start the ended day's file on the RAM disk again. The 41st pass is at 23:59:30 at the
  # earliest.
  out=$(ORV_CLOCK_START="2026-03-05 23:58:50" "$cli" proc run --passes 41 --until-restart \
    --scripted --fast --clock-step 1 2>&1)
  check test -f "$ORV_ROOT/home/ORV/ORV_2026_03_05.msr"
  check test ! -e "$ORV_ROOT/ramdisk/ORV_2026_03_05.msr"
  check grep -qxF "restart 2" "$ORV_ROOT/platform_calls.log"
  check grep -qxF "[ORV_core] msgbox 2" <<<"$out"
  end_sandbox

  new_sandbox "a pass late past midnight: the old day whole on flash, the late line in the new day"
  "$cli" cfg set 3 1 > /dev/null  # a line every pass
  # Passes every 75 s: 23:59:08, then 00:00:23 closes the night.
  out=$(ORV_CLOCK_START="2026-03-05 23:55:23" "$cli" proc run --passes 6 --scripted --fast \
    --clock-step 75 2>&1)
  check test ! -e "$ORV_ROOT/ramdisk/ORV_2026_03_05.msr"
  check grep -q "^2026-03-05 23:59:" "$ORV_ROOT/home/ORV/ORV_2026_03_05.msr"
  check grep -q "^2026-03-06 00:00:" "$ORV_ROOT/ramdisk/ORV_2026_03_06.msr"
  check grep -q "^2026-03-06 00:00:" "$ORV_ROOT/home/ORV/ORV_2026_03_06.msr"
  check test "$(grep -c "^restart 2$" "$ORV_ROOT/platform_calls.log")" -eq 1
  check test "$(grep -c "^05/03/2026;00;" "$ORV_ROOT/home/ORV/moy.msr")" -eq 1
  check test "$(wc -l < "$ORV_ROOT/home/ORV/moy.msr")" -eq 1
  end_sandbox

  new_sandbox "a restart at xx:59:45 after the hour's line"
  ORV_CLOCK_START="2026-03-05 10:59:25" "$cli" proc run --passes 2 --scripted --fast \
    --clock-step 6 > /dev/null 2>&1
  check test "$(wc -l < "$ORV_ROOT/home/ORV/moy.msr")" -eq 1
  ORV_CLOCK_START="2026-03-05 10:59:45" "$cli" proc run --passes 3 --scripted --fast \
    --clock-step 1 > /dev/null 2>&1
  check test "$(wc -l < "$ORV_ROOT/home/ORV/moy.msr")" -eq 1
  end_sandbox
fi

rm -rf "$commissioned"
groups_end || failures=$((failures + 1))
echo "proc_cli_test: $passes checks passed, $failures failed"
[ "$failures" -eq 0 ]
