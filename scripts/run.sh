#!/usr/bin/env bash
# Installs what is missing, builds and starts Copperwhistler.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCOPPERWHISTLER_TESTS=OFF >/dev/null
cmake --build build --target copperwhistler -j"$(nproc)"
exec build/copperwhistler "$@"
