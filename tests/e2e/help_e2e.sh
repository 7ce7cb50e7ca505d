#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help as a player meets it, on a virtual display: F1 in the game starts the viewer
# "sudoku-help" at the help window's place and size, above the game window; Escape ends
# the viewer and the game goes on; and when the game ends while the help is open, even
# killed, the viewer ends with it. Started with bounds far beyond the screen, the viewer
# keeps its window within it.
#   help_e2e.sh BIN_DIR   (the folder with sudoku, sudoku-help and help/)
set -euo pipefail
bin=$(cd "$1" && pwd)
fail() { echo "FEHLER: $*" >&2; exit 1; }
# Polls until the command succeeds; false after this many seconds. Generous, so that a
# machine under load (two cores at a load of ten) does not fail the test.
patience=60
wait_for() {
  local limit=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$limit" ] || return 1
    sleep 0.1
  done
}
gone() { ! kill -0 "$1" 2>/dev/null; }
# How the game ended, or that it still runs, and the end of its error output.
game_report() {
  if gone "$game"; then
    local status=0
    wait "$game" 2>/dev/null || status=$?
    echo "Das Spiel endete mit Status $status." >&2
  else
    echo "Das Spiel läuft noch." >&2
  fi
  echo "Die letzten Zeilen seiner Fehlerausgabe:" >&2
  tail -n 20 "$work/game.log" >&2
}

# Everything the test starts and writes, also when it fails: the game, the viewers, the
# display, and the folder.
source "$(dirname "$0")/../support/test_processes.sh"
end_with_test
work=$test_dir
xvfb=""
game=""
cleanup() {
  # Asked first, the server removes its lock file and socket.
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
  fi
  end_test
}
trap cleanup EXIT
# A portable game of its own, so the build folder's files stay untouched.
mkdir "$work/game"
cp -r "$bin/sudoku" "$bin/sudoku-help" "$bin/help" "$work/game/"

# Without -noreset the server resets whenever its last client goes, and a client that
# connects in that moment is cut off ("could not connect to display").
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
xvfb=$!
wait_for "$patience" test -s "$work/display" || fail "kein virtueller Bildschirm"
export DISPLAY=":$(head -n 1 "$work/display")"

start_game() {
  (cd "$work/game" && QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 exec ./sudoku >"$work/game.log" 2>&1) &
  game=$!
  window=""
  wait_for "$patience" game_window || true
  [ -n "$window" ] || { game_report; fail "kein Spielfenster"; }
}
game_window() {
  gone "$game" && return 0
  window=$(xdotool search --onlyvisible --name '^Sudoku$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ]
}
open_help() {
  xdotool windowfocus --sync "$window" key F1
  # Polled rather than "search --sync": the browser makes and drops helper windows while
  # it starts, and xdotool gives up when one vanishes under its walk through the tree.
  help=""
  wait_for $((2 * patience)) help_window || true
  [ -n "$help" ] || { game_report; fail "das Hilfefenster erscheint nicht"; }
  viewer=$(pgrep -P "$game" -x sudoku-help) || fail "kein Prozess sudoku-help"
}
help_window() {
  gone "$game" && return 0
  help=$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null | head -n 1 || true)
  [ -n "$help" ]
}

start_game
open_help
geometry=$(xwininfo -id "$help" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x","y","w","h}')
[ "$geometry" = "293,116,862,613" ] || fail "das Hilfefenster liegt bei $geometry"
transient=$(xprop -id "$help" WM_TRANSIENT_FOR | awk '{print $NF}')
[ "$((transient))" -eq "$window" ] || fail "das Hilfefenster gehört nicht zum Spielfenster ($transient)"
[ "$(tr '\0' ' ' < "/proc/$viewer/cmdline" | grep -o -- '-- .*home.htm')" = "-- $work/game/help/home.htm" ] ||
  fail "der Betrachter zeigt nicht die Startseite"

# Escape ends the viewer; the game is still there and takes keys again (Ctrl+Q quits).
xdotool windowfocus --sync "$help" key Escape
wait_for "$patience" gone "$viewer" || fail "Escape beendet die Hilfe nicht"
gone "$game" && { game_report; fail "das Spiel endete mit der Hilfe"; }

# The game ends while the help is open: the viewer goes too.
open_help
kill -9 "$game"
wait "$game" 2>/dev/null || true
game=""
wait_for "$patience" gone "$viewer" || { kill "$viewer"; fail "die Hilfe überlebt das Spiel"; }

# And a game closed by the player after reading the help writes its files as always.
start_game
open_help
xdotool windowfocus --sync "$help" key Escape
wait_for "$patience" gone "$viewer" || fail "Escape beendet die Hilfe nicht"
xdotool windowfocus --sync "$window" key ctrl+q
wait_for "$patience" gone "$game" || { game_report; fail "das Spiel endet nicht"; }
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || { tail -n 20 "$work/game.log" >&2; fail "das Spiel endete mit Status $status"; }
game=""
[ -f "$work/game/Default.sav" ] && [ -f "$work/game/Sudoku.ini" ] || fail "die Dateien des Spiels fehlen"

# Bounds far beyond the screen: the window takes the screen's area and no more, and
# Escape still ends it.
QT_QPA_PLATFORM=xcb "$work/game/sudoku-help" --bounds 0,0,40000,40000 -- "$work/game/help/home.htm" >"$work/viewer.log" 2>&1 &
viewer=$!
help=""
for _ in $(seq 1 600); do
  help=$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null | head -n 1 || true)
  [ -n "$help" ] && break
  sleep 0.1
done
[ -n "$help" ] || { cat "$work/viewer.log" >&2; fail "das Hilfefenster erscheint nicht"; }
size=$(xwininfo -id "$help" | awk '/Width/{w=$NF} /Height/{h=$NF} END{print w"x"h}')
[ "$size" = "1280x1024" ] || fail "das Hilfefenster ist $size groß"
xdotool windowfocus --sync "$help" key Escape
wait_for "$patience" gone "$viewer" || { kill "$viewer"; fail "Escape beendet die übergroße Hilfe nicht"; }
echo "Hilfe als eigenes Programm: in Ordnung"
