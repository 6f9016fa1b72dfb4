#!/usr/bin/env bash
# Builds Release in its own directory and measures every animation as the
# X server receives it, at pixel ratios 1, 1.25, 1.5 and 2 on a 1280 x 800
# window and in a window filling a 2560 x 1440 screen (bench/motion_runner.cpp).
# Prints a table per ratio; exits non-zero if a target is missed.
# Environment: ROUNDS (default 5), CONFIGS (default 1,1.25,1.5,2,max),
# ONLY (a part of an animation's name), BENCH_BUILD_DIR (default build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."
bench_targets=(copperwhistler bench-floor bench-motion)
. scripts/bench-build.sh

echo "== Animations as the X server receives them (Release, one Xvfb per ratio, $(nproc) cores) =="
args=(--rounds "${ROUNDS:-5}" --configs "${CONFIGS:-1,1.25,1.5,2,max}")
[[ -n "${ONLY:-}" ]] && args+=(--only "$ONLY")
"$build/bench/bench-motion" "$build/copperwhistler" "$build/bench/bench-floor" "${args[@]}" \
  2> >(grep -v XDG_RUNTIME_DIR >&2)
