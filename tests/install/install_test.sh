#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a player gets it from `cmake --install`: the desktop entry and the metainfo
# validate, the manual page formats without warnings, and every file lies where the
# desktop looks for it. Then the installed tree is made read-only and the launcher is
# started once, on a virtual display, with a home folder of its own and as a user who
# cannot write the tree even when the test runs as root: the game must come up, and after
# it is closed the way a player closes it, its three files must be in the player's XDG
# folders and nothing may have changed in the installed tree. Finally the uninstall
# removes exactly what the install recorded.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
fail() { echo "FEHLER: $*" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
prefix=$work/prefix
manifest=$build/install_manifest.txt
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  # The developer's own record of an install stays as it was.
  if [ -f "$work/manifest.saved" ]; then mv "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"

# ---- What gets installed ----
cmake --install "$build" --prefix "$prefix" >/dev/null
cp "$manifest" "$work/manifest"
expected=(
  bin/sudoku lib/sudoku/sudoku lib/sudoku/sudoku-help
  share/sudoku/help/home.htm share/sudoku/help/style.css share/sudoku/help/bilder/spielfeld.png
  share/applications/sudoku.desktop share/metainfo/sudoku.metainfo.xml share/man/man6/sudoku.6
  share/icons/hicolor/scalable/apps/sudoku.svg share/doc/sudoku/LICENSE
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/sudoku.png")
  [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/sudoku.png")" = "${size}x${size}" ] ||
    fail "Symbol ${size}x${size} hat die falsche Größe"
done
for file in "${expected[@]}"; do [ -e "$prefix/$file" ] || fail "$file fehlt"; done
[ "$(readlink "$prefix/bin/sudoku")" = "../lib/sudoku/sudoku" ] || fail "bin/sudoku zeigt nicht auf das Spiel"
diff <(find "$prefix" -type f -o -type l | sort) <(sort "$work/manifest") >&2 ||
  fail "install_manifest.txt nennt nicht genau die installierten Dateien"

desktop-file-validate "$prefix/share/applications/sudoku.desktop"
grep -qx 'Categories=Game;LogicGame;' "$prefix/share/applications/sudoku.desktop" || fail "Kategorien"
grep -q '^Name\[de\]=' "$prefix/share/applications/sudoku.desktop" || fail "kein deutscher Name"
grep -q '^Comment\[de\]=' "$prefix/share/applications/sudoku.desktop" || fail "kein deutscher Kommentar"
# The project owns no domain, so its component id cannot be a reverse domain name; that one
# finding is reported, not counted. Everything else must pass.
validate=(appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info)
"${validate[@]}" "$prefix/share/metainfo/sudoku.metainfo.xml" >/dev/null ||
  { "${validate[@]}" "$prefix/share/metainfo/sudoku.metainfo.xml"; fail "Metainfo ungültig"; }
# The same with a screenshot, as a packager who publishes one would build it.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
cmake -DIN="$source_dir/resources/desktop/sudoku.metainfo.xml.in" -DOUT="$work/shot.metainfo.xml" \
  -DAPP_ID=sudoku -DVERSION=1.0.0.0 -DDATE=2026-12-15 \
  -DSCREENSHOT_URL=https://example.org/sudoku/screenshot.png -P "$source_dir/resources/desktop/Metainfo.cmake"
grep -q '<screenshot type="default">' "$work/shot.metainfo.xml" || fail "kein Bildschirmfoto in der Metainfo"
"${validate[@]}" "$work/shot.metainfo.xml" >/dev/null || { "${validate[@]}" "$work/shot.metainfo.xml"; fail "Metainfo mit Bildschirmfoto ungültig"; }
warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$prefix/share/man/man6/sudoku.6" 2>&1)
[ -z "$warnings" ] || fail "sudoku.6: $warnings"

# ---- The installed game, read-only, for a player with a fresh home ----
snapshot() { (cd "$prefix" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
chmod -R a-w "$prefix"
snapshot > "$work/before"

home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  # Root may write anywhere, read-only or not: the player is somebody else.
  chown nobody:nogroup "$home" "$work/runtime"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# A display number nobody uses: the server picks it and tells.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -ac 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 1 200); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "kein virtueller Bildschirm"
export DISPLAY=":$(head -n 1 "$work/display")"

"${as_player[@]}" env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$work/runtime" \
  LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$prefix/bin/sudoku" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Sudoku$' | head -n 1) ||
  { cat "$work/game.log" >&2; fail "das installierte Spiel zeigt kein Fenster"; }
sleep 1
# Closed as a player closes it: the menu "Spiel", its last item "Beenden".
xdotool windowfocus --sync "$window" key --delay 100 alt+s Up Return
for _ in $(seq 1 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { cat "$work/game.log" >&2; fail "das Spiel endet nicht"; }
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "das Spiel endete mit $status"; }

for file in .config/sudoku/Sudoku.ini .local/share/sudoku/Default.sav .local/share/sudoku/Score.lst; do
  [ -f "$home/$file" ] || { cat "$work/game.log" >&2; fail "~/$file fehlt"; }
done
[ "$(stat -c %s "$home/.local/share/sudoku/Default.sav")" -eq 1312 ] || fail "Default.sav ist kein 9 x 9-Spiel"
head -n 1 "$home/.config/sudoku/Sudoku.ini" | grep -qx '\[Sudoku\]' || fail "Sudoku.ini"
grep -q 'kann nicht' "$work/game.log" && fail "Fehlermeldung: $(grep 'kann nicht' "$work/game.log")"
snapshot > "$work/after"
diff "$work/before" "$work/after" >&2 || fail "im installierten Baum hat sich etwas geändert"

# ---- Uninstall: exactly what the install recorded ----
chmod -R u+w "$prefix"
cmake -DMANIFEST="$work/manifest" -P "$source_dir/resources/desktop/Uninstall.cmake" >/dev/null
left=$(find "$prefix" -type f -o -type l)
[ -z "$left" ] || fail "nach der Deinstallation übrig: $left"
for folder in lib/sudoku share/sudoku share/doc/sudoku; do
  [ ! -e "$prefix/$folder" ] || fail "$folder ist nach der Deinstallation noch da"
done
echo "Installation, Start aus einem schreibgeschützten Baum und Deinstallation: in Ordnung"
