#!/usr/bin/env bash
# Builds Release in its own directory and measures the program against the
# floor window (bench/floor_app.cpp) under Xvfb: start-up to the first
# frame, CPU (the process and its X server) and frames of the running home
# screen, the quiet screens, an unmapped window, peak memory after every
# screen; then the frame-cost benchmarks.
# Prints the tables; exits non-zero if a target is missed.
# The running home screen is measured again at pixel ratios 1.25, 1.5 and 2.
# Environment: RUNS (start-ups of each, default 15), SECONDS_PER_FIGURE
# (default 10), ROUNDS (side-by-side rounds, default 5), STEADY_RATIOS (the
# further ratios, default "1.25 1.5 2"; empty for none), BENCH_BUILD_DIR
# (default build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."
bench_targets=(copperwhistler bench-floor bench-runner bench_frames)
. scripts/bench-build.sh

status=0
# The runner starts one Xvfb for the program and one for the floor, so that
# each server's CPU belongs to its one client; both run at once.
echo "== The program against the floor (Release, 1280x800 windows, one Xvfb each, $(nproc) cores) =="
"$build/bench/bench-runner" "$build/copperwhistler" "$build/bench/bench-floor" \
  --runs "${RUNS:-15}" --seconds "${SECONDS_PER_FIGURE:-10}" --rounds "${ROUNDS:-5}" \
  2> >(grep -v XDG_RUNTIME_DIR >&2) || status=1

# The running home screen again at the higher pixel ratios, each side by
# side with the floor at the same ratio.
for ratio in ${STEADY_RATIOS-1.25 1.5 2}; do
  echo
  echo "== The home screen at pixel ratio $ratio (1280x800 logical) =="
  "$build/bench/bench-runner" "$build/copperwhistler" "$build/bench/bench-floor" --only steady --ratio "$ratio" \
    --seconds "${SECONDS_PER_FIGURE:-10}" --rounds "${ROUNDS:-5}" 2> >(grep -v XDG_RUNTIME_DIR >&2) || status=1
done

echo
echo "== Frame cost (Google Benchmark, offscreen, median of 5) =="
json=$(mktemp)
"$build/bench/bench_frames" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$json" <<'PY' || status=1
import json, sys
data = json.load(open(sys.argv[1]))
limits = {"BM_HomeScreenFrame": ("<= 4 ms CPU", 4.0), "BM_RainFrame": ("<< 1 ms CPU (< 0.5)", 0.5),
          "BM_RainWidgetTick": ("<< 1 ms CPU (< 0.5)", 0.5)}
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
ok = True
print(f"{'benchmark':<24} {'cpu ms':>10} {'real ms':>10}  {'target':<22} result")
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"].split("/")[0]
    cpu = b["cpu_time"] * scale[b["time_unit"]]
    real = b["real_time"] * scale[b["time_unit"]]
    target, limit = limits.get(name, ("-", float("inf")))
    passed = cpu <= limit
    ok = ok and passed
    print(f"{name:<24} {cpu:>10.3f} {real:>10.3f}  {target:<22} {'PASS' if passed else 'FAIL'}")
sys.exit(0 if ok else 1)
PY
rm -f "$json"
exit $status
