#!/bin/bash
# The core's start-up from outside: orvcore-cli start in fresh sandboxes, with orvbus-sim
# playing the bus where the modules matter. Checks the journal line of the program start,
# the boot script and when it is rewritten, the order of the outputs switched off, the
# traces of a missing cable and a failed time update, the passes per measurement record,
# the refrigerant name, the settings the start-up keeps in range, and a static network
# reconfiguration through the interface stand-in.
set -u
. "$ORV_SOURCE_DIR/tests/support/time_bounds.sh"
. "$ORV_SOURCE_DIR/tests/support/orvbus_sim.sh"
. "$ORV_SOURCE_DIR/tests/support/file_reads.sh"
fail() { echo "FAIL: $*"; exit 1; }
SIM="$ORV_SOURCE_DIR/platform/orvbus-sim/orvbus-sim"
# the sandboxes, numbered in one folder
roots=$(mktemp -d /tmp/orv-core-start-XXXXXX)
sandboxes=0
sims=()
cleanup() {
  for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${ORV_KEEP_SANDBOX:-}" ] || rm -rf "$roots"
}
trap cleanup EXIT

# sandbox VAR: a fresh root with the carrier down
sandbox() {
  local r
  r=$roots/$((++sandboxes))
  mkdir -p "$r/home/ORV" "$r/sys/class/net/eth0"
  printf '0\n' > "$r/sys/class/net/eth0/carrier"
  printf -v "$1" '%s' "$r"
}
# simulate ROOT MODULE...: starts orvbus-sim on ROOT's /dev/ttyS1 with these modules; the
# other addresses answer garbled, so that the start's detection passes over them at once
simulate() {
  local root=$1
  shift
  local args=() m a
  declare -A present=()
  for m in "$@"; do
    args+=(--module "$m")
    present[${m%% *}]=1
  done
  for a in 0 1 5 6 7 8; do [ -n "${present[$a]:-}" ] || garbled_modules $a; done > "$root/garbled"
  "$SIM" --root "$root" "${args[@]}" --scenario "$root/garbled" > "$root/sim.out" 2>&1 &
  sims+=($!)
  wait_for "$ORV_READY_WAIT" has_line_from "$root/sim.out" "orvbus-sim ready" && return 0
  fail "orvbus-sim did not start: $(cat "$root/sim.out")"
}
start() { ORV_ROOT=$1 "$ORV_CLI" start --run 0 > "$1/start.out" 2>&1 || fail "start in $1: $(tail -20 "$1/start.out")"; }
# key ROOT KEYWORD: the value config.conf holds
key() { key_values "$1/home/ORV/config.conf" "$2"; }
set_key() { ORV_ROOT=$1 "$ORV_CLI" cfg set "$2" "$3" > /dev/null || fail "cfg set $2 $3"; }
has() { has_text "$1" "$2" || fail "$1 lacks \"$2\": $(tail -40 "$1")"; }
value() { key_values "$1/start.out" "$2"; }

# --- Fresh start with a V2 card (A), a blend with an HPF module and ENERGIE modules 1
# and 2 (B), and with ENERGIE module 2 only (C): the three run side by side.
sandbox A
simulate "$A" "1 mesv2 configured=1"
sandbox B
printf '[General]\nCONFIG_FLUID=R407A.mix\n' > "$B/home/ORV/config.conf"
# B: the boot ran an update script whose installer returned 1: the start journals it and
# writes the script again for the next boot.
mkdir -p "$B/home/ORV/programme"
printf 'archive' > "$B/home/ORV/programme/ORV_100500.tar.gz"
printf 'sum' > "$B/home/ORV/programme/ORV_100500.sha256"
printf '1 0 /home/ORV/programme/ORV_100500.tar.gz\n' > "$B/home/ORV/orvSysUpdate.pending"
printf 'orv_update 1 ORV_100500.tar.gz\n' > "$B/home/ORV/orvSysUpdate.failed"
simulate "$B" "1 mesv2 configured=1" "5 hpf configured=1" "6 energie configured=1" "7 energie configured=1"
sandbox C
# C: a backup restore cut between its renames (the means put in place, the configuration
# not yet): the start finishes it before the configuration is read.
printf '[General]\nCONFIG_FLUID=R404A\n' > "$C/home/ORV/config.conf"
cp "$C/home/ORV/config.conf" "$C/home/ORV/config.conf.before-backup"
printf '[General]\nCONFIG_FLUID=R407A\n' > "$C/home/ORV/config.conf.download"
printf 'means\n' > "$C/home/ORV/moy.msr"
printf 'replace\nconfig.conf 1\nmoy.msr 0\n' > "$C/home/ORV/backup.restore"
simulate "$C" "1 mesv2 configured=1" "5 hpf configured=1" "7 energie configured=1"
start "$A" & pa=$!
start "$B" & pb=$!
start "$C" & pc=$!
wait $pa || exit 1
wait $pb || exit 1
wait $pc || exit 1

lines=$(wc -l < "$A/home/ORV/journal.log")
[ "$lines" = 1 ] || fail "fresh start journal: $(cat "$A/home/ORV/journal.log")"
grep -Eq '^[0-3][0-9]/[01][0-9]/[0-9]{4};[0-2][0-9]:[0-5][0-9]:[0-5][0-9];4;;;V10\.04\.05;$' \
  "$A/home/ORV/journal.log" || fail "start line: $(cat "$A/home/ORV/journal.log")"
rcs="$A/etc/init.d/rcS"
[ "$(stat -c %a "$rcs")" = 774 ] || fail "rcS mode $(stat -c %a "$rcs")"
[ "$(sed -n 1p "$rcs")" = "#!/bin/bash" ] || fail "rcS line 1: $(sed -n 1p "$rcs")"
[ "$(sed -n 2p "$rcs")" = "#version=100405" ] || fail "rcS line 2: $(sed -n 2p "$rcs")"
bash -n "$rcs" || fail "rcS does not parse"
outputs=$(grep '^gpio ' "$A/platform_calls.log" | head -7 | tr '\n' '|')
[ "$outputs" = "gpio PORTH8 OUTPUT 0|gpio PORTH6 OUTPUT 0|gpio PORTB0 OUTPUT 0|gpio PORTB1 OUTPUT 0|gpio PORTE8 OUTPUT 0|gpio PORTE10 OUTPUT 0|gpio PORTE9 OUTPUT 0|" ] ||
  fail "outputs at start: $outputs"
grep -Eq '^\[[0-3][0-9]/[01][0-9]/[0-9]{4}_[0-2][0-9]:[0-5][0-9]:[0-5][0-9]\]> \[ORV_core\] Erreur Cable Réseau ETHERNET débranché$' \
  "$A/start.out" || fail "cable trace: $(grep Cable "$A/start.out")"
grep -Eq '^\[[0-9/]{10}_[0-9:]{8}\]> \[ORV_core\] ECHEC de Mise a jour de la date/heure, erreur pas Internet$' \
  "$A/start.out" || fail "time trace"
! grep -q "hwclock -w" "$A/log/commands.log" 2>/dev/null || fail "hwclock -w without a network"
[ "$(value "$A" cycles)" = 4 ] || fail "R404A with the card alone: cycles $(value "$A" cycles)"
[ "$(value "$A" proc_paused)" = 1 ] || fail "processing runs on a plant never commissioned"
[ "$(value "$A" upd_paused)" = 1 ] || fail "exchange runs without a link"
! grep -q '^gpio PORTE8 OUTPUT 1' "$A/platform_calls.log" || fail "relay on with a card present"

# 5 - 3 components - 2 ENERGIE - 1 HPF = -1, kept at 0; the ".mix" ending dropped and stored.
has "$B/start.out" "  +++ saved _nbre_cycles= 0"
has "$B/start.out" "[ORV_core] Chargement Librairie Fluides R407A OK"
[ "$(key "$B" CONFIG_CYCLE_NBRE)" = 0 ] || fail "CONFIG_CYCLE_NBRE $(key "$B" CONFIG_CYCLE_NBRE)"
[ "$(key "$B" CONFIG_FLUID)" = R407A ] || fail "CONFIG_FLUID $(key "$B" CONFIG_FLUID)"
has "$B/home/ORV/journal.log" ";201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, try 1/3;FAILED;"
has "$B/home/ORV/orvSysUpdate.sh" "/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz"
has "$B/home/ORV/orvSysUpdate.pending" "2 0 /home/ORV/programme/ORV_100500.tar.gz"
[ ! -e "$B/home/ORV/orvSysUpdate.failed" ] || fail "the failure record outlived the start"
# Without ENERGIE module 1 the ENERGIE modules are not counted: 5 - 3 - 1.
has "$C/start.out" "  +++ saved _nbre_cycles= 1"
has "$C/start.out" "[ORV_core] Chargement Librairie Fluides R407A OK"
has "$C/home/ORV/journal.log" ";201;backup restore;cut, finished at the start;AUTO;"
for left in config.conf.download config.conf.before-backup backup.restore; do
  [ ! -e "$C/home/ORV/$left" ] || fail "$left outlived the finished restore"
done

# --- Second start (no bus: alarm 112): rcS left alone; version keys, the hour of the
# reference recalculation and the sensitivity brought back into range.
cp "$rcs" "$A/rcS.first"
set_key "$A" 60 3
set_key "$A" 64 11.5
set_key "$A" 51 -25
set_key "$A" 11 -4
set_key "$A" 97 300
kill "${sims[0]}" && wait "${sims[0]}" 2>/dev/null
# Temporaries of downloads cut by a power cut: of a process gone, and of one whose pid was
# given again since (its process started after the temporary's last write); the backup's
# download set aside. A download in progress (its process started before) keeps its own,
# and a live file's copy set aside by a cut restore stays.
mkdir -p "$A/home/ORV/firmware" "$A/tmp"
printf '1234\n3\n' > "$A/home/ORV/numerodossier.txt.tmp99999999_0"
printf 'cut' > "$A/home/ORV/firmware/module_HPF.v10.5.tar.gz.tmp1_3"
touch -d '2001-01-01 00:00' "$A/home/ORV/firmware/module_HPF.v10.5.tar.gz.tmp1_3"
printf '[General]\n' > "$A/home/ORV/config.conf.download"
printf '[General]\n' > "$A/home/ORV/moy.msr.before-backup"
sleep 600 & writer=$!
sims+=("$writer")
printf '<actions>\n' > "$A/tmp/actions.xml.tmp${writer}_0"
start "$A"
kill "$writer"; wait "$writer" 2>/dev/null
for cut in home/ORV/numerodossier.txt.tmp99999999_0 home/ORV/firmware/module_HPF.v10.5.tar.gz.tmp1_3 \
  home/ORV/config.conf.download; do
  [ ! -e "$A/$cut" ] || fail "$cut outlived the start-up"
done
[ -e "$A/tmp/actions.xml.tmp${writer}_0" ] || fail "the start-up removed a download in progress"
[ -e "$A/home/ORV/moy.msr.before-backup" ] || fail "the start-up removed a live file's set-aside copy"
rm -f "$A/home/ORV/moy.msr.before-backup"
! grep -q "rcS need Update" "$A/start.out" || fail "second start rewrote rcS"
cmp -s "$rcs" "$A/rcS.first" || fail "rcS changed on the second start"
[ "$(key "$A" CONFIG_VERSION_MINOR)" = 4 ] || fail "CONFIG_VERSION_MINOR $(key "$A" CONFIG_VERSION_MINOR)"
[ "$(key "$A" CONFIG_MOY_REF_RECALCUL_HEURE)" = 12.000000 ] || fail "recalculation hour $(key "$A" CONFIG_MOY_REF_RECALCUL_HEURE)"
[ "$(key "$A" STAT3J_VALUE)" = 200.000000 ] || fail "STAT3J_VALUE $(key "$A" STAT3J_VALUE)"
[ "$(key "$A" REGLAGE_ALARM_3JOURS)" = -4.000000 ] || fail "REGLAGE_ALARM_3JOURS $(key "$A" REGLAGE_ALARM_3JOURS)"
tail -1 "$A/home/ORV/journal.log" | grep -q ';112;Aucun Module MESURE detecter;RS-485;;$' ||
  fail "no card: $(tail -1 "$A/home/ORV/journal.log")"
# An older version line makes the next start rewrite it.
sed -i '2s/.*/#version=100404/' "$rcs"
start "$A"
has "$A/start.out" " ** /etc/init.d/rcS need Update"
[ "$(sed -n 2p "$rcs")" = "#version=100405" ] || fail "rcS not rewritten: $(sed -n 2p "$rcs")"

# --- Static settings that differ from the kernel's: reconfigured through the interface
# stand-in; the boot script and the resolver carry the new settings. A failing mask step
# gives -3 and leaves the boot script alone. Gateway 0.0.0.0 is a network without one:
# address and mask set, the old default route removed and none added, no resolver. A stored
# gateway outside the address's subnet is not refused by the core: it is tried (the kernel
# refuses that route, -4) and the boot script written at the start's check carries it.
route() { printf 'Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\neth0\t00000000\t0100000A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n'; }
# The four starts, and those of the DHCP and unknown-interface cases below, run side by side.
declare -A nets=() gateways=() waits=()
for knob in none mask nogw outside; do
  sandbox N
  nets[$knob]=$N
  printf '1\n' > "$N/sys/class/net/eth0/carrier"
  printf '02:00:00:00:00:42\n' > "$N/sys/class/net/eth0/address"
  printf '0x1043\n' > "$N/sys/class/net/eth0/flags"
  printf '10.0.0.5 255.0.0.0\n' > "$N/sys/class/net/eth0/ipv4"
  mkdir -p "$N/proc/net" && route > "$N/proc/net/route"
  gw=192.168.1.1
  [ $knob = nogw ] && gw=0.0.0.0
  [ $knob = outside ] && gw=10.9.9.1
  gateways[$knob]=$gw
  printf '[General]\nCONFIG_DHCP=0\nCONFIG_IP=192.168.1.48\nCONFIG_MASK=255.255.255.0\nCONFIG_GW=%s\nCONFIG_MACADDR=02:00:00:00:00:42\n' \
    "$gw" > "$N/home/ORV/config.conf"
  [ $knob = mask ] && mkdir -p "$N/platform_stub" && echo 1 > "$N/platform_stub/ioctl_SIOCSIFNETMASK.status"
  start "$N" & waits[$knob]=$!
done
# --- DHCP with no kernel address: one lease request through the recorded udhcpc, then the
# kernel's values stored.
sandbox D
printf '1\n' > "$D/sys/class/net/eth0/carrier"
printf '0x1043\n' > "$D/sys/class/net/eth0/flags"
printf '0.0.0.0 0.0.0.0\n' > "$D/sys/class/net/eth0/ipv4"
mkdir -p "$D/platform_stub" && printf '10.1.2.3 255.255.255.0 10.1.2.1\n' > "$D/platform_stub/udhcpc.lease"
printf '[General]\nCONFIG_DHCP=1\n' > "$D/home/ORV/config.conf"
start "$D" & waits[dhcp]=$!
# --- An interface the core does not know: no link, no network check, exchange paused.
sandbox W
printf '1\n' > "$W/sys/class/net/eth0/carrier"
printf '[General]\nCONFIG_IFACE=wlan0\n' > "$W/home/ORV/config.conf"
start "$W" & waits[wlan]=$!
for pid in "${waits[@]}"; do wait "$pid" || exit 1; done

for knob in none mask nogw outside; do
  N=${nets[$knob]}
  gw=${gateways[$knob]}
  has "$N/start.out" "[ORV_core] Réseau:: Différence entre CONFIG et KERNEL, reconfiguration en cours ..."
  if [ $knob = outside ]; then
    has "$N/platform_calls.log" "ioctl SIOCADDRT 0.0.0.0 mask 0.0.0.0 gw 10.9.9.1"
    has "$N/start.out" "[ORV_core] Réseau:: ERREUR(-4) Reconfiguration."
    has "$N/etc/init.d/rcS" "/sbin/ifconfig eth0 192.168.1.48 netmask 255.255.255.0"
    has "$N/etc/init.d/rcS" "/sbin/route add default gw 10.9.9.1 eth0"
    ! grep -q "Erreur rcS" "$N/start.out" || fail "rcS refused: $(grep 'Erreur rcS' "$N/start.out")"
  elif [ $knob != mask ]; then
    has "$N/start.out" "[ORV_core] Réseau:: Reconfiguration OK."
    has "$N/platform_calls.log" "ioctl SIOCSIFADDR eth0 192.168.1.48"
    has "$N/platform_calls.log" "ioctl SIOCSIFNETMASK eth0 255.255.255.0"
    has "$N/etc/init.d/rcS" "/sbin/ifconfig eth0 192.168.1.48 netmask 255.255.255.0"
    has "$N/etc/init.d/rcS" "/sbin/route add default gw $gw eth0"
    has "$N/etc/init.d/rcS" "/sbin/ifconfig eth0 up"
    ! grep -q "Erreur rcS" "$N/start.out" || fail "rcS refused: $(grep 'Erreur rcS' "$N/start.out")"
    [ "$(grep -c 'rcS need Update' "$N/start.out")" = 2 ] || fail "rcS written once at the check, once after the reconfiguration"
  else
    has "$N/start.out" "[ORV_core] Réseau:: ERREUR(-3) Reconfiguration."
    ! grep -q "Reconfiguration OK" "$N/start.out" || fail "failed reconfiguration reported OK"
    [ "$(grep -c 'rcS need Update' "$N/start.out")" = 1 ] || fail "rcS rewritten after a failed reconfiguration"
  fi
  if [ $knob = none ]; then
    [ "$(sed -n 1p "$N/etc/resolv.conf")" = "nameserver 192.168.1.1" ] || fail "resolv.conf: $(cat "$N/etc/resolv.conf")"
  elif [ $knob = nogw ]; then
    [ ! -e "$N/etc/resolv.conf" ] || fail "resolver written without a gateway: $(cat "$N/etc/resolv.conf")"
    ! grep -q "SIOCADDRT" "$N/platform_calls.log" || fail "default route added: $(grep SIOCADDRT "$N/platform_calls.log")"
    ! grep -q "^eth0.00000000" "$N/proc/net/route" || fail "old default route kept: $(cat "$N/proc/net/route")"
  fi
  [ "$(value "$N" network_link)" = 1 ] || fail "link with a carrier"
done

# The DHCP case.
[ "$(grep -c '/usr/sbin/udhcpc -nq -i eth0' "$D/log/commands.log")" = 1 ] || fail "lease requests: $(cat "$D/log/commands.log")"
has "$D/start.out" "[ORV_core] Réseau DHCP:: Reconfiguration Nouvelle IP 10.1.2.3 OK."
[ "$(key "$D" CONFIG_IP)/$(key "$D" CONFIG_MASK)/$(key "$D" CONFIG_GW)" = 10.1.2.3/255.255.255.0/10.1.2.1 ] ||
  fail "DHCP keys: $(grep -E '^CONFIG_(IP|MASK|GW)=' "$D/home/ORV/config.conf")"

# The unknown interface.
[ "$(value "$W" network_link)/$(value "$W" upd_paused)" = 0/1 ] || fail "wlan0: $(grep -E '^(network_link|upd_paused)=' "$W/start.out")"
! grep -qE "Cable|INTERNET|Réseau::" "$W/start.out" || fail "wlan0 checked the network"

# --- Server reachability and the clock: only in a private network namespace, where port 22
# of the loopback is ours (taken in turn with the SFTP tests through their lock).
if [ "$(readlink /proc/self/ns/net)" = "$(readlink /proc/1/ns/net)" ]; then
  echo "core start: server and clock checks skipped (no private network namespace)"
  echo "core start: all checks passed"
  exit 0
fi
exec 9> "/tmp/orv-sftp-port22-net$(readlink /proc/self/ns/net | tr -dc 0-9).lock"
flock 9
# listen ADDRESS...: accepts connections on port 22 of these addresses (and closes them, so
# that its queue never fills and drops the next connection request); its word that it
# listens goes to a file of its own, never one an earlier run left. It ends with the test,
# or by itself after ctest's limit for a test.
listen() {
  local out
  out=$roots/listen
  /usr/bin/python3 -c 'import socket, sys, threading, time
def serve(s):
    while True:
        s.accept()[0].close()
for a in sys.argv[1:]:
    s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((a, 22)); s.listen(8)
    threading.Thread(target=serve, args=(s,), daemon=True).start()
print("listening", flush=True); time.sleep(600)' "$@" > "$out" 2>&1 &
  sims+=($!)
  wait_for "$ORV_READY_WAIT" has_text "$out" listening && return 0
  fail "no listener on $*: $(cat "$out")"
}
# clock ROOT SERVER NTPCLIENT_OUTPUT NTPNET_CHECK_STATUS: carrier up, the time programs scripted
clock() {
  printf '1\n' > "$1/sys/class/net/eth0/carrier"
  printf '[General]\nCONFIG_DHCP=1\nCONFIG_STFP_IP=%s\n' "$2" > "$1/home/ORV/config.conf"
  mkdir -p "$1/bin" "$1/platform_stub" && : > "$1/bin/ntpclient"
  [ -n "$3" ] && printf '%s\n' "$3" > "$1/platform_stub/ntpclient.out"
  echo "$4" > "$1/platform_stub/ntpnet_check.status"
}
cd /tmp
listen 127.0.0.1 127.0.0.22
# The four cases below start side by side, each in its own sandbox, and are judged in turn.
sandbox K1
clock "$K1" 127.0.0.1 "New Local DateTime: 2024-01-31 08:05:09" 1
# No success text and a failing second program: the clock is not written.
sandbox K2
clock "$K2" 127.0.0.1 "" 1
# The configured server silent, the second fall-back answering, on a device that pinned no
# server yet: the fall-back serves this run (the clock is set from it) and the configured
# address stays.
sandbox K3
clock "$K3" 127.0.0.5 "New Local DateTime: 2024-01-31 08:05:09" 1
# The same with the configured server's key pinned and none at the fall-back: no server this
# run, and the clock is asked of the configured one.
sandbox K4
clock "$K4" 127.0.0.5 "New Local DateTime: 2024-01-31 08:05:09" 1
printf '127.0.0.5 ssh-ed25519 SHA256:xQ000SIySmzDOrNOlmBu3CheiC9sagqEgrqggve7SGc\n' > "$K4/home/ORV/server_hostkeys.txt"
clocks=()
for K in "$K1" "$K2" "$K3" "$K4"; do start "$K" & clocks+=($!); done
for pid in "${clocks[@]}"; do wait "$pid" || exit 1; done

K=$K1
has "$K/start.out" "[ORV_core] Réseau:: INTERNET: OUI"
has "$K/start.out" "[ORV_core] Mise a jour de la date/heure OK"
[ "$(grep -E 'ntpclient|hwclock' "$K/log/commands.log" | tr '\n' '|')" = "/bin/ntpclient 127.0.0.1|hwclock -w|" ] ||
  fail "time commands: $(cat "$K/log/commands.log")"
[ "$(value "$K" server_reachable)" = 1 ] || fail "server answered but not recorded"
K=$K2
has "$K/start.out" "[ORV_core] ECHEC de Mise a jour de la date/heure, erreur pas Internet"
! grep -q "hwclock -w" "$K/log/commands.log" || fail "hwclock -w after a failed synchronisation"
K=$K3
[ "$(key "$K" CONFIG_STFP_IP)" = 127.0.0.5 ] || fail "the configured address changed: $(key "$K" CONFIG_STFP_IP)"
grep -q "^/bin/ntpclient 127.0.0.22$" "$K/log/commands.log" || fail "clock not set from the fall-back server"
has "$K/start.out" "[ORV_core] Réseau:: serveur 127.0.0.5 muet, serveur de secours 127.0.0.22"
[ "$(value "$K" server_reachable)" = 1 ] || fail "fall-back answered but not recorded"
K=$K4
has "$K/start.out" "[ORV_core] Réseau:: INTERNET: NON"
[ "$(value "$K" server_reachable)" = 0 ] || fail "an unpinned fall-back counted as the server"
grep -q "^/bin/ntpclient 127.0.0.5$" "$K/log/commands.log" || fail "clock not asked of the configured server"
[ "$(key "$K" CONFIG_STFP_IP)" = 127.0.0.5 ] || fail "the configured address changed: $(key "$K" CONFIG_STFP_IP)"
echo "core start: all checks passed"
