// SPDX-License-Identifier: GPL-3.0-or-later
// "Score.lst": every highscore entry of every shape, records back to back without a
// header: shape, points, date (OLE date), name length and the name in Windows-1252.
#pragma once

#include "core/Board.h"
#include "core/Highscore.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// One list per shape, indexed by GameSize, each in the order its entries were made.
using THighscoreLists = std::array<std::vector<THighscore>, ShapeCount>;

// Appends the records, in file order, to the lists of their shapes. Reading stops at the
// first record that ends early ("Stream-Lesefehler") or that no list can hold (a shape
// outside 0..7 or a negative name length); the records before it stay in the lists and
// the TFileError is thrown afterwards. fileName only names the file in errors.
void ParseHighscores(std::string_view bytes, THighscoreLists& lists, const std::string& fileName);

// A missing file leaves the lists as they are; otherwise as ParseHighscores.
void ReadHighscores(const std::string& fileName, THighscoreLists& lists);

// List 0 to 7, each in list order; an empty set of lists gives an empty file.
std::string HighscoreBytes(const THighscoreLists& lists);

// Creates or replaces the file. Throws TFileError.
void WriteHighscores(const std::string& fileName, const THighscoreLists& lists);

} // namespace sudoku
