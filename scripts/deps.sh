#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the Debian package need, and any named
# as arguments, when any is missing.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev libgtest-dev libbenchmark-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-liberation2 clang-14
          libclang-rt-14-dev desktop-file-utils python3-xdg appstream man-db dpkg-dev file
          openmpi-bin libopenmpi-dev xvfb openbox xdotool "$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
