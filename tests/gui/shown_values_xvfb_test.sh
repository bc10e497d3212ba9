#!/bin/bash
# Every value of the live pages against what it is built from, on the real pages: orvQT on
# Xvfb over a plant of orvbus-sim with every module (the V2 or the V1 card, the HPF module,
# ENERGIE modules 0, 1 and 2), as tests/gui/fixtures/shown_values.txt describes it. In each
# group one module leaves the bus (its answers garbled, so that its rounds cost no silent
# tries); once a value built from it shows the fault mark, after its third poll unanswered,
# every page is looked at: the main screen, the COP, energy, HPF, calculation and weight
# views and the ENERGIE page. Every value the table builds from that module shows the fault
# mark, every other a number. The pages in that state are left in build/screens
# (shown-values-GROUP-PAGE.png).
# test groups: v2-card v1-card hpf energie0 energie1 energie2
set -u
. "$ORV_SOURCE_DIR/tests/gui/support/xsession.sh"
. "$ORV_SOURCE_DIR/tests/support/test_groups.sh"
xsession_script
TABLE="$ORV_SOURCE_DIR/tests/gui/fixtures/shown_values.txt"

# The table: its value lines (page, widget, inputs) and what each module gives.
VALUE_PAGE=() VALUE_WIDGET=() VALUE_INPUTS=()
declare -A MODULE_INPUTS
while read -r first second rest; do
  case "$first" in
    ''|'#'*) ;;
    module) MODULE_INPUTS[$second]=" $rest " ;;
    *) VALUE_PAGE+=("$first"); VALUE_WIDGET+=("$second"); VALUE_INPUTS+=(" $rest ") ;;
  esac
done < "$TABLE"
[ ${#VALUE_PAGE[@]} -gt 100 ] || fail "no table in $TABLE"

# start_plant CARD: a plant with every module (CARD v2 or v1) in a fresh root, the modules
# at 57600 Bd; orvQT on its main screen once the values of every module show there
start_plant() {
  sandbox root 0 "FLAG_PREM_DEMARRAGE=1709283900
CONFIG_SRV_ID=12
CONFIG_FLUID=R404A
CONFIG_TANK_TYPE=V
CONFIG_HEIGHT=1000
CONFIG_DIAMETRE=400
CONFIG_CONDENSEUR_TYPE=1
CONFIG_CONDENSEUR_PUISSANCE=60
[Module_Mesure_V2]
z2_CM_UART2_SPEED=57600
[Module_HPF]
z0_HPF-CONFIG_uart2_cfg_speed=57600
[Module_Energie_0]
z6_ENER_uart2_cfg_speed=57600
[Module_Energie_1]
z7_ENER_uart2_cfg_speed=57600
[Module_Energie_2]
z8_ENER_uart2_cfg_speed=57600
"
  {
    if [ "$1" = v2 ]; then
      echo "module 1 mesv2 configured=1 weight=18500 hp=14.2 t_inlet=31.5 t_outlet=29.0" \
        "t_outside=18.0"
      printf 'set 1 config radio 1\nmodule 0 mesv1\nset 0 header 00 00\n'
    else
      printf 'module 1 mesv2\nfault 1 crc\n'
      echo "module 0 mesv1 weight=18500 outlet=29.0 inlet=31.5 outside=18.0"
    fi
    echo "module 5 hpf configured=1 relays=1 version=2.1"
    for a in 6 7; do
      printf 'module %s energie configured=1\nset %s config p_enabled 1\n' $a $a
      printf 'set %s config pt100_enabled 1\n' $a
    done
    printf 'set 7 pressure 14.0\nset 7 pt100 71.5\nset 7 config affectation 2,3,8\n'
    echo "module 8 energie configured=1"
  } > "$root/scenario"
  sim_start "$root"
  xsession_start "$root" TZ=UTC || fail "no X session"
  expect_page mainScreen
  PLANT_INPUTS=" ${MODULE_INPUTS[card]} ${MODULE_INPUTS[hpf]} ${MODULE_INPUTS[energie0]}"
  PLANT_INPUTS+=" ${MODULE_INPUTS[energie1]} ${MODULE_INPUTS[energie2]} "
  # The V1 card has no radio thermometer.
  [ "$1" = v2 ] || PLANT_INPUTS=${PLANT_INPUTS// BattRadio / }
  GONE=" "
  page_as_table mainScreen
}

# page_as_table PAGE: until every value of PAGE in the table shows as it must with the inputs
# of GONE away (the fault mark when one of its inputs is gone, a number otherwise); a value
# whose inputs the plant does not all have is passed over. Fails at the deadline with what
# each wrong value shows.
page_as_table() {
  local until i input wrong widget text marked
  until=$(deadline)
  while :; do
    wrong=""
    xs_dump
    [[ ${XS_DUMP[0]-} == "page=$1 "* ]] || wrong="page ${XS_DUMP[0]-}"
    for i in "${!VALUE_PAGE[@]}"; do
      [ -z "$wrong" ] || break
      [ "${VALUE_PAGE[i]}" = "$1" ] || continue
      marked="" text="" widget=${VALUE_WIDGET[i]}
      for input in ${VALUE_INPUTS[i]}; do
        [[ $PLANT_INPUTS == *" $input "* ]] || continue 2
        [[ $GONE == *" $input "* ]] && marked=1
      done
      widget=${widget#[?-]}
      xs_find name "$widget" && text=${XS_COLS[8]}
      case "${VALUE_WIDGET[i]}" in
        -*) marked=1 ;;
        # shown only above 0
        \?*) [ -z "$text" ] && continue ;;
      esac
      if [ -n "$marked" ]; then
        [[ $text == *"* * *"* ]] || wrong+=" $widget='$text'"
      else
        [[ $text =~ [0-9] && $text != *"* * *"* ]] || wrong+=" $widget='$text'"
      fi
      # and shown whole in its font
      [ -z "$text" ] || [ "${XS_COLS[9]}" = 1 ] ||
        wrong+=" $widget='$text' cut (${XS_COLS[5]}x${XS_COLS[6]}, ${XS_COLS[10]} px)"
      XS_COLS=()
    done
    [ -z "$wrong" ] && return 0
    [ $SECONDS -le $until ] || fail "$1 with${GONE:- nothing} gone:$wrong"
    sleep 0.3
  done
}

# module_away ADDR MODULE WIDGET PATTERN FAULT: every answer of the module at ADDR garbled
# from now on, which the link rejects at once (a poll is one request, with no silent tries
# to wait out); WIDGET of the page shown keeps its value until the third poll without an
# answer has ended and shows the fault mark once a fourth has begun, judged in the module's
# requests of the frame log (the lines matching the ERE PATTERN) after the simulator's note
# of the first garbled answer, that of the first poll. The inputs of MODULE's line of the
# table are gone from then on.
module_away() {
  local address=$1 module=$2 widget=$3 pattern=$4 fault=$5
  xs_field "$widget" 8
  local value=$XS_FIELD
  [ -n "$value" ] && [[ $value != *"* * *"* ]] || fail "$widget reads '$value'"
  sim_ctl fault "$address" "$fault" || fail "fault $address $fault refused"
  xs_edge "addr=$address fault $fault" "$pattern" "$widget" "$value" "* * *" 2 2 ||
    fail "module $module away"
  echo "module $module away: $widget marked after $((XS_EDGE_LINES + 1)) polls," \
    "$XS_EDGE_SECONDS s"
  GONE=${MODULE_INPUTS[$module]}
}

# every_page GROUP: each page of the table as it must be, left in build/screens; back on the
# main screen at the end
every_page() {
  local shots="$SCREENS/shown-values-$1"
  expect_page mainScreen
  page_as_table mainScreen
  shot "$shots-mainScreen.png"
  tap 120 435
  expect_page cpInfoPage
  page_as_table cpInfoPage
  shot "$shots-cpInfoPage.png"
  tap 320 240
  expect_page mainScreen
  tap 35 260
  expect_page enerInfoPage
  page_as_table enerInfoPage
  shot "$shots-enerInfoPage.png"
  tap 320 300
  expect_page mainScreen
  tap_widget HPFinfosButton || fail "no HPF button"
  expect_page hpfInfoPage
  page_as_table hpfInfoPage
  shot "$shots-hpfInfoPage.png"
  tap 320 240
  expect_page mainScreen
  # the calculation view and the maker's menu behind their hidden tap sequences
  tap 585 455; tap 75 35; tap 75 35
  expect_page calcMethodPage
  page_as_table calcMethodPage
  shot "$shots-calcMethodPage.png"
  tap_widget accueilButton || fail "no way back from the calculation view"
  expect_page mainScreen
  tap 585 455; tap 184 100; tap 184 100
  expect_page menuNorPage
  tap_widget ctrlPoidsButton || fail "no weight check"
  expect_page poidsCtrlPage
  page_as_table poidsCtrlPage
  shot "$shots-poidsCtrlPage.png"
  tap_widget pB_Exit || fail "no way back from the weight check"
  config_menu
  tap_widget configButtonENERGIE || fail "no ENERGIE configuration button"
  expect_page confEnergiePage
  page_as_table confEnergiePage
  shot "$shots-confEnergiePage.png"
  tap_widget exitButton || fail "no way back from the ENERGIE page"
  expect_page menuPage
}

if in_group v2-card; then
  start_plant v2
  module_away 1 card hpPressureLabel ' RX .*[|] addr=1 code=0D' crc
  every_page v2-card
  xsession_stop
fi
if in_group v1-card; then
  start_plant v1
  module_away 0 card hpPressureLabel ' RX .*[|] unframed, for addr=0 ' address
  every_page v1-card
  xsession_stop
fi
if in_group hpf; then
  start_plant v2
  tap_widget HPFinfosButton || fail "no HPF button"
  expect_page hpfInfoPage
  page_as_table hpfInfoPage
  module_away 5 hpf label_NumVentilON ' RX .*[|] addr=5 code=6B' crc
  tap 320 240
  every_page hpf
  xsession_stop
fi
if in_group energie0; then
  start_plant v2
  module_away 6 energie0 pression2 ' RX .*[|] addr=6 code=36' crc
  every_page energie0
  xsession_stop
fi
if in_group energie1; then
  start_plant v2
  module_away 7 energie1 pressionHP_Gaz ' RX .*[|] addr=7 code=36' crc
  every_page energie1
  xsession_stop
fi
if in_group energie2; then
  start_plant v2
  module_away 8 energie2 label_rejet_pourcent ' RX .*[|] addr=8 code=36' crc
  every_page energie2
  xsession_stop
fi
groups_end || exit 1
echo "OK"
