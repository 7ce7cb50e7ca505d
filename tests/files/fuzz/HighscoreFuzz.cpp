// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the highscore reader: no input may crash it or allocate beyond its size, and
// whatever it keeps must survive a write and a read unchanged.
#include "files/FileError.h"
#include "files/HighscoreFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sudoku;
    THighscoreLists lists;
    try {
        ParseHighscores(std::string_view(reinterpret_cast<const char*>(data), size), lists, "Score.lst");
    } catch (const TFileError&) {
        // The records before the damage are kept; they are checked below like any others.
    }
    const std::string written = HighscoreBytes(lists);
    THighscoreLists again;
    ParseHighscores(written, again, "Score.lst");
    // Dates may be NaN, so compare the bytes rather than the doubles.
    if (HighscoreBytes(again) != written) __builtin_trap();
    return 0;
}
