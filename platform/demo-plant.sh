#!/bin/sh
# Lays out in the sandbox $ORV_ROOT a plant that has finished its learning and starts to
# leak, for run.sh and its test: the settings a technician's commissioning leaves, what the
# learning wrote (its reference, the end of the learning state, the copy of the
# configuration beside the boot script), nine days of hourly means up to the program's
# clock, and the bus simulator's scenario, in which the column's weight falls as a leak
# empties the receiver.
#
#   ORV_ROOT=DIR ORV_CLOCK_START="YYYY-MM-DD HH:00:00" platform/demo-plant.sh CLI
#
# CLI is the orvcore-cli to write the settings with. The clock start is the program's: the
# history's last hour closes just before it. The device's files of an earlier run are
# replaced. Writes DIR/demo-plant.scenario (orvbus-sim --scenario) and says what it laid
# out on standard output.
set -e
cli=$1
[ -x "$cli" ] && [ -n "${ORV_ROOT:-}" ] && [ -n "${ORV_CLOCK_START:-}" ] ||
  { echo "usage: ORV_ROOT=DIR ORV_CLOCK_START='YYYY-MM-DD HH:00:00' $0 ORVCORE_CLI" >&2; exit 2; }
root=$(cd "$ORV_ROOT" && pwd)
[ "$root" != / ] || { echo "demo-plant: not on /" >&2; exit 2; }
now=$(date -d "$ORV_CLOCK_START" +%s)
[ "$(date -d "@$now" +%M:%S)" = 00:00 ] ||
  { echo "demo-plant: the clock start must be a whole hour" >&2; exit 2; }

# The plant: one vertical receiver of 500 x 1500 mm with its measuring column, R404A,
# 240 kg charged. The card's column weighs 1000 g (159 kg in the receiver, about the
# learned level); the leak takes it down to 760 g (117 kg) within a few readings.
days=9
learning_days=7
charge_kg=240
threshold_g=130000
delay_min=0
weight_g=1000
leak_g="1000,1000,1000,1000,1000,1000,960,910,860,810,785,770,760"
mass_kg=159.14  # what the program weighs at 1000 g at the plant's liquid temperature

rm -rf "$root/home/ORV" "$root/ramdisk" "$root/usr/share/config.conf" "$root/platform_calls.log"
mkdir -p "$root/home/ORV" "$root/ramdisk" "$root/usr/share"

key() {
  id=$("$cli" cfg id "$1" | sed -n 's/^id=//p')
  "$cli" cfg set "$id" "$2" > /dev/null || { echo "demo-plant: $1=$2 not stored" >&2; exit 1; }
}

# Commissioning: the installation wizard's settings and the date it was done.
commissioned=$((now - days * 86400))
key FLAG_PREM_DEMARRAGE "$commissioned"
key FLAG_DATE_INSTALLATION "$commissioned"
key CONFIG_SRV_ID 12
key CONFIG_TANK_TYPE V
key CONFIG_TANK_NUMBER 1
key CONFIG_DIAMETRE 500
key CONFIG_HEIGHT 1500
key CONFIG_DIAM_TUBE 38.22
key CONFIG_FLUID R404A
key CONFIG_CHARGE_FLUIDE "$charge_kg"
key NOMBRE_JOURS_APPRENTISSAGE "$learning_days"
key ALARME_NIVEAU_MINI_G "$threshold_g"
key ALARME_TEMPORISATION "$delay_min"
version=$(for k in CONFIG_VERSION_MAJOR CONFIG_VERSION_MINOR CONFIG_VERSION_RELEASE; do
  "$cli" cfg get "$("$cli" cfg id $k | sed -n 's/^id=//p')" | sed -n 's/^int=//p'
done | xargs printf '%2d.%02d.%02d')

# The hourly means as the processing pass writes them: the line of each hour at its
# xx:59:30, its mean mass swinging with the plant's load over the day. The learning ends
# at the first hour past its days with more than its days' lines written: from that line
# on the lines carry the reference and are no learning lines.
means="$root/home/ORV/moy.msr"
awk -v first="$commissioned" -v hours=$((days * 24)) -v mass="$mass_kg" \
    -v learn=$((learning_days * 24 + 4)) -v days="$learning_days" -v charge="$charge_kg" \
    -v version="$version" \
    -v threshold="$threshold_g" -v reference="$means.reference" '
  BEGIN {
    srand(12)
    pi = 3.14159265
    for (k = 1; k <= hours; k++) {
      written = first + (k - 1) * 3600 + 3570
      hour = strftime("%H", written) + 0
      m[k] = sprintf("%.2f", mass + 1.8 * cos(2 * pi * (hour - 4) / 24) + (rand() - 0.5) * 0.6)
      n[k] = 790 + int(rand() * 20)
      if (k == learn) {
        # the mean of the daily means of the learning days, each weighted by its records
        ref = 0
        for (d = 0; d < days; d++) {
          sum = records = 0
          for (j = k - 24 * (days - d); j < k - 24 * (days - d - 1); j++) {
            sum += n[j] * m[j]
            records += n[j]
          }
          ref += sum / records / days
        }
      }
      watched = k >= learn
      printf("%s;%02d;%d;%.2f;%.2f;-1.00;0.00;-5.00;0.00;14.40;27.90;25.40;%d;%.2f;0;0;%d;32.29;" \
             "0.00;0.00;0.00;0.00;%d;0;30.00;1;1;", strftime("%d/%m/%Y", written),
             hour == 23 ? 0 : hour + 1, n[k], m[k], watched ? ref : 0, watched ? 0 : 1,
             threshold / 1000, int((written - first) / 86400) + 1, 1580 + int(rand() * 40))
      printf("3000.00;3000.00;3000.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;" \
             "999.000000;999.000000;999.000000;999.00;0;999.00;999.00;%s;999.00;999.00;999.00;" \
             "999.00;999.000000;999.000000;999.000000;999.00;R404A;%d;3.60;0;0.00;\n",
             version, charge)
    }
    printf("%.2f\n", ref) > reference
  }' > "$means.tmp"
mv "$means.tmp" "$means"
reference=$(cat "$means.reference")
rm -f "$means.reference"
# The last hour and night closed, as the pass keeps them after its means line.
night=$(date -d "$(date -d "@$((now - 30))" +%F) 23:59:30" +%s)
[ "$night" -le $((now - 30)) ] || night=$((night - 86400))
echo "$((now - 30)) $night" > "$root/home/ORV/closed_deadlines.txt"

# Learning: the reference learned, the leak watch in force, the configuration kept beside
# the boot script.
key MOYENNE_REFERENCE "$reference"
key FLAG_ALARM 0
cp "$root/home/ORV/config.conf" "$root/usr/share/config.conf"

# The plant's modules: the V2 measurement card with its column and sensors, the HPF module
# and one ENERGIE module. The card's weight takes the leak's next value at each reading.
# The ENERGIE module measures the compressors' power and, with its pressure and PT100
# inputs on, the suction: 3.5 bar (dew point about -9 degC) and 2.6 degC on the probe, the
# 3 m cable's 3.6 degC off, so about 8 K of superheat. Without them the suction state, the
# cooling capacity, the heat rejection and the COPs would be unknown on every screen.
cat > "$root/demo-plant.scenario" <<EOF
module 1 mesv2 configured=1 weight=$weight_g hp=14.2 t_inlet=31.5 t_outlet=29.0 t_outside=18.0
set 1 seq weight $leak_g
module 5 hpf configured=1
module 6 energie configured=1 pressure=3.5 pt100=2.6
set 6 config p_enabled 1
set 6 config pt100_enabled 1
EOF

echo "commissioned $(date -d "@$commissioned" '+%Y-%m-%d %H:%M'), learned over $learning_days days:" \
  "reference $reference kg, charge $charge_kg kg, $((days * 24)) hourly means in moy.msr"
echo "low-level alarm below $((threshold_g / 1000)).0 kg after $delay_min min (the demo's delay:" \
  "a technician sets 1 to 90 min)"
echo "the card's column weight falls $leak_g g, one value a reading: a leak"
