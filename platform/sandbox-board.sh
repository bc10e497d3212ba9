#!/bin/sh
# Lays out in the sandbox ROOT what the board has before the program's first start, for
# run.sh and the tests that play its plant: the folders the program writes into, the
# Ethernet MAC address its kernel shows (a locally administered one) and its time program
# "/bin/ntpclient", with which the start sets the clock from the server (the recording stub
# runs in its place, as for every program that would change the machine). Without it the
# start finds no time program, and says the time could not be set even with the server
# answering. What is there already is kept.
#
#   platform/sandbox-board.sh ROOT
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=${1:?usage: $0 ROOT}
mkdir -p "$root/home/ORV" "$root/ramdisk" "$root/tmp" "$root/etc/init.d" \
  "$root/home/WIRELESS" "$root/sys/class/net/eth0" "$root/bin"
[ -s "$root/sys/class/net/eth0/address" ] ||
  echo 02:4f:52:56:00:12 > "$root/sys/class/net/eth0/address"
[ -e "$root/bin/ntpclient" ] || ln -sf "$here/stubs/ntpclient" "$root/bin/ntpclient"
