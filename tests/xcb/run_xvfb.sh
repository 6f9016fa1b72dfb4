#!/usr/bin/env bash
# Runs a test on a real X server: a private Xvfb with a screen of the given
# size (device pixels), the test on Qt's xcb platform. What the test reads
# back from the server is what was flushed to the window, not merely
# painted into the program's own buffer.
# Usage: run_xvfb.sh WIDTHxHEIGHT COMMAND [ARGS...]
set -euo pipefail
screen="$1"; shift
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# On a free display number, which the server writes out once it is ready.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=""
for _ in $(seq 1 100); do
  display="$(tr -d '[:space:]' <"$work/display" 2>/dev/null || true)"
  [[ -n "$display" ]] && break
  sleep 0.1
done
if [[ -z "$display" ]]; then echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb timeout --kill-after=10 300 "$@"
