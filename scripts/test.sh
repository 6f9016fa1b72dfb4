#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless; then builds and runs it again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (the `sanitize` preset);
# then cross-builds for arm64, runs the suite there under qemu-user and
# makes the arm64 package (scripts/package.sh arm64).
# SANITIZE=0 skips the sanitizer pass, ARM64=0 the arm64 one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test

. scripts/ccache-env.sh

build="${BUILD_DIR:-build-tests}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOPPERWHISTLER_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

if [[ "${SANITIZE:-1}" != 0 ]]; then
  start=$(date +%s)
  cmake --preset sanitize "${launcher[@]}" >/dev/null
  cmake --build --preset sanitize -j"$(nproc)"
  ctest --preset sanitize -j"$(nproc)"
  echo "sanitizer build and tests: $(( $(date +%s) - start )) s"
fi

if [[ "${ARM64:-1}" != 0 && "$(dpkg --print-architecture)" == amd64 ]]; then
  start=$(date +%s)
  scripts/package.sh arm64
  echo "arm64 build, tests and package: $(( $(date +%s) - start )) s"
fi
