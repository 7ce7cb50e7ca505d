#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of the game from this working tree and checks them the way
# a distribution would, on this Debian machine (as root, or with sudo):
#   1. dpkg-buildpackage -us -uc -b in a copy of the tree, the project's tests included
#      (DEB_BUILD_OPTIONS=nocheck leaves them out);
#   2. lintian on the result: no error and no warning;
#   3. the packages installed with apt beside Debian's own "sudoku" package;
#   4. debian/tests through autopkgtest on this machine (the null runner): the installed
#      game started by a player on a virtual display, played a little and closed, its files
#      in the player's folders, a screenshot kept;
#   5. apt purge, after which nothing of the packages is left on the system.
# The packages, the build log, autopkgtest's results and the screenshot end up in
# build-package/.
#   tools/package.sh [--no-build]   --no-build: check the packages of the last build again
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash tools/setup.sh --package

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
step() { echo; echo "== $*"; }
trap 'echo "FEHLER: tools/package.sh, Zeile $LINENO: $BASH_COMMAND" >&2' ERR
fail() { echo "FEHLER: $*" >&2; exit 1; }

source=$(dpkg-parsechangelog -l debian/changelog -S Source)
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
game_package=$source
help_package=$source-help
out=$root/build-package

work=$(mktemp -d)
installed_debian_sudoku=""
cleanup() {
  rm -rf "$work"
}
trap cleanup EXIT

# ---- 1. Build ----
if [ "${1:-}" = "--no-build" ]; then
  step "Pakete des letzten Baus prüfen ($source $version)"
else
  step "Pakete bauen ($source $version)"
  $SUDO apt-get build-dep -y -qq ./ >/dev/null
  rm -rf "$out"
  mkdir -p "$out"
  tree=$out/$source-$version
  mkdir -p "$tree"
  # What git knows of, committed or not, without the build folders it ignores.
  git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$tree" --
  jobs=$(nproc)
  if ! (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b) \
    >"$out/build.log" 2>&1; then
    tail -n 60 "$out/build.log" >&2
    fail "dpkg-buildpackage ist gescheitert (ganzes Protokoll: build-package/build.log)"
  fi
fi
grep -E '^([0-9]+% tests passed|Total Test time)' "$out/build.log" || echo "(Tests ausgelassen)"
changes=$out/${source}_${version}_${arch}.changes
game_deb=$out/${game_package}_${version}_${arch}.deb
help_deb=$out/${help_package}_${version}_${arch}.deb
for file in "$changes" "$game_deb" "$help_deb"; do [ -f "$file" ] || fail "$(basename "$file") fehlt"; done
ls -l "$game_deb" "$help_deb" | awk '{print $5, $9}' | sed "s|$out/||"

# ---- 2. lintian ----
step "lintian"
# Not as root, which lintian advises against.
lint_as=()
if [ "$(id -u)" -eq 0 ]; then lint_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp); fi
"${lint_as[@]}" lintian --display-info --pedantic --fail-on error,warning "$changes" | tee "$out/lintian.log" ||
  fail "lintian meldet Fehler oder Warnungen"
echo "lintian: keine Fehler, keine Warnungen"

# ---- 3. Install beside Debian's Sudoku ----
step "Installieren neben Debians Paket sudoku"
# Everything on the system before, to compare with after the purge.
system_snapshot() {
  # Caches the desktop's triggers rebuild for every package, and the package manager's
  # own records, are not the package's leftovers.
  find /usr /etc /opt /var/lib /var/games -xdev \
    -path /var/lib/dpkg -prune -o -path /var/lib/apt -prune -o -path /var/lib/ucf -prune -o \
    -path /var/cache -prune -o -path /var/log -prune -o \
    -name icon-theme.cache -prune -o -name mimeinfo.cache -prune -o -print 2>/dev/null | sort || true
}
system_snapshot > "$work/system.before"
if ! dpkg-query -W -f='${Status}' sudoku 2>/dev/null | grep -q 'install ok installed'; then
  $SUDO apt-get install -y -qq sudoku >/dev/null
  installed_debian_sudoku=yes
fi
$SUDO apt-get install -y -qq "$game_deb" "$help_deb" >"$work/apt-install.log" 2>&1 ||
  { cat "$work/apt-install.log" >&2; fail "apt kann die Pakete nicht installieren"; }
for package in sudoku "$game_package" "$help_package"; do
  dpkg-query -W -f='${Package} ${Version} ${Status}\n' "$package"
done
dpkg --verify sudoku || fail "Debians Paket sudoku wurde verändert"
[ -x /usr/games/sudoku ] || fail "/usr/games/sudoku fehlt"
launcher=/usr/games/$game_package
[ -x "$launcher" ] || fail "$launcher fehlt"
"$launcher" --version
status=0
"$launcher" --unbekannt >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "eine unbekannte Option endet mit $status statt 2"

# ---- 4. Play, as Debian's CI tests the package ----
step "Das installierte Spiel spielen: autopkgtest (virtueller Bildschirm)"
# The tests see the source's debian/ folder and nothing else of the tree, as they would in
# an unpacked source package without its build; the null runner uses this machine itself.
mkdir -p "$work/source"
cp -r debian "$work/source/"
rm -rf "$out/autopkgtest"
if ! $SUDO autopkgtest --output-dir "$out/autopkgtest" "$game_deb" "$help_deb" "$work/source/" -- null \
  >"$out/autopkgtest.log" 2>&1; then
  tail -n 60 "$out/autopkgtest.log" >&2
  fail "autopkgtest ist gescheitert (ganzes Protokoll: build-package/autopkgtest.log)"
fi
sed 's/^/autopkgtest: /' "$out/autopkgtest/summary"
cat "$out/autopkgtest/play-stdout"
cp "$out/autopkgtest/artifacts/screenshot.png" "$out/screenshot.png"
echo "Bild: build-package/screenshot.png"

# ---- 5. Purge ----
step "apt purge"
$SUDO apt-get purge -y -qq "$game_package" "$help_package" >/dev/null
if [ -n "$installed_debian_sudoku" ]; then $SUDO apt-get purge -y -qq sudoku >/dev/null; fi
for package in "$game_package" "$help_package"; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -qv 'not-installed'; then
    fail "$package ist noch bekannt: $(dpkg-query -W -f='${Status}' "$package")"
  fi
done
system_snapshot > "$work/system.after"
diff "$work/system.before" "$work/system.after" >&2 || fail "nach apt purge ist nicht alles wie vorher"
echo "nach apt purge ist nichts übrig"
echo
echo "Pakete gebaut, lintian ohne Fehler und Warnungen, neben sudoku installiert, mit autopkgtest gespielt und restlos entfernt."
