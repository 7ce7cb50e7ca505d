#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the release build
# (unit, widget, end-to-end and install tests) and the sanitizer build (every test but the
# end-to-end and install runs and the help viewer's browser window, whose engine is not
# built for the sanitizers, and the fuzzers).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# Paths relative to the clone, so every clone of the project shares one compiler cache.
export CCACHE_BASEDIR="$PWD"

werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
jobs=$(nproc)

export QT_QPA_PLATFORM=offscreen
cmake --preset release -DSUDOKU_WERROR=$werror >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset asan -DSUDOKU_WERROR=$werror >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
