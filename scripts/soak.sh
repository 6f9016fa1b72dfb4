#!/usr/bin/env bash
# The long soak run: 100,000 random user events against the whole program
# (offscreen), invariants checked after each; it goes on past a broken
# invariant and ends with a count of each kind. Usage: soak.sh [SEED] [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test

. scripts/ccache-env.sh
build="${SOAK_BUILD_DIR:-build-tests}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOPPERWHISTLER_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target copperwhistler-soak -j"$(nproc)" >/dev/null
seed="${1:-$(date +%s)}"
exec "$build/tests/copperwhistler-soak" --seed "$seed" --events "${2:-100000}" --keep-going
