#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one benchmark command: builds the release benchmarks, then runs the window
# benchmark on a virtual 1920 x 1080 display and the core benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
cmake --preset release >/dev/null
cmake --build build --target window_bench core_bench -j "$(nproc)"
xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/window_bench "$@"
build/bench/core_bench --benchmark_filter='BM_Generate/(1|7)' --benchmark_min_time=0.2
