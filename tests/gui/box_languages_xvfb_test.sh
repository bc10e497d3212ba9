#!/bin/bash
# The boxes' buttons and texts in the panel's language, in the real orvQT under Xvfb, on a
# commissioned plant of orvbus-sim started in French whose low level has raised its alarm
# (103): the relearning menu's leak question reads "Oui / Non / Annuler". Then, on the
# language page, the confirmation box of each of the other languages asks in that
# language, its buttons included; Russian is confirmed, and the leak question and the
# reboot question of the menu read in Russian. The dump lists a box with a line per button.
set -u
. "$ORV_SOURCE_DIR/tests/gui/support/xsession.sh"
xsession_script

# box_buttons: the texts of the buttons of the message box shown, one a line
box_buttons() {
  dump | awk -F'\t' '$2 ~ /MessageBox$/ { box = 1; next } box && $2 ~ /Button$/ { print $8 }'
}
# box_reads TITLE TEXT BUTTON...: the box shown has that title, a text that holds TEXT and
# exactly those buttons, each a finger's target
box_reads() {
  local title=$1 text=$2 shown
  shift 2
  wait_dump "$title"$'\\n' || fail "no box \"$title\": $(dump | awk -F'\t' '$2 ~ /MessageBox$/')"
  dump | awk -F'\t' '$2 ~ /MessageBox$/ { print $8 }' | grep -qF -- "$text" ||
    fail "box \"$title\" reads: $(dump | awk -F'\t' '$2 ~ /MessageBox$/ { print $8 }')"
  shown=$(box_buttons | paste -sd '|')
  [ "$shown" = "$(printf '%s\n' "$@" | paste -sd '|')" ] || fail "box \"$title\" offers: $shown"
  local b
  for b in "$@"; do finger_button "$b" || fail "box \"$title\": $(box_buttons)"; done
}

sandbox root 1 "FLAG_PREM_DEMARRAGE=1709283900
CONFIG_SRV_ID=12
CONFIG_HEIGHT=1000
CONFIG_DIAMETRE=800
CONFIG_TANK_TYPE=V
CONFIG_FLUID=R404A
ALARME_NIVEAU_MINI_G=2000000
ALARME_TEMPORISATION=0
"
plant_scenario "$root" t_inlet=31.5 t_outlet=29.0 t_outside=18.0
sim_start "$root"
xsession_start "$root" TZ=UTC || fail "no X session"
expect_page mainScreen
# Every pass finds the mass below 2000 kg: the low level alarms at once.
eventually has_text "$root/home/ORV/journal.log" ";103;" || fail "no low-level alarm"

# relearn_question YES NO CANCEL NAME TITLE TEXT: the leak question of the relearning menu,
# titled TITLE, reading TEXT, its answers YES, NO and CANCEL; CANCEL acknowledges nothing
relearn_question() {
  tap_widget reapprentissageButton || fail "no relearning button"
  expect_page reapprentissagePage
  tap_widget RestAlarmes || fail "no acknowledgement choice"
  tap_widget suiteButton || fail "no Suite"
  wait_dump $'QMessageBox\t' || fail "no leak question"
  box_reads "$5" "$6" "$1" "$2" "$3"
  shot "$SCREENS/box-languages-xvfb-leak-question-$4.png"
  tap_text "$3" || fail "no $3"
  eventually no_box || fail "the leak question stays"
  tap_widget escButton || fail "no Quitter"
  expect_page menuPage
}
config_menu
relearn_question "&Oui" "&Non" "&Annuler" fr "Acquittement process" \
  "Avez-vous localise et repare une fuite ?"

# The language page, from the consultation menu: each language's confirmation in its own
# words and buttons, cancelled.
tap_widget Esc || fail "no Quitter on the menu"
consultation_menu
tap_widget langueButton || fail "no language button"
expect_page languePage
# confirmation BUTTON TITLE TEXT OK CANCEL: the box of the language of BUTTON
confirmation() {
  tap_widget "$1" || fail "no $1"
  tap_widget ValidButton || fail "no Valider"
  box_reads "$2" "$3" "$4" "$5"
}
confirmation Anglais "Language Change" "English language selected" OK Cancel
tap_text Cancel
confirmation Allemand "Ändern der Sprache" "Deutsche Sprache" OK Abbrechen
tap_text Abbrechen
confirmation Espagnol "El cambio de idioma" "idioma español" Aceptar Cancelar
tap_text Cancelar
confirmation Italien "La modifica della lingua" "italiano" OK Annulla
tap_text Annulla
confirmation Nederland "Het wijzigen van de taal" "Nederlandse taal" OK Annuleren
tap_text Annuleren
confirmation Hungary "A nyelv módosítása" "A magyar nyelv" OK Mégse
shot "$SCREENS/box-languages-xvfb-confirmation-hu.png"
tap_text Mégse
eventually no_box || fail "the confirmation stays"
grep -qx "CONFIG_LANGUE=fr" "$root/home/ORV/config.conf" || fail "a cancelled language was stored"
confirmation Russia "Смена языка" "Выбран русский язык" OK Отмена
shot "$SCREENS/box-languages-xvfb-confirmation-ru.png"
tap_text OK
eventually has_whole_line "$root/home/ORV/config.conf" "CONFIG_LANGUE=ru" || fail "Russian not stored"
eventually no_box || fail "the confirmation stays"
tap_widget EscButton || fail "no Quitter on the language page"

# In Russian: the leak question and the reboot question.
config_menu
relearn_question "&Да" "&Нет" "&Отмена" ru "Квитирование" "Вы нашли и устранили утечку?"
tap_widget rebootButton || fail "no reboot button"
wait_dump $'QMessageBox\t' || fail "no reboot question"
finger_button "&Да" && finger_button "&Нет" || fail "reboot question: $(box_buttons)"
shot "$SCREENS/box-languages-xvfb-reboot-question-ru.png"
tap_text "&Нет" || fail "no &Нет"
eventually no_box || fail "the reboot question stays"
grep -qx reboot "$root/platform_calls.log" && fail "rebooted on &Нет"
echo "OK"
