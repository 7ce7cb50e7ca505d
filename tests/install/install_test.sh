#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a player gets it from `cmake --install`, twice.
# First as a system install: every file carries the game's own name (none of the names
# another Debian game uses), the desktop entry and the metainfo validate, the manual pages
# format without warnings. The installed tree is made read-only and the launcher is started
# on a virtual display, with a fresh home folder and as a user who cannot write the tree
# even when the test runs as root: the game must come up, and after it is closed the way a
# player closes it, its three files must be in the player's XDG folders and nothing may
# have changed in the installed tree.
# Then as a per-user install into ~/.local, whose program folder the player may write, with
# a saved game already in the player's data folder: the menu entry must start the game
# with a PATH that lacks ~/.local/bin (and from a home folder whose name needs quoting),
# the game must continue that saved game and keep nothing in its program folder, and the
# uninstall must leave exactly the player's own files behind.
#   install_test.sh BUILD_DIR NAME DESKTOP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
name=$2
id=$3
fail() { echo "FEHLER: $*" >&2; exit 1; }

# Everything the test starts (the display, the game, what the desktop's tools start for it)
# and writes ends with it, also when it fails.
source "$(dirname "$0")/../support/test_processes.sh"
end_with_test
work=$test_dir
manifest=$build/install_manifest.txt
folders=$build/install_folders.txt
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
xvfb=""
game=""
gamepid=""
cleanup() {
  # Asked first, the server removes its lock file and socket.
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
  fi
  # The developer's own record of an install stays as it was.
  for record in "$manifest" "$folders"; do
    if [ -f "$work/$(basename "$record").saved" ]; then mv "$work/$(basename "$record").saved" "$record"; else rm -f "$record"; fi
  done
  end_test
}
trap cleanup EXIT
for record in "$manifest" "$folders"; do
  [ -f "$record" ] && cp -p "$record" "$work/$(basename "$record").saved"
  rm -f "$record"
done

# A display number nobody uses: the server picks it and tells.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -ac 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 1 200); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "kein virtueller Bildschirm"
export DISPLAY=":$(head -n 1 "$work/display")"

# Root may write anywhere, read-only or not: the player is somebody else.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
player_owns() { if [ "$(id -u)" -eq 0 ]; then chown -R nobody:nogroup "$@"; fi; }

# Starts the game as the player with HOME and the command given, waits for its window,
# closes it through "Spiel" → "Beenden" and checks that it ended well.
play_once() {
  local home=$1 log=$2
  shift 2
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  player_owns "$work/runtime"
  "${as_player[@]}" env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$work/runtime" \
    LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$@" >"$log" 2>&1 &
  game=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Sudoku$' | head -n 1) ||
    { cat "$log" >&2; fail "das Spiel zeigt kein Fenster"; }
  # The game itself, which is not the command started when a launcher starts it.
  gamepid=$(xdotool getwindowpid "$window")
  sleep 1
  xdotool windowfocus --sync "$window" key --delay 100 alt+s Up Return
  for _ in $(seq 1 150); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$gamepid" 2>/dev/null && { cat "$log" >&2; fail "das Spiel endet nicht"; }
  gamepid=""
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || { cat "$log" >&2; fail "das Spiel endete mit $status"; }
  if grep -q 'kann nicht' "$log"; then fail "Fehlermeldung: $(grep 'kann nicht' "$log")"; fi
}

snapshot() { (cd "$1" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }

# ---- A system install: what gets installed, under which names ----
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
cp "$manifest" "$work/manifest"
expected=(
  "bin/$name" "lib/$name/sudoku" "lib/$name/installed"
  "share/help/de/$name/home.htm" "share/help/de/$name/style.css" "share/help/de/$name/bilder/spielfeld.png"
  "share/help/de/$name/bilder/spielfeld@2x.png"
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/man/man6/$name.6" "share/man/de/man6/$name.6"
  "share/icons/hicolor/scalable/apps/$id.svg" "share/doc/$name/LICENSE"
)
if grep -q '^SUDOKU_HELP_VIEWER:BOOL=ON' "$build/CMakeCache.txt"; then expected+=("lib/$name/sudoku-help"); fi
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
    fail "Symbol ${size}x${size} hat die falsche Größe"
done
for file in "${expected[@]}"; do [ -e "$prefix/$file" ] || fail "$file fehlt"; done
# Nothing else, the help pages aside (their own test knows them).
diff <(find "$prefix" -type f -o -type l | sed "s|^$prefix/||" | grep -v "^share/help/de/$name/" | sort) \
  <(printf '%s\n' "${expected[@]}" | grep -v "^share/help/de/$name/" | sort) >&2 ||
  fail "installiert wurde nicht genau das Erwartete"
diff <(find "$prefix" -type f -o -type l | sort) <(sort "$work/manifest") >&2 ||
  fail "install_manifest.txt nennt nicht genau die installierten Dateien"
[ "$(readlink "$prefix/bin/$name")" = "../lib/$name/sudoku" ] || fail "bin/$name zeigt nicht auf das Spiel"
# Debian's own Sudoku game installs these names; none of them may be ours.
[ "$name" != sudoku ] || fail "der Name sudoku gehört einem anderen Spiel"
for taken in bin/sudoku games/sudoku share/applications/sudoku.desktop share/man/man6/sudoku.6 \
  share/icons/hicolor/scalable/apps/sudoku.svg share/icons/hicolor/48x48/apps/sudoku.png share/sudoku; do
  [ ! -e "$prefix/$taken" ] || fail "$taken ist der Name eines anderen Pakets"
done

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "Kategorien"
grep -qx "Icon=$id" "$desktop" || fail "Icon= nennt nicht $id"
grep -qx "Exec=$prefix/bin/$name" "$desktop" || fail "Exec= nennt nicht den ganzen Pfad: $(grep ^Exec= "$desktop")"
grep -q '^Name\[de\]=' "$desktop" || fail "kein deutscher Name"
grep -q '^Comment\[de\]=' "$desktop" || fail "kein deutscher Kommentar"
# Without overrides: an error or a warning, even a pedantic one, fails.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
validate() {
  local out status=0
  out=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || grep -qE '^(E|W):' <<<"$out"; then echo "$out" >&2; fail "$2"; fi
}
validate "$metainfo" "Metainfo ungültig"
grep -q "<id>$id</id>" "$metainfo" || fail "die Metainfo nennt nicht $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "Metainfo: launchable"
grep -q "<binary>$name</binary>" "$metainfo" || fail "Metainfo: binary"
# The same with a screenshot, as a packager who publishes one would build it.
cmake -DIN="$source_dir/resources/desktop/sudoku.metainfo.xml.in" -DOUT="$work/shot.metainfo.xml" \
  -DAPP_ID="$id" -DNAME="$name" -DVERSION=1.0.0.0 -DDATE=2026-12-15 \
  -DSCREENSHOT_URL=https://example.org/sudoku/screenshot.png -P "$source_dir/resources/desktop/Metainfo.cmake"
grep -q '<screenshot type="default">' "$work/shot.metainfo.xml" || fail "kein Bildschirmfoto in der Metainfo"
validate "$work/shot.metainfo.xml" "Metainfo mit Bildschirmfoto ungültig"
# Both manual pages format cleanly and name the options and the keys a player looks for.
for page in "man/man6 Ctrl" "man/de/man6 Strg"; do
  read -r folder ctrl <<<"$page"
  file=$prefix/share/$folder/$name.6
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$file" 2>&1)
  [ -z "$warnings" ] || fail "$folder/$name.6: $warnings"
  text=$(LC_ALL=C.UTF-8 groff -man -Tutf8 "$file" 2>/dev/null | col -bx)
  for key in F1 F2 "$ctrl+S" "$ctrl+Q" --help --version "$name" "~/.local/share/$name/Default.sav"; do
    grep -qF -- "$key" <<<"$text" || fail "$folder/$name.6 nennt $key nicht"
  done
done

# ---- The system install, read-only, for a player with a fresh home ----
chmod -R a-w "$prefix"
snapshot "$prefix" > "$work/before"
home=$work/home
mkdir -p "$home"
player_owns "$home"
play_once "$home" "$work/game.log" "$prefix/bin/$name"
for file in ".config/$name/Sudoku.ini" ".local/share/$name/Default.sav" ".local/share/$name/Score.lst"; do
  [ -f "$home/$file" ] || { cat "$work/game.log" >&2; fail "~/$file fehlt"; }
done
[ "$(stat -c %s "$home/.local/share/$name/Default.sav")" -eq 1312 ] || fail "Default.sav ist kein 9 x 9-Spiel"
head -n 1 "$home/.config/$name/Sudoku.ini" | grep -qx '\[Sudoku\]' || fail "Sudoku.ini"
snapshot "$prefix" > "$work/after"
diff "$work/before" "$work/after" >&2 || fail "im installierten Baum hat sich etwas geändert"

chmod -R u+w "$prefix"
cmake -DMANIFEST="$work/manifest" -DFOLDERS="$folders" -P "$source_dir/resources/desktop/Uninstall.cmake" >/dev/null
[ ! -e "$prefix" ] || fail "nach der Deinstallation übrig: $(find "$prefix")"

# ---- A per-user install with a game the player has already begun ----
# A home folder whose name the menu entry must quote.
home="$work/home of \$anna"
local_dir=$home/.local
mkdir -p "$home/.local/share/$name" "$home/.config"
saved=$source_dir/resources/help/games/spiel-3x3.sav
cp "$saved" "$home/.local/share/$name/Default.sav"
player_owns "$home"
# The install itself, as the player would run it; as root it is handed to the player after.
cmake --install "$build" --prefix "$local_dir" >/dev/null
player_owns "$home"
cp "$manifest" "$work/manifest"
desktop=$local_dir/share/applications/$id.desktop
desktop-file-validate "$desktop"
# Started from the menu, the way a desktop reads the entry: ~/.local/bin is on no PATH.
play_once "$home" "$work/menu.log" gio launch "$desktop"
# The game that was begun continued: the same board (every cell, row by row), written back.
cmp -s <(tail -c +13 "$saved" | head -c 1296) <(tail -c +13 "$home/.local/share/$name/Default.sav" | head -c 1296) ||
  fail "das begonnene Spiel wurde nicht fortgesetzt"
[ -f "$home/.config/$name/Sudoku.ini" ] || fail "die Einstellungen fehlen in ~/.config/$name"
for file in Sudoku.ini Default.sav Score.lst; do
  [ ! -e "$local_dir/lib/$name/$file" ] || fail "$file liegt im Programmordner"
done
[ ! -e "$home/.local/share/$name/help" ] || fail "die Hilfeseiten liegen bei den Dateien des Spielers"

cmake -DMANIFEST="$work/manifest" -DFOLDERS="$folders" -P "$source_dir/resources/desktop/Uninstall.cmake" >/dev/null
# The toolkit's caches are no business of the install.
left=$(cd "$home" && find . -mindepth 1 -not -path './.cache' -not -path './.cache/*' | sort)
expected_left=$(printf '%s\n' ./.config "./.config/$name" "./.config/$name/Sudoku.ini" ./.local ./.local/share \
  "./.local/share/$name" "./.local/share/$name/Default.sav" "./.local/share/$name/Score.lst" | sort)
[ "$left" = "$expected_left" ] || { diff <(echo "$expected_left") <(echo "$left") >&2; fail "nach der Deinstallation bleibt mehr als die Dateien des Spielers"; }
echo "System- und Benutzerinstallation, Start aus dem Menü und Deinstallation: in Ordnung"
