// SPDX-License-Identifier: GPL-3.0-or-later
// The four-part file version the build stamps into an executable (sudoku_stamp_version in
// widgets/CMakeLists.txt). The symbol is weak: a program built without a stamp still links,
// and TVersionsInfo then finds no version.
#pragma once

#include <cstdint>

namespace sudoku {

// Laid out like a version resource's fixed file information: the most significant word
// holds major and minor, the least significant one patch and build, 16 bits each.
struct TFileVersionStamp {
    std::uint32_t FileVersionMS;
    std::uint32_t FileVersionLS;
};

} // namespace sudoku

extern "C" __attribute__((weak)) const sudoku::TFileVersionStamp sudoku_file_version;
