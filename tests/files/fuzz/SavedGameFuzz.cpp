// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the saved-game reader: no input may crash it, and every input it accepts must
// write back to the same bytes, up to the end of the playing time when the file has one
// and up to the end of the cells when it has not.
#include "files/FileError.h"
#include "files/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sudoku;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TSavedGame saved;
    try {
        saved = ParseSavedGame(bytes, "fuzz.sav");
    } catch (const TFileError&) {
        return 0;
    }
    const std::size_t length = SavedGameLength(saved.GameSize) - (saved.PlayTime ? 0 : 4);
    if (SavedGameBytes(saved).substr(0, length) != bytes.substr(0, length)) __builtin_trap();
    return 0;
}
