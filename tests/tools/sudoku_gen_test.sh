#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# sudoku-gen from the outside: usage errors, seeds that repeat and seeds that differ.
set -u
gen="$1"
source "$(dirname "$0")/../support/test_processes.sh"
end_with_test
work=$test_dir
fail=0
check() { if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi; }

for args in "" "7" "8 0" "0 4" "-1 0" "x 1" "1 1 --seed" "1 1 --seed abc" "1 1 --count 0" "1 1 --bogus 3" "1 1 --out"; do
  # shellcheck disable=SC2086
  "$gen" $args >"$work/out" 2>"$work/err"
  rc=$?
  check "'$args' exits 2 with usage on stderr" "[ $rc -eq 2 ] && grep -q Aufruf '$work/err' && [ ! -s '$work/out' ]"
done

counters() { cut -d' ' -f2- "$1"; }
"$gen" 3 1 --seed 17 --count 4 >"$work/a"
"$gen" 3 1 --seed 17 --count 4 >"$work/b"
"$gen" 3 1 --seed 18 --count 4 >"$work/c"
check "four lines for --count 4" "[ \$(wc -l <'$work/a') -eq 4 ]"
check "five numbers per line" "awk 'NF != 5 { exit 1 }' '$work/a'"
check "same seed, same runs" "[ \"\$(counters '$work/a')\" = \"\$(counters '$work/b')\" ]"
check "other seed, other runs" "[ \"\$(counters '$work/a')\" != \"\$(counters '$work/c')\" ]"

if [ -n "${2:-}" ]; then
  "$gen" 1 3 --seed 5 --out "$work/a.sav" >/dev/null
  "$gen" 1 3 --seed 5 --out "$work/b.sav" >/dev/null
  "$gen" 1 0 --seed 6 --out "$work/c.sav" >/dev/null
  check "a 3 x 3 save is 1312 bytes" "[ \$(stat -c %s '$work/a.sav') -eq 1312 ]"
  check "same seed, same file" "cmp -s '$work/a.sav' '$work/b.sav'"
  check "other seed, other file" "! cmp -s '$work/a.sav' '$work/c.sav'"
  # Shape 1, no points, level code 4 ("leer"), and no playing time yet.
  check "header of a 3 x 3 save at level leer" "[ \"\$(od -An -tx1 -N12 '$work/a.sav' | tr -d ' \n')\" = 010000000000000004000000 ]"
  check "playing time 0" "[ \"\$(tail -c 4 '$work/a.sav' | od -An -tx1 | tr -d ' \n')\" = 00000000 ]"
fi
exit $fail
