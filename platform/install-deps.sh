#!/bin/sh
# Installs the Debian 12 packages that building, running and testing need. Quiet and quick
# when everything is there already. With ORV_FUZZ set, also what the fuzz build needs
# (platform/fuzz.sh): clang and its runtime libraries, libFuzzer's among them.
set -e
PACKAGES="build-essential cmake ninja-build pkg-config lld qtbase5-dev qttools5-dev qttools5-dev-tools qt5-style-plugins qttranslations5-l10n
libqt5svg5-dev
libcurl4-openssl-dev libfmt-dev libgtest-dev googletest openssh-server openssh-client
libcap2-bin util-linux iproute2 python3
xvfb xauth xserver-xephyr xdotool imagemagick x11-utils"
[ -z "${ORV_FUZZ:-}" ] || PACKAGES="$PACKAGES clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "[install-deps] installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # dpkg's sync after each unpacked file is what a fresh install mostly waits for; a machine
  # cut off mid-install is set up again anyway.
  apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
    $missing >/dev/null
fi
