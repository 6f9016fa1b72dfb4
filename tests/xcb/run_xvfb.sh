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

. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$screen" "$work" || { xvfb="$XVFB_PID"; exit 1; }
xvfb="$XVFB_PID"
QT_QPA_PLATFORM=xcb timeout --kill-after=10 300 "$@"
