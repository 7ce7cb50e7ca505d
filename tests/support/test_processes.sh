#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests start and what they write to the temporary folder goes when they end,
# pass or fail. CTest gives every test of a run the run's folder as TMPDIR. A test that
# starts processes makes a folder of its own in it (named sudoku-test-XXXXXX), gives it to
# them as TMPDIR and leaves a guard that ends them and removes the folder once the test
# process is gone, even when no teardown ran: an abort, a crash, CTest's kill at its time
# limit. A process belongs to a folder when its command line, its working folder or its
# environment names the folder. SUDOKU_KEEP_TEST_FILES=1 keeps the folders.
#
#   test_processes.sh guard FOLDER PID  waits until PID has ended, then ends the processes
#                                       of FOLDER and removes it
#   test_processes.sh start RUN         before a run: ends what an earlier run left behind
#                                       and empties RUN
#   test_processes.sh check RUN         after a run: names what is left in RUN, processes
#                                       and folders, ends and removes it and RUN, and
#                                       fails if there was any
# A shell test sources this file and calls end_with_test first thing; the functions hold
# under set -e.

keep_test_files() { [ -n "${SUDOKU_KEEP_TEST_FILES:-}" ] && [ "${SUDOKU_KEEP_TEST_FILES}" != 0 ]; }

# The processes of a folder, one id a line; never this shell, its helpers, nor the ids
# given.
processes_of() {
  local folder=$1 pid dir cwd stat
  shift
  local -A skip=([$$]=1 [$BASHPID]=1)
  for pid in "$@"; do skip[$pid]=1; done
  # The working folders in one go; a stuck process may lie in a folder deleted since.
  local -A cwds=()
  while IFS=$'\t' read -r dir cwd; do
    cwds[${dir#/proc/}]=$cwd
  done < <(cd / && find /proc -mindepth 2 -maxdepth 2 -name cwd -printf '%h\t%l\n' 2>/dev/null)
  local -a words
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    [ -z "${skip[$pid]:-}" ] || continue
    # A process that has ended meanwhile reads as empty.
    read -r stat 2>/dev/null <"$dir/stat" || continue
    stat=${stat##*) }
    stat=${stat#* }
    [ "${stat%% *}" != "$BASHPID" ] || continue
    case "${cwds[$pid]:-}" in *"$folder"*) echo "$pid"; continue ;; esac
    words=()
    mapfile -d '' -t words 2>/dev/null <"$dir/cmdline" || true
    mapfile -d '' -t -O "${#words[@]}" words 2>/dev/null <"$dir/environ" || true
    case "${words[*]}" in *"$folder"*) echo "$pid" ;; esac
  done
}

# One line on a process: its id, its state (T: stopped), its command line, its folder.
describe_process() {
  local pid=$1 stat state
  local -a words=()
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 0
  state=${stat##*) }
  state=${state%% *}
  mapfile -d '' -t words 2>/dev/null <"/proc/$pid/cmdline" || true
  echo "  Prozess $pid ($state): ${words[*]} (Ordner $(readlink "/proc/$pid/cwd" 2>/dev/null))"
}

# Ends the processes of a folder, stopped ones too (SIGCONT before SIGKILL), until none is
# left: one may start another while it is being ended.
end_processes_of() {
  local folder=$1 pid round
  shift
  local -a pids
  for ((round = 0; round < 50; round++)); do
    mapfile -t pids < <(processes_of "$folder" "$@")
    [ "${#pids[@]}" -gt 0 ] || return 0
    for pid in "${pids[@]}"; do
      kill -CONT "$pid" 2>/dev/null || true
      kill -KILL "$pid" 2>/dev/null || true
    done
    sleep 0.1
  done
}

# Removes a folder, also one a test has made read-only.
remove_folder() {
  rm -rf -- "$1" 2>/dev/null && return 0
  chmod -R u+w -- "$1" 2>/dev/null || true
  rm -rf -- "$1"
}

# For a shell test: $test_dir, a folder of its own, is also TMPDIR for everything it
# starts. end_test ends those processes and removes the folder; the script's EXIT trap
# calls it (end_with_test sets that trap; a script with a trap of its own calls it
# there). A guard does the same should the script be killed before.
end_with_test() {
  test_dir=$(mktemp -d "${TMPDIR:-/tmp}/sudoku-test-XXXXXX") || exit 1
  # The end-to-end and install tests run the game as another player too.
  chmod 755 "$test_dir"
  export TMPDIR=$test_dir
  env -i PATH="$PATH" SUDOKU_KEEP_TEST_FILES="${SUDOKU_KEEP_TEST_FILES:-}" \
    bash "${BASH_SOURCE[0]}" guard "$test_dir" "$$" </dev/null >/dev/null 2>&1 &
  test_guard=$!
  trap end_test EXIT
}
end_test() {
  end_processes_of "$test_dir" "$test_guard"
  if keep_test_files; then
    echo "Aufbewahrt: $test_dir" >&2
  else
    remove_folder "$test_dir"
  fi
}

# Sourced: the functions alone.
if [ "${BASH_SOURCE[0]}" != "$0" ]; then return 0; fi
set -uo pipefail

case "${1:-}" in
guard)
  folder=$2
  owner=$3
  # Ends with its test, not with a Ctrl+C meant for the run.
  trap '' INT TERM HUP
  while kill -0 "$owner" 2>/dev/null; do sleep 0.2; done
  end_processes_of "$folder"
  keep_test_files || remove_folder "$folder"
  ;;
start)
  run=$2
  mapfile -t pids < <(processes_of "$run")
  if [ "${#pids[@]}" -gt 0 ]; then
    echo "Von einem früheren Lauf übrig, jetzt beendet:"
    for pid in "${pids[@]}"; do describe_process "$pid"; done
  fi
  end_processes_of "$run"
  remove_folder "$run"
  mkdir -p -m 755 "$run"
  ;;
check)
  run=$2
  # The guards of the last tests may still be at their work for a moment.
  mapfile -t pids < <(processes_of "$run")
  for ((i = 0; i < 25; i++)); do
    # Without XDG_RUNTIME_DIR Qt makes runtime-USER in the temporary folder and leaves it
    # there; empty, it is no test's leftover.
    rmdir "$run"/runtime-* 2>/dev/null
    entries=$(find "$run" -mindepth 1 -maxdepth 1 2>/dev/null)
    [ "${#pids[@]}" -eq 0 ] && { [ -z "$entries" ] || keep_test_files; } && break
    sleep 0.2
    mapfile -t pids < <(processes_of "$run")
  done
  left=0
  if [ "${#pids[@]}" -gt 0 ]; then
    left=1
    echo "Übrig nach den Tests, in $run:"
    for pid in "${pids[@]}"; do describe_process "$pid"; done
    end_processes_of "$run"
  fi
  if [ -n "$entries" ]; then
    if keep_test_files; then
      echo "Aufbewahrt (SUDOKU_KEEP_TEST_FILES):"
      echo "$entries" | sed 's/^/  /'
    else
      [ "$left" -eq 1 ] || echo "Übrig nach den Tests, in $run:"
      left=1
      while IFS= read -r entry; do
        if [ -d "$entry" ]; then echo "  Ordner $entry"; else echo "  Datei $entry"; fi
        remove_folder "$entry"
      done <<<"$entries"
    fi
  fi
  [ "$left" -eq 0 ] && echo "Nichts übrig nach den Tests."
  # The run's folder itself too, unless it holds what is to be kept.
  rmdir "$run" 2>/dev/null
  exit "$left"
  ;;
*)
  echo "Aufruf: $0 guard ORDNER PID | start LAUF | check LAUF" >&2
  exit 2
  ;;
esac
