# Sourced by the scripts that run tests on a real X server.
# start_xvfb SCREEN WORK: a private Xvfb with a WIDTHxHEIGHT screen on a
# free display number, which the server writes out once it is ready;
# exports DISPLAY and leaves the server's pid in XVFB_PID. Fails, showing
# the server's log (kept in WORK), when it does not start.
start_xvfb() {
  local screen="$1" work="$2" display=""
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    display="$(tr -d '[:space:]' <"$work/display" 2>/dev/null || true)"
    [[ -n "$display" ]] && break
    sleep 0.1
  done
  if [[ -z "$display" ]]; then echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; fi
  export DISPLAY=":$display"
}
