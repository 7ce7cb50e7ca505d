// Saved games ("*.sav" and the autosave "Default.sav"): shape, points, level code, every
// cell row by row, then the optional playing time. Byte for byte the Windows format, so
// saves move between the two versions.
#pragma once

#include "Game.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

// A saved game as read, before it replaces anything.
struct TSavedGame {
    std::int32_t GameSize = 1;
    std::int32_t Points = 0;
    std::uint8_t GameMode = 0;
    TBoard Cells;                         // Value, Given, Entered, Propagated and Marks
    std::optional<std::int32_t> PlayTime; // absent in files that end after the last cell
};

// Length of a complete save of a shape, playing time included.
std::size_t SavedGameLength(int gameSize);

std::string SavedGameBytes(const TGame& game);

// Writes the game; nothing of the game or its clock changes. Throws TFileError.
void SaveGame(const TGame& game, const std::string& fileName);

// Reads a whole save without touching any game. fileName only names the file in errors.
// Refuses, with TFileError, a file that ends early ("Stream-Lesefehler") and one whose
// shape, level code, values or flags no game can have. Bytes after the playing time are
// ignored.
TSavedGame ParseSavedGame(std::string_view bytes, const std::string& fileName);
TSavedGame ReadSavedGame(const std::string& fileName);

// Replaces the game by a save that was read completely: stops the clock, takes shape,
// level, points, board and (when stored) playing time, asks the host to show the new
// board, recomputes the candidates and Finished, selects column 1, row 1, runs one clock
// tick and starts the clock again.
void ApplySavedGame(TGame& game, TSavedGame saved);

// ReadSavedGame, then ApplySavedGame. On any error the game is left exactly as it was
// and its clock runs on.
void LoadGame(TGame& game, const std::string& fileName);

} // namespace sudoku
