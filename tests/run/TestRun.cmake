# SPDX-License-Identifier: GPL-3.0-or-later
# The run's temporary folder: every test of a run gets it as TMPDIR and leaves nothing in
# it. One per build folder, so that two builds' runs on one machine keep apart; outside
# the build folder, in the temporary folder, to keep the paths short enough for the
# sockets the games of the tests make in it.
include_guard(GLOBAL)
string(SHA256 build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${build_hash}" 0 8 build_hash)
set(temporary_folder "/tmp")
if(IS_ABSOLUTE "$ENV{TMPDIR}")
  set(temporary_folder "$ENV{TMPDIR}")
endif()
set(SUDOKU_TEST_RUN_DIR "${temporary_folder}/sudoku-tests-${build_hash}")
# What every test of the run has; gtest_discover_tests takes these as PROPERTIES, as its
# tests come to be only when CTest runs.
set(SUDOKU_TEST_RUN_PROPERTIES
  FIXTURES_REQUIRED sudoku_test_run
  ENVIRONMENT_MODIFICATION "TMPDIR=set:${SUDOKU_TEST_RUN_DIR}")
