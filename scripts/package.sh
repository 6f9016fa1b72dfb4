#!/usr/bin/env bash
# Builds the program for one Debian architecture, runs its test suite and
# makes its Debian package, dist/copperwhistler_<version>_<arch>.deb.
# Usage: package.sh [ARCH]   ARCH: this machine's architecture (the default)
#                            or arm64, cross-built on an amd64 Debian
# Installs what is missing first (scripts/setup.sh). The arm64 build uses
# Debian's cross compilers and the arm64 Qt beside the native one
# (multiarch), and runs its tests under qemu-user (cmake --preset arm64).
# PACKAGE_BUILD_DIR overrides the build folder (build-package-ARCH).
set -euo pipefail
cd "$(dirname "$0")/.."

native=$(dpkg --print-architecture)
arch="${1:-$native}"
build="${PACKAGE_BUILD_DIR:-build-package-$arch}"
start=$(date +%s)

if [[ "$arch" == "$native" ]]; then
  scripts/setup.sh --test
  . scripts/ccache-env.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
elif [[ "$arch" == arm64 && "$native" == amd64 ]]; then
  scripts/setup.sh --arm64
  . scripts/ccache-env.sh
  cmake --preset arm64 -B "$build" "${launcher[@]}" >/dev/null
else
  echo "usage: $0 [$native|arm64]   (arm64 is cross-built on amd64 only)" >&2
  exit 2
fi

cmake --build "$build" -j"$(nproc)"
echo "$arch build: $(( $(date +%s) - start )) s"

# The suite includes the packaging check (install tree, Depends, lintian).
tests=$(date +%s)
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
echo "$arch tests: $(( $(date +%s) - tests )) s"

rm -rf "$build/deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/deb" >/dev/null
mkdir -p dist
deb=$(ls "$build"/deb/copperwhistler_*_"$arch".deb)
cp "$deb" dist/
echo "dist/$(basename "$deb") ($(( $(date +%s) - start )) s in all)"
