#!/usr/bin/env bash
# Installs a build into a staging directory and checks that exactly the
# program, its desktop entry, icons and AppStream metadata land in the
# freedesktop places and are valid; then builds the Debian package and checks
# its control data and contents.
# Usage: check_packaging.sh BUILD_DIR SOURCE_DIR [CMAKE] [CPACK]
# PACKAGE_ARCHITECTURE, when set, is the Debian architecture the package
# must name; COPPERWHISTLER_TEST_EMULATOR runs a cross-built program.
set -euo pipefail

build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
cmake=${3:-cmake}
cpack=${4:-cpack}
app_id=io.github.copperwhistler.Copperwhistler
sizes=(16 24 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
skip() { echo "SKIP: $*"; }
read -r -a emulator <<<"${COPPERWHISTLER_TEST_EMULATOR:-}"
run_program() { "${emulator[@]}" "$@"; }

# Width and height of a PNG, from its IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

expected_files() {
  local p=$1
  echo "$p/bin/copperwhistler"
  echo "$p/share/applications/copperwhistler.desktop"
  echo "$p/share/metainfo/$app_id.metainfo.xml"
  echo "$p/share/icons/hicolor/scalable/apps/copperwhistler.svg"
  for s in "${sizes[@]}"; do echo "$p/share/icons/hicolor/${s}x${s}/apps/copperwhistler.png"; done
  for f in copyright changelog.gz SourceCodePro-OFL.md MaterialIcons-LICENSE.txt; do echo "$p/share/doc/copperwhistler/$f"; done
  echo "$p/share/man/man1/copperwhistler.1.gz"
  for page in "$src"/docs/man/*/copperwhistler.1.in; do
    [[ -f "$page" ]] || continue
    echo "$p/share/man/$(basename "$(dirname "$page")")/man1/copperwhistler.1.gz"
  done
}

# Checks an installed tree under ROOT with prefix PREFIX (e.g. /usr).
check_tree() {
  local what=$1 root=$2 prefix=$3
  local want have
  want=$(expected_files "$prefix" | sort)
  have=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\.||' | sort)
  if [[ "$want" == "$have" ]]; then
    pass "$what: exactly the program, desktop entry, metadata and $(( ${#sizes[@]} + 1 )) icons"
  else
    fail "$what: installed files differ from the expected ones:"
    diff <(echo "$want") <(echo "$have") >&2 || true
  fi

  local bin=$root$prefix/bin/copperwhistler
  if [[ -x "$bin" ]]; then
    local version
    version=$(run_program "$bin" --version 2>&1) || true
    if [[ "$version" =~ ^copperwhistler\ [0-9]+\.[0-9]+\.[0-9]+$ ]]; then
      pass "$what: the installed program runs ($version)"
    else
      fail "$what: '$bin --version' printed '$version'"
    fi
  else
    fail "$what: $bin is missing or not executable"
  fi

  for s in "${sizes[@]}"; do
    local png=$root$prefix/share/icons/hicolor/${s}x${s}/apps/copperwhistler.png
    [[ -f "$png" ]] || continue
    local got
    got=$(png_size "$png")
    [[ "$got" == "${s}x${s}" ]] || fail "$what: the ${s}x${s} icon is $got"
  done

  # Every manual page formats without a warning and names the program's version.
  local page
  while IFS= read -r page; do
    [[ -n "$page" ]] || continue
    local warnings text
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null) || true
    if [[ -n "$warnings" ]]; then
      fail "$what: ${page#"$root"} formats with warnings: $warnings"
    elif [[ "$text" != *"copperwhistler $(run_program "$root$prefix/bin/copperwhistler" --version | cut -d' ' -f2)"* ]]; then
      fail "$what: ${page#"$root"} does not name the program's version"
    fi
  done < <(find "$root$prefix/share/man" -name 'copperwhistler.1.gz' 2>/dev/null)
  [[ -n "$(find "$root$prefix/share/man" -name 'copperwhistler.1.gz' 2>/dev/null)" ]] && pass "$what: the manual pages format cleanly"

  local desktop=$root$prefix/share/applications/copperwhistler.desktop
  if [[ -f "$desktop" ]]; then
    local exec icon
    exec=$(sed -n 's/^Exec=//p' "$desktop" | head -n1)
    icon=$(sed -n 's/^Icon=//p' "$desktop" | head -n1)
    [[ -x "$root$prefix/bin/${exec%% *}" ]] || fail "$what: the desktop entry runs '$exec', which is not installed"
    [[ -f "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "$what: the desktop entry's icon '$icon' is not installed"
    if command -v desktop-file-validate >/dev/null; then
      if out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z "$out" ]]; then
        pass "$what: desktop-file-validate accepts the desktop entry"
      else
        fail "$what: desktop-file-validate: $out"
      fi
    else
      skip "desktop-file-validate is not installed (Debian package desktop-file-utils)"
    fi
  fi

  local metainfo=$root$prefix/share/metainfo/$app_id.metainfo.xml
  if [[ -f "$metainfo" ]]; then
    if command -v appstreamcli >/dev/null; then
      if out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1); then
        pass "$what: appstreamcli validate accepts the metadata"
      else
        fail "$what: appstreamcli validate: $out"
      fi
      # The whole tree: the launchable desktop entry and the icons it names.
      if out=$(appstreamcli validate-tree --no-net --no-color "$root" 2>&1); then
        pass "$what: appstreamcli validate-tree accepts the installed tree"
      else
        fail "$what: appstreamcli validate-tree: $out"
      fi
    else
      skip "appstreamcli is not installed (Debian package appstream)"
    fi
  fi
}

# 1. cmake --install into a staging directory.
if ! DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "cmake --install failed"
else
  check_tree "cmake --install" "$work/stage" /usr
fi

# 2. The Debian package.
if ! command -v dpkg-deb >/dev/null; then
  skip "dpkg-deb is not installed: the Debian package is not checked"
else
  if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
  else
    debs=("$work"/pkg/copperwhistler_*.deb)
    if [[ ${#debs[@]} -ne 1 || ! -f "${debs[0]}" ]]; then
      fail "cpack made no single copperwhistler_*.deb: $(ls "$work/pkg")"
    else
      deb=${debs[0]}
      pass "cpack made $(basename "$deb")"
      field() { dpkg-deb -f "$deb" "$1"; }
      [[ "$(field Package)" == copperwhistler ]] || fail "package name is '$(field Package)'"
      [[ "$(field Section)" == education ]] || fail "section is '$(field Section)'"
      [[ -n "$(field Maintainer)" ]] || fail "the package names no maintainer"
      [[ -n "$(field Description)" ]] || fail "the package has no description"
      if [[ -n "${PACKAGE_ARCHITECTURE:-}" ]]; then
        [[ "$(field Architecture)" == "$PACKAGE_ARCHITECTURE" ]] ||
          fail "the package is for '$(field Architecture)', the program for '$PACKAGE_ARCHITECTURE'"
      fi
      depends=$(field Depends)
      for dep in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-noto-color-emoji fonts-ipafont-gothic; do
        if [[ ", $depends," =~ [,\ ]$dep[\ ,] ]]; then :; else fail "Depends does not name $dep: $depends"; fi
      done
      pass "the package depends on: $depends"
      mkdir -p "$work/deb"
      dpkg-deb -x "$deb" "$work/deb"
      check_tree "the .deb" "$work/deb" /usr
      # Debian's own package checker: no error and no warning.
      if command -v lintian >/dev/null; then
        if out=$(lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges'); [[ -z "$out" ]]; then
          pass "lintian finds no error and no warning in the package"
        else
          fail "lintian: $out"
        fi
      else
        skip "lintian is not installed (Debian package lintian)"
      fi
    fi
  fi
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all packaging checks passed"
