#!/usr/bin/env bash
# Regenerates the README screenshots in docs/screenshots/ with the snapshot
# tool: offscreen, no display needed, a few seconds in all.
# Usage: scripts/screenshots.sh [NAME]...   (default: every picture below)
# BUILD_DIR chooses the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build="${BUILD_DIR:-build}"
[[ -f "$build/CMakeCache.txt" ]] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target copperwhistler-snapshot -j"$(nproc)" >/dev/null
tool="$build/copperwhistler-snapshot"
out=docs/screenshots
mkdir -p "$out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp"

wanted=" $* "
made=0 skipped=0 failed=0
args=() # the actions of the next shot

# shot NAME LOCATION WxH MS: renders with the actions gathered in args.
shot() {
  local name=$1 location=$2 size=$3 ms=$4 status=0
  if [[ "$wanted" != "  " && "$wanted" != *" $name "* ]]; then args=(); return; fi
  "$tool" "$location" "$size" "$ms" "$tmp/$name.png" --strict-location "${args[@]}" 2>"$tmp/err" || status=$?
  case $status in
    0) mv "$tmp/$name.png" "$out/$name.png"; echo "made    $out/$name.png"; made=$((made + 1)) ;;
    3) echo "skipped $name: $location has no screen in this build"; skipped=$((skipped + 1)) ;;
    *) echo "FAILED  $name:"; grep -v XDG_RUNTIME_DIR "$tmp/err" || true; failed=$((failed + 1)) ;;
  esac
  args=()
}
# Sets the slider LABEL to exactly VALUE at MS: a click at its start, then arrows.
slider() { args+=(--click "$1:0,0.5@$3" --key "Right*$2@$3"); }
# Answers quiz questions in turn with the letters of ANSWERS (the quiz takes
# A-D), pressing Return on the advance button after each.
answer() {
  local answers=$1 t=800
  for ((i = 0; i < ${#answers}; i++)); do
    args+=(--key "${answers:i:1}@$t" --key "Return@$((t + 500))")
    t=$((t + 1000))
  done
}

shot home-wide / 1280x800 17000
shot home-compact / 390x844 17000

args=(--key N@1000 --key N@1800 --key N@2600)
shot facts /facts 1280x1100 4000

slider "Plastic Bottles" 10 700
slider "Plastic Bags" 7 800
slider "Takeaway Containers" 3 900
slider "Plastic Straws" 5 1000
slider "Disposable Cups" 4 1100
shot calculator-plastic /calculator 1280x940 2000

args=(--click "Carbon Footprint@600")
slider "Annual Plastic Waste (kg)" 40 1000
slider "Recycling Rate (%)" 30 1100
shot calculator-carbon /calculator 1280x940 2000

args=(--click "Water Savings@600")
slider "Reusable Bottles/Week" 5 1000
slider "Reusable Bags/Month" 8 1100
slider "Reusable Containers/Week" 3 1200
shot calculator-water /calculator 1280x940 2000

# The right answers in order are A B D B C B B B C C.
args=(--key A@800)
shot quiz-right /quiz 1280x800 1500
args=(--key B@800)
shot quiz-wrong /quiz 1280x800 1500
answer ABDBCBBBAA # eight of ten right
shot quiz-complete /quiz 1280x800 11000

# One screen in each translation.
args=(--lang de)
slider "Plastikflaschen" 10 700
slider "Plastiktüten" 7 800
shot lang-de-calculator /calculator 1280x940 2000
args=(--lang es --key A@800)
shot lang-es-quiz /quiz 1280x800 1500
args=(--lang fr)
shot lang-fr-home / 1280x800 17000

echo "$made made, $skipped skipped, $failed failed"
[[ $failed -eq 0 ]]
