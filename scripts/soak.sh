#!/usr/bin/env bash
# The long soak run: random user events against the whole program
# (offscreen), invariants checked after each, in five configurations: English
# at pixel ratio 1 and 1.5, and each translation. Each run goes on past a
# broken invariant and ends with a count of each kind.
# Usage: soak.sh [SEED] [EVENTS]   (EVENTS per configuration, default 20,000:
# 100,000 in all; the same seed replays a run exactly)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test

. scripts/ccache-env.sh
build="${SOAK_BUILD_DIR:-build-tests}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOPPERWHISTLER_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target copperwhistler-soak -j"$(nproc)" >/dev/null
seed="${1:-$(date +%s)}"
events="${2:-20000}"
status=0
for config in "--ratio 1" "--ratio 1.5" $(for ts in translations/copperwhistler_*.ts; do
                                         code=${ts#translations/copperwhistler_}; echo "--lang=${code%.ts}"; done); do
  # shellcheck disable=SC2086 # a configuration is one or two words
  "$build/tests/copperwhistler-soak" --seed "$seed" --events "$events" --keep-going ${config/=/ } || status=1
done
exit $status
