#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless; then builds and runs it again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (the `sanitize` preset);
# then cross-builds a quick arm64 check and runs it under qemu-user: the
# pixel routines against Qt's painter bit for bit, the calculators and the
# quiz. ARM64=full runs the whole suite on arm64 and makes the arm64 package
# instead (scripts/package.sh arm64, most of an hour on two cores);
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

arm64="${ARM64:-quick}"
if [[ "$arm64" != 0 && "$(dpkg --print-architecture)" == amd64 ]]; then
  start=$(date +%s)
  if [[ "$arm64" == full ]]; then
    scripts/package.sh arm64
  else
    scripts/setup.sh --arm64
    quick=(tst_ui tst_calculator tst_quiz)
    cmake --preset arm64 -B build-arm64-quick "${launcher[@]}" >/dev/null
    cmake --build build-arm64-quick --target "${quick[@]}" -j"$(nproc)"
    ctest --test-dir build-arm64-quick --output-on-failure -j"$(nproc)" -R "^($(IFS='|'; echo "${quick[*]}"))\$"
  fi
  echo "arm64 ($arm64) build and tests: $(( $(date +%s) - start )) s"
fi
