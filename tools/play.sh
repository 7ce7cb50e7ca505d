#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game (nothing else: no tests, no benchmarks) and
# starts it from its build folder, which it then uses as a portable folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --game
# Paths relative to the clone, so every clone of the project shares one compiler cache.
export CCACHE_BASEDIR="$PWD"
cmake --preset play >/dev/null
cmake --build --preset play
exec ./build-play/bin/sudoku
