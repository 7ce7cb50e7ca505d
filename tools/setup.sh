#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the game, its tests and its tools need; with --game only
# what building and playing the game needs; with --package also what building and
# checking the Debian packages needs (tools/package.sh).
# Idempotent: does nothing (and says nothing) when everything is there already.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-tools-dev libqt6opengl6-dev qt6-translations-l10n
  qt6-svg-dev
  libgl-dev libxkbcommon-dev libfontconfig-dev
  libcanberra-dev sound-theme-freedesktop
  fonts-dejavu-core fonts-liberation fonts-wine
)
if [ "${1:-}" = "--package" ]; then
  PACKAGES+=(
    debhelper dpkg-dev fakeroot lintian apt-file autopkgtest
    xvfb xauth xdotool x11-apps imagemagick
  )
elif [ "${1:-}" != "--game" ]; then
  PACKAGES+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth xdotool x11-apps x11-utils procps imagemagick
    desktop-file-utils appstream groff-base
    x11-xkb-utils xclip stress-ng
    weston qt6-wayland
  )
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installiere fehlende Pakete: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
