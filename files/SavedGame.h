// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games ("*.sav" and the autosave "Default.sav"): shape, points, level code, every
// cell row by row, then the optional playing time, byte for byte in the saved-game
// format. Bytes to record and back, nothing more: the running game takes a record in
// through TGame::ApplySavedGame.
#pragma once

#include "core/GameRecord.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sudoku {

// Length of a complete save of a shape, playing time included.
std::size_t SavedGameLength(int gameSize);

// The bytes of a record; a record without playing time writes 0 there.
std::string SavedGameBytes(const TSavedGame& saved);

// Writes the record. Throws TFileError.
void SaveGame(const TSavedGame& saved, const std::string& fileName);

// Reads a whole save. fileName only names the file in errors. Refuses, with
// TFileError, a file that ends early ("Stream-Lesefehler") and one whose shape, level
// code, values or flags no game can have. Bytes after the playing time are ignored.
TSavedGame ParseSavedGame(std::string_view bytes, const std::string& fileName);
TSavedGame ReadSavedGame(const std::string& fileName);

} // namespace sudoku
