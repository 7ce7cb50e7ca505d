#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line, with no display at all (and the X11 platform asked
# for, which would fail at once if a window were opened): --help and --version print
# their text and end with 0, an unknown option or argument ends with 2 and the usage on
# standard error and nothing on standard output.
#   command_line_test.sh GAME VERSION
set -euo pipefail
game=$1
version=$2
fail() { echo "FEHLER: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/test_processes.sh"
end_with_test
work=$test_dir
program=$(basename "$game")

run() {
  status=0
  env -i PATH=/usr/bin:/bin HOME="$work" QT_QPA_PLATFORM=xcb timeout 30 "$game" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
}

for option in --help -h; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option endet mit $status: $(cat "$work/err")"
  head -n 1 "$work/out" | grep -qx "Aufruf: $program \[OPTION\]" || fail "$option: $(head -n 1 "$work/out")"
  grep -q -- '--version' "$work/out" || fail "$option nennt --version nicht"
  grep -q 'Strg+Q' "$work/out" || fail "$option nennt Strg+Q nicht"
  [ ! -s "$work/err" ] || fail "$option schreibt auf stderr: $(cat "$work/err")"
done

for option in --version -v; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option endet mit $status: $(cat "$work/err")"
  [ "$(cat "$work/out")" = "$program (Sudoku) $version" ] || fail "$option: $(cat "$work/out")"
  [ ! -s "$work/err" ] || fail "$option schreibt auf stderr: $(cat "$work/err")"
done

for arguments in "--unbekannt" "-x" "spiel.sav" "--style"; do
  # shellcheck disable=SC2086 # one word each
  run $arguments
  [ "$status" -eq 2 ] || fail "$arguments endet mit $status statt 2"
  [ ! -s "$work/out" ] || fail "$arguments schreibt auf stdout: $(cat "$work/out")"
  grep -q "^$program: " "$work/err" || fail "$arguments: keine Klage auf stderr: $(cat "$work/err")"
  grep -q "^Aufruf: $program" "$work/err" || fail "$arguments: keine Verwendung auf stderr"
done
echo "Befehlszeile: --help, --version und unbekannte Optionen ohne Fenster beantwortet"
