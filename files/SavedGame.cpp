// Reading and writing saved games.
#include "SavedGame.h"

#include "ByteStream.h"
#include "FileError.h"
#include "FileIo.h"

#include <cassert>
#include <utility>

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

std::string SavedGameBytes(const TGame& game) {
    assert(static_cast<int>(game.Cells.size()) == game.GridSize);
    TByteWriter out;
    out.Int32(game.GameSize);
    out.Int32(game.Points);
    out.Int32(game.GameMode + 1);
    for (const auto& row : game.Cells) {
        for (const TCell& cell : row) {
            out.Int32(cell.Value);
            out.Bool(cell.Given);
            out.Bool(cell.Entered);
            out.Bool(cell.Propagated);
            for (int k = 0; k < game.GridSize; ++k)
                out.Bool(cell.Marks[k]);
        }
    }
    out.Int32(game.PlayTime);
    return out.Take();
}

void SaveGame(const TGame& game, const std::string& fileName) {
    WriteFileAtomically(fileName, SavedGameBytes(game));
}

TSavedGame ParseSavedGame(std::string_view bytes, const std::string& fileName) {
    TByteReader in(bytes);
    TSavedGame saved;
    saved.GameSize = in.Int32();
    saved.Points = in.Int32();
    const std::int32_t levelCode = in.Int32();
    // Checked only now, so that a file too short for its header still reads as a read error.
    if (saved.GameSize < 0 || saved.GameSize >= ShapeCount || levelCode < 1 || levelCode > LevelCount)
        throw NotASavedGame(fileName);
    saved.GameMode = static_cast<std::uint8_t>(levelCode - 1);

    const int grid = GridSizeOf(saved.GameSize);
    TCell empty;
    empty.Candidates.Resize(grid, true);
    empty.Marks.Resize(grid, false);
    saved.Cells.assign(grid, std::vector<TCell>(grid, empty));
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

void ApplySavedGame(TGame& game, TSavedGame saved) {
    IGameHost& host = game.Host();
    // No tick may see a board that is half replaced.
    game.StopClock();
    game.Points = saved.Points;
    game.GameMode = saved.GameMode;
    game.ApplyShape(saved.GameSize);
    game.ResetBoard();
    host.SetProgressMax(game.GridSize * game.GridSize);
    for (int row = 0; row < game.GridSize; ++row) {
        for (int column = 0; column < game.GridSize; ++column) {
            TCell& cell = game.Cells[row][column];
            TCell& stored = saved.Cells[row][column];
            cell.Value = stored.Value;
            cell.Given = stored.Given;
            cell.Entered = stored.Entered;
            cell.Propagated = stored.Propagated;
            cell.Marks = stored.Marks;
        }
    }
    if (saved.PlayTime) game.PlayTime = *saved.PlayTime;

    host.GameLoaded();
    host.SetBoardEnabled(true);
    game.UpdateCandidates();
    host.SetProgress(game.CountFilled());
    game.SelectCell(1, 1);
    host.SetStatusText(TStatusPanel::Points, TGame::PointsText(game.Points));
    // One tick at once refreshes the status bar; like every tick it adds a second.
    game.Timer1Timer();
    game.StartClock();
}

void LoadGame(TGame& game, const std::string& fileName) {
    ApplySavedGame(game, ReadSavedGame(fileName));
}

} // namespace sudoku
