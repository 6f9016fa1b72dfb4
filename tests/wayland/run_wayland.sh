#!/usr/bin/env bash
# Runs the program on Wayland: a headless Weston compositor with a keyboard
# of our own (keys_module.so), a private D-Bus session with the
# accessibility bus, the program with QT_QPA_PLATFORM=wayland, then the
# client script, which reads frames and the accessibility tree, presses keys
# through the compositor and checks that the program closes cleanly.
# Usage: run_wayland.sh BINARY KEYS_MODULE SCRIPT.py
set -euo pipefail

if [[ "${1:-}" != "--inside" ]]; then
  binary="$(realpath "$1")"; module="$(realpath "$2")"; script="$(realpath "$3")"
  exec timeout --kill-after=10 150 dbus-run-session -- "$0" --inside "$binary" "$module" "$script"
fi
shift
binary="$1"; module="$2"; script="$3"
work="$(mktemp -d)"
chmod 700 "$work"
pids=()
cleanup() {
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  sleep 0.3
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work"
export COPPERWHISTLER_KEYS_FIFO="$work/keys"
mkfifo "$COPPERWHISTLER_KEYS_FIFO"
socket=copperwhistler-test
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --idle-time=0 \
  --socket="$socket" --modules="$module" >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  [[ -S "$work/$socket" ]] && grep -q "keys: reading" "$work/weston.log" && break
  sleep 0.1
done
if ! grep -q "keys: reading" "$work/weston.log"; then echo "Weston did not start"; cat "$work/weston.log"; exit 1; fi

launcher=""
for c in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x "$c" ]] && launcher="$c" && break
done
if [[ -z "$launcher" ]]; then echo "at-spi-bus-launcher not found"; exit 1; fi
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 LANGUAGE=
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset DISPLAY
export COPPERWHISTLER_FRAME_COUNT="$work/frames"
"$binary" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

status=0
timeout --kill-after=5 120 /usr/bin/python3 "$script" "$app" "$COPPERWHISTLER_FRAME_COUNT" "$COPPERWHISTLER_KEYS_FIFO" || status=$?
if [[ $status -eq 0 ]]; then
  # Closed cleanly: it ended by itself, with status 0.
  app_status=0
  wait "$app" || app_status=$?
  if [[ $app_status -ne 0 ]]; then echo "FAIL: the program ended with status $app_status"; status=1; fi
fi
if [[ $status -ne 0 ]]; then
  echo "--- program output ---"; tail -n 30 "$work/app.log" || true
  echo "--- compositor ---"; grep -E "keys:|rror|arn" "$work/weston.log" | tail -n 20 || true
fi
exit $status
