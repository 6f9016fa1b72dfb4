#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless; then builds and runs it again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (the `sanitize` preset).
# SANITIZE=0 skips the second pass.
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
