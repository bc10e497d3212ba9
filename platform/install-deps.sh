#!/bin/sh
# Installs the Debian 12 packages that building, running and testing need. Quiet and quick
# when everything is there already. With ORV_FUZZ set, also what the fuzz build needs
# (platform/fuzz.sh): clang and its runtime libraries, libFuzzer's among them.
#
#   platform/install-deps.sh [build|run]
#
# "build" installs only what configuring and compiling the tree needs, "run" only what the
# tests and the demo need besides: ./test.sh installs the second part while the tree builds.
# Without an argument, both.
set -e
# Qt's own translations are copied beside the program's when the tree is configured.
BUILD_PACKAGES="build-essential cmake ninja-build pkg-config lld python3 qtbase5-dev
qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n libcurl4-openssl-dev
libfmt-dev libgtest-dev googletest"
RUN_PACKAGES="qt5-style-plugins openssh-server openssh-client
libcap2-bin util-linux iproute2 xvfb xauth xserver-xephyr xdotool imagemagick x11-utils"
[ $# -le 1 ] || { echo "[install-deps] one part at most, not: $*" >&2; exit 2; }
case "${1:-}" in
  build) PACKAGES=$BUILD_PACKAGES ;;
  run) PACKAGES=$RUN_PACKAGES ;;
  "") PACKAGES="$BUILD_PACKAGES $RUN_PACKAGES" ;;
  *) echo "[install-deps] build, run or nothing, not $1" >&2; exit 2 ;;
esac
[ -z "${ORV_FUZZ:-}" ] || PACKAGES="$PACKAGES clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -n "$missing" ] || exit 0
echo "[install-deps] installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# dpkg's sync after each unpacked file is what a fresh install mostly waits for; a machine
# cut off mid-install is set up again anyway.
apt_install() {
  apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
    $missing >/dev/null
}
# The install is tried on the package lists at hand first: the other part has most often
# just read them. With no lists, or lists gone stale (a version the mirror no longer has),
# it fails, and the lists are read before the one more try.
apt_install 2>/dev/null && exit 0
apt-get update -qq
apt_install
