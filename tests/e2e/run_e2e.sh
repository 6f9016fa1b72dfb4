#!/usr/bin/env bash
# Runs one screen-reader end-to-end script against the real program:
# a private X server (Xvfb), a private D-Bus session with the accessibility
# bus, the program with Qt's AT-SPI bridge on, then the Python AT-SPI client.
# Usage: run_e2e.sh BINARY SCRIPT.py [LOCATION]
# Every step is bounded in time, and everything started here is stopped.
# For diagnosis: E2E_WRAP="gdb -q -batch -ex run -ex bt --args" runs the
# program under a debugger; E2E_KEEP_LOG=FILE keeps its output.
set -euo pipefail

if [[ "${1:-}" != "--inside" ]]; then
  binary="$(realpath "$1")"; script="$(realpath "$2")"; location="${3:-/}"
  # The whole run, session bus included, can never outlast this.
  exec timeout --kill-after=10 170 dbus-run-session -- "$0" --inside "$binary" "$script" "$location"
fi
shift
binary="$1"; script="$2"; location="$3"
work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  sleep 0.3
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# X server on a free display number.
. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb 1280x900 "$work" || { pids+=("$XVFB_PID"); exit 1; }
pids+=("$XVFB_PID")

# The accessibility bus (its registry starts on demand through it).
launcher=""
for c in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x "$c" ]] && launcher="$c" && break
done
if [[ -z "$launcher" ]]; then echo "at-spi-bus-launcher not found"; exit 1; fi
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
  if timeout 2 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    break
  fi
  sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8
[[ -n "${E2E_KEEP_LOG:-}" ]] && trap 'cp "$work/app.log" "$E2E_KEEP_LOG"; cleanup' EXIT
${E2E_WRAP:-} "$binary" "$location" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

status=0
timeout --kill-after=5 140 /usr/bin/python3 "$script" "$app" || status=$?
if [[ $status -ne 0 ]]; then
  echo "--- program output ---"; tail -n 40 "$work/app.log" || true
  if ! kill -0 "$app" 2>/dev/null; then echo "(the program is no longer running)"; fi
fi
exit $status
