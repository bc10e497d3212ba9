#!/bin/bash
# The device and its own supervision server over three starts, from outside: orvcore-cli
# start with the stand-in of the configured server (127.0.0.1) and another OpenSSH server,
# with its own host key, at the first fall-back address (127.0.0.21) of this private network
# namespace. The first start pins the device's server and sends it the full upload of the
# version change. A start with that server down and the other one up sends the other
# nothing (its sshd never sees the account), leaves CONFIG_STFP_IP as it was and keeps the
# full upload it owes for a new version; the next start, with the device's server back,
# reaches it and sends that upload there.
set -u
fail() { echo "FAIL: $*"; exit 1; }
SERVER="$ORV_SOURCE_DIR/platform/sftp-server/sftp-server.sh"
OTHER=127.0.0.21

# Port 22 of both addresses is taken in turn with the other server tests of this namespace.
net=$(readlink /proc/self/ns/net | tr -cd 0-9)
exec 9>"/tmp/orv-sftp-port22-net$net.lock"
flock 9
exec 8>"/tmp/orv-sftp-port22-net$net-$OTHER.lock"
flock 8
for address in 127.0.0.1 $OTHER; do
  if ! why=$("$SERVER" --address $address check 2>&1); then
    echo "SKIP: no test SFTP server here: $why"
    exit 0
  fi
done

own=$(mktemp -d /tmp/orv-sftp-server-XXXXXX)
other=$(mktemp -d /tmp/orv-sftp-server-XXXXXX)
root=$(mktemp -d /tmp/orv-server-fallback-XXXXXX)
cleanup() {
  "$SERVER" stop "$own"
  "$SERVER" stop "$other"
  [ -n "${ORV_KEEP_SANDBOX:-}" ] || rm -rf "$own" "$other" "$root"
}
trap cleanup EXIT
"$SERVER" start "$own" 12 > /dev/null || fail "the device's server did not start"
"$SERVER" --address $OTHER start "$other" 12 > /dev/null || fail "the other server did not start"
own_files() { (cd "$own/home/Voredane" && find ORV -type f | sort); }
other_files() { (cd "$other/home/Voredane" && find ORV -type f | sort); }

data=$root/home/ORV
key() { sed -n "s/^$1=//p" "$data/config.conf"; }
# start N: the core's start-up and 8 seconds of its exchange, output in start<N>.out
start() {
  ORV_ROOT=$root ORV_CLOCK_START="2024-03-01 10:00:00" "$ORV_CLI" start --run 8 > "$root/start$1.out" 2>&1 ||
    fail "start $1: $(tail -20 "$root/start$1.out")"
}
value() { sed -n "s/^$2=//p" "$root/start$1.out"; }
older_release() { sed -i 's/^CONFIG_VERSION_RELEASE=.*/CONFIG_VERSION_RELEASE=4/' "$data/config.conf"; }

# A device of server ID 12 still configured by release 10.04.04, its cable plugged.
mkdir -p "$data" "$root/sys/class/net/eth0" "$root/tmp" "$root/etc/init.d"
printf '1\n' > "$root/sys/class/net/eth0/carrier"
printf '[General]\nCONFIG_SRV_ID=12\nCONFIG_VERSION_MAJOR=10\nCONFIG_VERSION_MINOR=4\nCONFIG_VERSION_RELEASE=4\n' \
  > "$data/config.conf"
printf '1;2;3;\n' > "$data/moy.msr"

# --- First start: the device's server pinned, the full upload sent.
start 1
grep -q '^127\.0\.0\.1 ssh-ed25519 SHA256:' "$data/server_hostkeys.txt" ||
  fail "the device's server not pinned: $(cat "$data/server_hostkeys.txt")"
[ -f "$own/home/Voredane/ORV/12/moy.msr" ] || fail "first start sent nothing: $(own_files)"
[ ! -s "$data/upload_queue.txt" ] || fail "first start left requests: $(cat "$data/upload_queue.txt")"

# --- Second start: the device's server down, the other at the fall-back address, and the
# full upload of a version change owed again.
"$SERVER" stop "$own"
find "$own/home/Voredane/ORV" -type f -delete
older_release
start 2
log=$(cat "$other/sshd.log")
for authentication in Voredane password Accepted; do
  case "$log" in *"$authentication"*) fail "the fall-back server saw \"$authentication\": $log" ;; esac
done
[ -z "$(other_files)" ] || fail "files sent to the fall-back server: $(other_files)"
[ "$(key CONFIG_STFP_IP)" = 127.0.0.1 ] || fail "CONFIG_STFP_IP became $(key CONFIG_STFP_IP)"
! grep -q "^$OTHER " "$data/server_hostkeys.txt" || fail "the fall-back server pinned"
[ "$(grep -c ";201;HOSTKEY $OTHER;no pin;FALLBACK REFUSED;$" "$data/journal.log")" = 1 ] ||
  fail "fall-back refusal not journalled once: $(grep HOSTKEY "$data/journal.log")"
[ "$(value 2 server_reachable)" = 0 ] || fail "a server counted reachable"
[ "$(cat "$data/upload_queue.txt")" = 0 ] || fail "the full upload not kept: $(cat "$data/upload_queue.txt")"
[ "$(key CONFIG_VERSION_RELEASE)" = 5 ] || fail "version not stored once the upload was kept"

# --- Third start: the other server gone, the device's back. No version change any more:
# what goes up is the upload the second start kept.
"$SERVER" stop "$other"
"$SERVER" start "$own" 12 > /dev/null || fail "the device's server did not start again"
start 3
[ "$(value 3 server_reachable)" = 1 ] || fail "the device's server not reached"
grep -q "1 demande(s) d'envoi reprise(s)" "$root/start3.out" || fail "no request taken up"
for f in moy.msr config.conf journal.log rcS; do
  [ -f "$own/home/Voredane/ORV/12/$f" ] || fail "$f not sent at the third start: $(own_files)"
done
[ -f "$own/home/Voredane/ORV/Chargement/zORV_12" ] || fail "no upload marker: $(own_files)"
# A file of the group that the device no longer has is dropped, said on the console.
grep -q "/home/ORV/traceroute.log n'existe plus: retire de la demande 0" "$root/start3.out" ||
  fail "missing file not said: $(grep -i existe "$root/start3.out")"
[ ! -s "$data/upload_queue.txt" ] || fail "request still kept: $(cat "$data/upload_queue.txt")"
[ "$(key CONFIG_STFP_IP)" = 127.0.0.1 ] || fail "CONFIG_STFP_IP became $(key CONFIG_STFP_IP)"
echo "ok"
