#!/usr/bin/env bash
# Approves the reference pictures after an intended change: runs the
# reference test at every pixel ratio with COPPERWHISTLER_APPROVE=1, which
# writes each picture that no longer matches (or is new) into
# tests/reference/ and removes pictures whose row is gone, then squeezes the
# changed PNGs (optipng). Review the changed PNGs in the diff before you
# commit them: approve only what you meant to change.
# Usage: scripts/approve-references.sh [ROW]...   (default: every row)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
command -v optipng >/dev/null || {
  sudo=""; [[ $(id -u) -ne 0 ]] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends optipng
}

. scripts/ccache-env.sh
build="${BUILD_DIR:-build-tests}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOPPERWHISTLER_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target tst_reference -j"$(nproc)" >/dev/null

stamp=$(mktemp)
trap 'rm -f "$stamp"' EXIT
rows=()
for row in "$@"; do rows+=("screenMatchesItsApprovedPicture:$row"); done
[[ ${#rows[@]} -gt 0 ]] || rows=(screenMatchesItsApprovedPicture everyApprovedPictureHasItsRow)
mkdir -p "$build/tests/no-settings"
for ratio in 1 2; do
  # A row that does not run at this ratio is no failure here.
  env QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 LANGUAGE= QT_SCALE_FACTOR=$ratio \
      XDG_CONFIG_HOME="$PWD/$build/tests/no-settings" XDG_CONFIG_DIRS="$PWD/$build/tests/no-settings" \
      COPPERWHISTLER_APPROVE=1 "$build/tests/tst_reference" "${rows[@]}" 2>&1 |
    grep -E '^(QINFO|FAIL|Totals)' | grep -v 'No matching test data' || true
done
changed=$(find tests/reference -name '*.png' -newer "$stamp")
if [[ -n "$changed" ]]; then
  # shellcheck disable=SC2086
  optipng -quiet -o2 $changed
  echo "approved:"; echo "$changed" | sed 's/^/  /'
else
  echo "every picture matches its approved one; nothing changed"
fi
git status --short tests/reference
