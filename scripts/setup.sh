#!/usr/bin/env bash
# Installs the Debian packages that are missing, and nothing else.
# Usage: setup.sh [--test] [--arm64]
#   --test   adds what the test suite needs
#   --arm64  adds the arm64 cross toolchain, qemu-user and the arm64 Qt
#            libraries beside the native ones (multiarch), for
#            scripts/package.sh arm64
set -euo pipefail

test=0 arm64=0
for arg in "$@"; do
  case "$arg" in
    --test) test=1 ;;
    --arm64) arm64=1 ;;
    *) echo "usage: $0 [--test] [--arm64]" >&2; exit 2 ;;
  esac
done

pkgs=(g++ cmake make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
      fonts-noto-color-emoji fonts-ipafont-gothic)
if [[ $test == 1 ]]; then
  pkgs+=(ccache libbenchmark-dev xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi xclip xdotool qt6-gtk-platformtheme appstream desktop-file-utils
        weston libweston-10-dev pkg-config libxcb-damage0-dev qt6-wayland lintian)
fi
if [[ $arm64 == 1 ]]; then
  # The host's Qt (above) runs moc, rcc and lrelease for the cross build;
  # qemu-user without its binfmt registration (a recommendation, left out)
  # runs the arm64 tests only where the build names it.
  pkgs+=(ccache crossbuild-essential-arm64 dpkg-dev qemu-user python3 man-db lintian appstream desktop-file-utils
         qt6-base-dev:arm64 qt6-tools-dev:arm64 libgl-dev:arm64 libbenchmark-dev:arm64)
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
if [[ $arm64 == 1 ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
fi
# Another build on the machine may be installing too: wait for its turn.
wait_for_apt() {
  command -v fuser >/dev/null || return 0
  for _ in $(seq 120); do
    $sudo fuser /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock >/dev/null 2>&1 || return 0
    sleep 5
  done
}
wait_for_apt
$sudo apt-get update -qq
wait_for_apt
# An arm64 library must be the same version as its amd64 twin, so apt may
# upgrade native packages; it must never remove one.
removed=$(apt-get install -s --no-install-recommends "${missing[@]}" | sed -n 's/^Remv //p')
if [[ -n "$removed" ]]; then
  echo "Refusing to install: apt would remove $removed" >&2
  exit 1
fi
$sudo apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
