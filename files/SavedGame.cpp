// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing saved games.
#include "files/SavedGame.h"

#include "files/ByteStream.h"
#include "files/FileError.h"
#include "files/FileIo.h"

#include <cassert>

namespace sudoku {

namespace {

constexpr std::size_t HeaderLength = 12;
constexpr std::size_t PlayTimeLength = 4;

int GridSizeOf(int gameSize) {
    return Shapes[gameSize].BoxHeight * Shapes[gameSize].BoxWidth;
}

TFileError NotASavedGame(const std::string& fileName) {
    return TFileError("Die Datei " + fileName + " ist kein gespeichertes Spiel.");
}

// A Boolean of the file: anything but 0 or 1 means the file is not a save.
bool ReadFlag(TByteReader& in, const std::string& fileName) {
    const std::uint8_t byte = in.Byte();
    if (byte > 1) throw NotASavedGame(fileName);
    return byte == 1;
}

} // namespace

std::size_t SavedGameLength(int gameSize) {
    const auto grid = static_cast<std::size_t>(GridSizeOf(gameSize));
    return HeaderLength + grid * grid * (7 + grid) + PlayTimeLength;
}

std::string SavedGameBytes(const TSavedGame& saved) {
    const int grid = GridSizeOf(saved.GameSize);
    assert(static_cast<int>(saved.Cells.size()) == grid);
    TByteWriter out;
    out.Int32(saved.GameSize);
    out.Int32(saved.Points);
    out.Int32(saved.GameMode + 1);
    for (const auto& row : saved.Cells) {
        for (const TCell& cell : row) {
            out.Int32(cell.Value);
            out.Bool(cell.Given);
            out.Bool(cell.Entered);
            out.Bool(cell.Propagated);
            for (int k = 0; k < grid; ++k)
                out.Bool(cell.Marks[k]);
        }
    }
    out.Int32(saved.PlayTime.value_or(0));
    return out.Take();
}

void SaveGame(const TSavedGame& saved, const std::string& fileName) {
    WriteFileAtomically(fileName, SavedGameBytes(saved));
}

TSavedGame ParseSavedGame(std::string_view bytes, const std::string& fileName) {
    TByteReader in(bytes);
    const std::int32_t gameSize = in.Int32();
    const std::int32_t points = in.Int32();
    const std::int32_t levelCode = in.Int32();
    // Checked only now, so that a file too short for its header still reads as a read error.
    if (gameSize < 0 || gameSize >= ShapeCount || levelCode < 1 || levelCode > LevelCount)
        throw NotASavedGame(fileName);
    TSavedGame saved = EmptySavedGame(gameSize);
    saved.Points = points;
    saved.GameMode = static_cast<std::uint8_t>(levelCode - 1);

    const int grid = GridSizeOf(saved.GameSize);
    for (auto& row : saved.Cells) {
        for (TCell& cell : row) {
            cell.Value = in.Int32();
            // 0 is no number either: it would address candidate -1.
            if (cell.Value != -1 && (cell.Value < 1 || cell.Value > grid)) throw NotASavedGame(fileName);
            cell.Given = ReadFlag(in, fileName);
            cell.Entered = ReadFlag(in, fileName);
            cell.Propagated = ReadFlag(in, fileName);
            for (int k = 0; k < grid; ++k)
                cell.Marks[k] = ReadFlag(in, fileName);
        }
    }
    if (!in.AtEnd()) saved.PlayTime = in.Int32();
    return saved;
}

TSavedGame ReadSavedGame(const std::string& fileName) {
    // Nothing after the playing time is read, so a huge file costs no more than a real save.
    return ParseSavedGame(ReadFileBytes(fileName, SavedGameLength(ShapeCount - 1)), fileName);
}

} // namespace sudoku
