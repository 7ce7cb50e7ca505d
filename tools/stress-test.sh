#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the whole release test suite N times on a busy machine: two CPU-bound competitors
# (stress-ng) keep every core of a two-core machine busy while the tests run, as a
# compiler in the background would. Prints each run's failures and the load average
# during it; the exit code is 0 only when every run was green.
#   bash tools/stress-test.sh [N]   (N runs, 1 when not given)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "Aufruf: bash tools/stress-test.sh [Anzahl der Läufe]" >&2; exit 2; }

bash tools/setup.sh
export CCACHE_BASEDIR="$PWD"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

logs=build/stress
mkdir -p "$logs"
competitors=""
sampler=""
cleanup() {
  [ -n "$sampler" ] && kill "$sampler" 2>/dev/null || true
  if [ -n "$competitors" ]; then
    kill "$competitors" 2>/dev/null || true
    wait "$competitors" 2>/dev/null || true
  fi
}
trap cleanup EXIT
stress-ng --cpu 2 --quiet &
competitors=$!

green=0
for run in $(seq 1 "$runs"); do
  log=$logs/lauf-$run.log
  loads=$logs/last-$run.txt
  : >"$loads"
  # The one-minute load average, every five seconds while the run lasts.
  (while :; do cut -d' ' -f1 /proc/loadavg >>"$loads"; sleep 5; done) &
  sampler=$!
  start=$SECONDS
  status=0
  ctest --preset release -j "$jobs" --output-on-failure >"$log" 2>&1 || status=$?
  kill "$sampler" 2>/dev/null || true
  wait "$sampler" 2>/dev/null || true
  sampler=""
  load=$(awk '{ sum += $1; if ($1 > max) max = $1 } END { if (NR) printf "%.1f im Mittel, höchstens %.1f", sum / NR, max }' "$loads")
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "keine Zusammenfassung")
  if [ "$status" -eq 0 ]; then
    green=$((green + 1))
    echo "Lauf $run von $runs: grün ($summary) in $((SECONDS - start)) s, Last $load"
  else
    echo "Lauf $run von $runs: ROT ($summary) in $((SECONDS - start)) s, Last $load"
    sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' || true
    echo "  Ausgabe: $log"
  fi
done
echo "$green von $runs Läufen grün"
[ "$green" -eq "$runs" ]
