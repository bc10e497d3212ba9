#!/bin/bash
# The energy and COP screens end to end: the real orvQT on Xvfb over a plant of
# orvbus-sim (V2 card, ENERGIE modules 1 and 2, module 3 absent), tapped with xdotool.
# The COP view and the live energy view from the main screen with the simulator's values,
# then the ENERGIE page from the configuration menu: a save the module leaves unanswered,
# a save it acknowledges, a pressure calibration, and no other measurement request to the
# module while the page keeps the processing paused. Both views show an ENERGIE module's
# values only while it answers: taken off the bus, they give way to the fault mark after
# three polls, sums and COPs included, and come back with its first answer once it is put
# back.
# test groups: pages energy-view cop-view
set -u
. "$ORV_SOURCE_DIR/tests/gui/support/xsession.sh"
. "$ORV_SOURCE_DIR/tests/support/test_groups.sh"
xsession_script

# until_field NAME TEXT: until the widget NAME shows TEXT
until_field() {
  local until
  until=$(deadline)
  while [ $SECONDS -le $until ]; do
    [ "$(field "$1" 8)" = "$2" ] && return 0
    sleep 0.25
  done
  fail "$1 shows '$(field "$1" 8)', not '$2'"
}
# measurement_requests: the '6' requests to ENERGIE module 1 in the frame log so far
measurement_requests() { grep -c "RX 06 01 00 36 " "$root/orvbus-sim.log"; }

# The line that puts ENERGIE module 1 on the bus with its powers: its input 0 is compressor 1.
ENERGIE_MODULE="module 6 energie version=3.0 b0_P=10.0 b1_P=2.5 b2_P=3.5"

# start_plant: the plant in a fresh root, orvQT on its main screen
start_plant() {
  sandbox root 0 "FLAG_PREM_DEMARRAGE=1709283900
CONFIG_SRV_ID=12
CONFIG_FLUID=R404A
[Module_Energie_0]
z6_ENER_puissance_puissanceTI_BP0=75
"
  {
    printf 'module 1 mesv2 configured=1 weight=18500 hp=14.2\nmodule 0 mesv1\nset 0 header 00 00\n'
    printf 'module 5 hpf\nfault 5 crc\n'
    echo "$ENERGIE_MODULE"
    printf 'module 7 energie\nmodule 8 energie\nfault 8 crc\n'
  } > "$root/scenario"
  sim_start "$root"
  xsession_start "$root" TZ=UTC || fail "no X session"
  expect_page mainScreen
}

if in_group pages; then
start_plant

# The COP view, from its button on the main screen, after the next processing pass.
tap 120 435
expect_page cpInfoPage
[ "$(field label_fluide_name 8)" = 'R404A\n ' ] || fail "refrigerant: $(field label_fluide_name 8)"
# After the next pass the card's high pressure shows; the ENERGIE module's pressure input is
# not enabled, so the BP pressure is no reading and shows the fault mark, never a number.
until_field label_pressionHPL 14.2
[ "$(field label_pressionBPG 8)" = '* * *' ] || fail "BP pressure: $(field label_pressionBPG 8)"
shot "$root/cop-view.png"
[ "$(identify -format '%wx%h' "$root/cop-view.png")" = 640x480 ] || fail "screen shot size"
tap 320 240
expect_page mainScreen

# The live energy view with the simulator's powers: input 0 of module 1 is compressor 1.
tap 35 260
expect_page enerInfoPage
until_field label_ACT_comp1 10.0
until_field label_ACT_comp2 2.5
shot "$root/energy-view.png"
tap 320 300
expect_page mainScreen

# Module 1 sends no number for compressor 1's power, compressor 2's apparent power and its
# phase 1 voltage: both views show them as invalid, and no value on them is nan or inf.
ctl() { ORV_ROOT="$root" "$ORV_SOURCE_DIR/platform/orvbus-sim/orvbus-sim" ctl "$@" > /dev/null; }
ctl set 6 b0_P nan || fail "values not set"
ctl set 6 b1_S inf
ctl set 6 b0_V1 inf
no_number() { dump | awk -F'\t' '$8 ~ /(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)/ { print $1 "=" $8 }'; }
tap 120 435
expect_page cpInfoPage
# Without compressor 1's power the compressors' power is not known, nor their COP.
until_field label_puissanceAbsorbComp '* * *'
[ "$(field label_COP_comps 8)" = '* * *' ] || fail "compressors' COP: $(field label_COP_comps 8)"
[ -z "$(no_number)" ] || fail "COP view: $(no_number)"
shot "$SCREENS/energy-xvfb-cop-view-invalid.png"
tap 320 240
expect_page mainScreen
tap 35 260
expect_page enerInfoPage
until_field label_ACT_comp1 '* * *'
[ "$(field label_COSphi_comp2 8)" = '* * *' ] || fail "power factor: $(field label_COSphi_comp2 8)"
[ "$(field label_Tension_PH0 8)" = '* * *' ] || fail "voltage: $(field label_Tension_PH0 8)"
# The compressors' sum has an unknown term: it is unknown; compressor 2's power is still read.
[ "$(field label_ACT_compCumul 8)" = '* * *' ] || fail "compressors: $(field label_ACT_compCumul 8)"
[ "$(field label_ACT_comp2 8)" = 2.5 ] || fail "compressor 2: $(field label_ACT_comp2 8)"
[ -z "$(no_number)" ] || fail "energy view: $(no_number)"
shot "$SCREENS/energy-xvfb-energy-view-invalid.png"
tap 320 300
expect_page mainScreen
ctl set 6 b0_P 10.0
ctl set 6 b1_S 12.0
ctl set 6 b0_V1 230.0

# The ENERGIE page from the configuration menu.
tap 567 32
expect_page choixPage
tap_widget paramButton || fail "no configuration button"
expect_page menuCodePage
code 5086
expect_page menuPage
tap_widget configButtonENERGIE || fail "no ENERGIE configuration button"
expect_page confEnergiePage
page_line | grep -q "proc_paused=1" || fail "processing not paused: $(page_line)"
frames_settled "RX 06 01 00 36 " || fail "the measurement requests go on: processing not paused"
before=$(measurement_requests)
[ "$(field label_Message 8)" = "OK Connecte" ] || fail "module 1: $(field label_Message 8)"

# The configuration write goes unanswered three times while readings are still answered.
ORV_ROOT="$root" "$ORV_SOURCE_DIR/platform/orvbus-sim/orvbus-sim" ctl fault 6 silent 3 "'8'" \
  > /dev/null || fail "fault not set"
tap_widget pB_SaveENER || fail "no save button"
until_field label_SendConfigMessage '!! ECHEC !! Configuation module ENERGIE 1'
# A stored rating of 75 A shows "50A"; left untouched, it stays 75 in the file and reaches
# the module as 75 once a save is acknowledged.
rating() { grep "^z6_ENER_puissance_puissanceTI_BP0=" "$root/home/ORV/config.conf"; }
[ "$(rating)" = "z6_ENER_puissance_puissanceTI_BP0=75" ] || fail "after a failed send: $(rating)"
shot "$root/energie-save-failed.png"
tap_widget pB_SaveENER || fail "no save button"
until_field label_SendConfigMessage 'Envoi Configuation module ENERGIE 1 OK'
[ "$(rating)" = "z6_ENER_puissance_puissanceTI_BP0=75" ] || fail "after the save: $(rating)"
grep -q "addr=6 received configuration: addr=6 configured=1 .*ti_rating=75,50,50" \
  "$root/orvbus-sim.log" || fail "the module did not receive the configuration"

# A pressure calibration: the one measurement request of the visit.
set -- $(shown_line '$1 == v { print $3 + 12, $4 + 10; exit }' gB_CapteurPression)
[ $# = 2 ] || fail "no pressure sensor box"
tap "$1" "$2"
tap_widget pB_PressCalib || fail "no calibration button"
tap_text "&Oui" || fail "no box button &Oui: $(dump | grep -v '^page=')"
until_field label_PressureOffset 3.5
[ $(($(measurement_requests) - before)) = 1 ] ||
  fail "$(($(measurement_requests) - before)) measurement requests while the page was open"
shot "$root/energie-calibrated.png"
tap_widget exitButton || fail "no exit button"
expect_page menuPage
page_line | grep -q "proc_paused=0" || fail "processing not resumed: $(page_line)"
xsession_stop
[ "$(pictures "$root")" -ge 5 ] || fail "too few pictures: $(ls "$root/screenshots")"
fi

# marked NAME...: each widget shows the fault mark
marked() {
  local name
  for name in "$@"; do [ "$(field "$name" 8)" = "* * *" ] || fail "$name: $(field "$name" 8)"; done
}

# --- The live energy view while ENERGIE module 1 is taken off the bus and put back: its
# readings, the voltages of its block 0 and every sum it enters give way to the fault mark.
if in_group energy-view; then
start_plant
tap 35 260
expect_page enerInfoPage
until_field label_ACT_comp1 10.0
module_gone 6 36 label_ACT_comp1 || fail "the module removed"
marked label_ACT_comp2 label_Tension_PH0 label_ACT_compCumul label_ACT_VentCondCumul \
  label_ACT_PompeCumul
shot "$SCREENS/energy-xvfb-energy-view-module-removed.png"
module_back 6 label_ACT_comp1 "$ENERGIE_MODULE" || fail "the module put back"
[ "$(field label_ACT_comp2 8)" = 2.5 ] || fail "compressor 2: $(field label_ACT_comp2 8)"
xsession_stop
fi

# --- The COP view while ENERGIE module 1 is taken off the bus and put back: the compressors'
# power it measures and the COPs of it give way to the fault mark.
if in_group cop-view; then
start_plant
tap 120 435
expect_page cpInfoPage
until_field label_pressionHPL 14.2
until=$(deadline)
until [ -n "$(field label_puissanceAbsorbComp 8)" ] || [ $SECONDS -gt $until ]; do sleep 0.25; done
module_gone 6 36 label_puissanceAbsorbComp || fail "the module removed"
marked label_COP_comps label_numCompresseur
[ "$(field label_pressionHPL 8)" = 14.2 ] || fail "the card's high pressure: $(field label_pressionHPL 8)"
shot "$SCREENS/energy-xvfb-cop-view-module-removed.png"
module_back 6 label_puissanceAbsorbComp "$ENERGIE_MODULE" || fail "the module put back"
xsession_stop
fi
groups_end || exit 1
echo "OK"
