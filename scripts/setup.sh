#!/usr/bin/env bash
# Installs the Debian packages that are missing, and nothing else.
# Usage: setup.sh [--test]   (--test adds what the test suite needs)
set -euo pipefail

pkgs=(g++ cmake make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
      fonts-noto-color-emoji fonts-ipafont-gothic)
if [[ "${1:-}" == "--test" ]]; then
  pkgs+=(ccache libbenchmark-dev xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi xclip xdotool qt6-gtk-platformtheme appstream desktop-file-utils
        weston libweston-10-dev pkg-config qt6-wayland lintian)
fi

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
