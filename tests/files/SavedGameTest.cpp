// Saved games: the byte layout, the round trip, and loads that must change nothing.
#include "SavedGame.h"

#include "FakeHost.h"
#include "FileError.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace sudoku {
namespace {

using test::FakeHost;

// A board with every kind of cell: givens, entered numbers, empty cells with marks and
// the generator's flag, so every field of a record carries something.
void FillGame(TGame& game, int gameSize, int gameMode) {
    game.ApplyShape(gameSize);
    game.GameMode = static_cast<std::uint8_t>(gameMode);
    game.ResetBoard();
    const int n = game.GridSize;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            TCell& cell = game.Cells[row][column];
            const int kind = (row * 7 + column * 3) % 5;
            if (kind <= 1) {
                // A solved pattern, so the board stays consistent.
                cell.Value = (row * game.BoxWidth + row / game.BoxHeight + column) % n + 1;
                cell.Given = kind == 0;
                cell.Entered = kind == 1;
            } else {
                cell.Marks[(row + column) % n] = true;
                cell.Marks[n - 1] = kind == 3;
                cell.Propagated = kind == 4;
            }
        }
    }
    game.Points = 1234 + gameSize;
    game.PlayTime = 3600 + gameMode;
    game.UpdateCandidates();
}

// Everything a load may replace.
auto StateOf(const TGame& game) {
    return std::make_tuple(game.Cells, game.GameSize, game.BoxHeight, game.BoxWidth, game.GridSize,
                           game.GameMode, game.Points, game.PlayTime, game.Selected, game.Finished);
}

std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<std::int32_t>(value);
}

void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

class SavedGameTest : public test::TempDirTest {
protected:
    FakeHost host;
    TGame game{host};
};

TEST_F(SavedGameTest, FileLengthFollowsTheShape) {
    const struct {
        int gameSize;
        std::size_t length;
    } cases[] = {{0, 976}, {1, 1312}, {2, 1716}, {3, 2752}, {4, 4966}, {5, 5904}, {6, 10816}, {7, 20016}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameSize);
        FillGame(game, c.gameSize, 1);
        const std::string path = PathOf("len.sav");
        SaveGame(game, path);
        EXPECT_EQ(ReadBytes(path).size(), c.length);
        EXPECT_EQ(SavedGameLength(c.gameSize), c.length);
    }
}

TEST_F(SavedGameTest, ThreeByThreeLayout) {
    FillGame(game, 1, 1);
    game.Points = 260;
    game.PlayTime = 0x01020304;
    game.Cells[0][0] = TCell{};
    game.Cells[0][0].Value = 7;
    game.Cells[0][0].Marks.Resize(9, false);
    game.Cells[0][0].Entered = true;
    game.Cells[0][1].Value = -1;
    game.Cells[0][1].Given = false;
    game.Cells[0][1].Entered = false;
    game.Cells[0][1].Propagated = true;
    game.Cells[0][1].Marks.Fill(false);
    game.Cells[0][1].Marks[0] = true;
    game.Cells[0][1].Marks[8] = true;
    const std::string path = PathOf("game.sav");
    SaveGame(game, path);
    const std::string bytes = ReadBytes(path);

    ASSERT_EQ(bytes.size(), 1312u);
    EXPECT_EQ(bytes.substr(0, 12), std::string("\1\0\0\0\x04\x01\0\0\2\0\0\0", 12));
    // Cell (0, 0): value 7, entered, no marks.
    EXPECT_EQ(bytes.substr(12, 16), std::string("\7\0\0\0\0\1\0"
                                                "\0\0\0\0\0\0\0\0\0",
                                                16));
    // Cell (0, 1): empty, propagated, marks for 1 and 9.
    EXPECT_EQ(bytes.substr(28, 16), std::string("\xFF\xFF\xFF\xFF\0\0\1"
                                                "\1\0\0\0\0\0\0\0\1",
                                                16));
    EXPECT_EQ(bytes.substr(1308), std::string("\x04\x03\x02\x01", 4));
}

TEST_F(SavedGameTest, RoundTripForEveryShape) {
    for (int gameSize = 0; gameSize < ShapeCount; ++gameSize) {
        SCOPED_TRACE(gameSize);
        FakeHost savedHost;
        TGame saved(savedHost);
        FillGame(saved, gameSize, gameSize % LevelCount);
        const std::string path = PathOf("round.sav");
        SaveGame(saved, path);

        // The loading game starts from another shape and a finished-looking state.
        FillGame(game, (gameSize + 3) % ShapeCount, 0);
        game.Cells[0][0].Grouped = true;
        game.MessageTicks = 0;
        host.Calls.clear();
        LoadGame(game, path);

        EXPECT_EQ(game.GameSize, gameSize);
        EXPECT_EQ(game.GameMode, gameSize % LevelCount);
        EXPECT_EQ(game.Points, saved.Points);
        // The tick that completes every load adds one second.
        EXPECT_EQ(game.PlayTime, saved.PlayTime + 1);
        EXPECT_EQ(game.BoxHeight, saved.BoxHeight);
        EXPECT_EQ(game.GridSize, saved.GridSize);
        // Candidates are recomputed and the group starts empty, so the whole cells match.
        EXPECT_EQ(game.Cells, saved.Cells);
        EXPECT_EQ(game.Finished, saved.Finished);
        EXPECT_EQ(game.Selected, (TPoint{1, 1}));
        EXPECT_EQ(host.CopyAvailable, game.Cells[1][1].Value == -1);
        EXPECT_EQ(host.ProgressMax, saved.GridSize * saved.GridSize);
        EXPECT_EQ(host.Progress, saved.CountFilled());
        const std::string points = "status1:" + std::to_string(saved.Points) + " Punkte";
        EXPECT_EQ(host.Calls,
                  (std::vector<std::string>{"clockStop", "gameLoaded", "boardEnabled", points, points,
                                            "status2:" + TGame::TimeText(saved.PlayTime + 1), "clockStart"}));
        EXPECT_TRUE(game.ClockRunning);
    }
}

TEST_F(SavedGameTest, FullBoardLoadsAsFinished) {
    FillGame(game, 0, 0);
    for (int row = 0; row < game.GridSize; ++row)
        for (int column = 0; column < game.GridSize; ++column)
            game.Cells[row][column].Value = (row * game.BoxWidth + row / game.BoxHeight + column) % 8 + 1;
    const std::string path = PathOf("full.sav");
    SaveGame(game, path);

    FakeHost otherHost;
    TGame other(otherHost);
    FillGame(other, 1, 0);
    LoadGame(other, path);
    EXPECT_TRUE(other.Finished);
    EXPECT_EQ(otherHost.Progress, 64);
}

TEST_F(SavedGameTest, LevelCodeIsModePlusOne) {
    for (int mode = 0; mode < LevelCount; ++mode) {
        SCOPED_TRACE(mode);
        FillGame(game, 1, mode);
        const std::string path = PathOf("level.sav");
        SaveGame(game, path);
        EXPECT_EQ(Int32At(ReadBytes(path), 8), mode + 1);

        game.GameMode = static_cast<std::uint8_t>((mode + 1) % LevelCount);
        LoadGame(game, path);
        EXPECT_EQ(game.GameMode, mode);
    }
}

TEST_F(SavedGameTest, FileWithoutPlayTimeKeepsTheRunningTime) {
    FillGame(game, 2, 2);
    const std::string path = PathOf("short.sav");
    SaveGame(game, path);
    std::string bytes = ReadBytes(path);
    bytes.resize(bytes.size() - 4);
    WriteBytes(path, bytes);

    FakeHost otherHost;
    TGame other(otherHost);
    FillGame(other, 1, 0);
    other.PlayTime = 777;
    LoadGame(other, path);
    EXPECT_EQ(other.PlayTime, 778);
    EXPECT_EQ(other.GameSize, 2);
    EXPECT_EQ(other.Cells, game.Cells);
}

TEST_F(SavedGameTest, BytesAfterThePlayTimeAreIgnored) {
    FillGame(game, 0, 1);
    const std::string path = PathOf("long.sav");
    SaveGame(game, path);
    WriteBytes(path, ReadBytes(path) + "trailing bytes");

    FakeHost otherHost;
    TGame other(otherHost);
    LoadGame(other, path);
    EXPECT_EQ(other.PlayTime, game.PlayTime + 1);
    EXPECT_EQ(other.Cells, game.Cells);
}

TEST_F(SavedGameTest, FileCutAtAnyByteChangesNothing) {
    FakeHost savedHost;
    TGame saved(savedHost);
    FillGame(saved, 1, 3);
    const std::string whole = SavedGameBytes(saved);

    FillGame(game, 0, 1);
    game.StartClock();
    const auto before = StateOf(game);
    const std::string path = PathOf("cut.sav");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        if (length == whole.size() - 4) continue; // a save without its playing time is complete
        SCOPED_TRACE(length);
        WriteBytes(path, whole.substr(0, length));
        host.Calls.clear();
        host.BoardInvalidations = 0;
        try {
            LoadGame(game, path);
            ADD_FAILURE() << "a cut file loaded";
        } catch (const TFileError& e) {
            EXPECT_STREQ(e.what(), "Stream-Lesefehler");
        }
        ASSERT_EQ(StateOf(game), before);
        EXPECT_TRUE(game.ClockRunning);
        EXPECT_TRUE(host.Calls.empty());
        EXPECT_EQ(host.BoardInvalidations, 0);
    }
}

TEST_F(SavedGameTest, ImpossibleContentIsRefused) {
    FakeHost savedHost;
    TGame saved(savedHost);
    FillGame(saved, 1, 0);
    const std::string whole = SavedGameBytes(saved);
    constexpr std::size_t cell = 12 + 16 * 10; // the record of row 1, column 1

    const struct {
        const char* what;
        std::size_t offset;
        int width;
        std::int32_t value;
    } cases[] = {
        {"shape -1", 0, 4, -1},           {"shape 8", 0, 4, 8},           {"level code 0", 8, 4, 0},
        {"level code 5", 8, 4, 5},        {"value 0", cell, 4, 0},        {"value -2", cell, 4, -2},
        {"value 10", cell, 4, 10},        {"Given 2", cell + 4, 1, 2},    {"Entered 255", cell + 5, 1, 255},
        {"Propagated 2", cell + 6, 1, 2}, {"mark 2", cell + 7 + 8, 1, 2},
    };
    FillGame(game, 3, 2);
    const auto before = StateOf(game);
    const std::string path = PathOf("bad.sav");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = whole;
        if (c.width == 4)
            PutInt32(bytes, c.offset, c.value);
        else
            bytes[c.offset] = static_cast<char>(c.value);
        WriteBytes(path, bytes);
        host.Calls.clear();
        try {
            LoadGame(game, path);
            ADD_FAILURE() << "loaded";
        } catch (const TFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Die Datei " + path + " ist kein gespeichertes Spiel.");
        }
        EXPECT_EQ(StateOf(game), before);
        EXPECT_TRUE(host.Calls.empty());
    }
}

TEST_F(SavedGameTest, MissingFileReportsTheOpenError) {
    FillGame(game, 1, 0);
    const auto before = StateOf(game);
    const std::string path = PathOf("nichts.sav");
    try {
        LoadGame(game, path);
        ADD_FAILURE() << "loaded";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datei " + path +
                      " kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden");
    }
    EXPECT_EQ(StateOf(game), before);
}

TEST_F(SavedGameTest, SaveIntoMissingFolderReportsTheCreateError) {
    FillGame(game, 1, 0);
    const std::string path = PathOf("fehlt/game.sav");
    try {
        SaveGame(game, path);
        ADD_FAILURE() << "saved";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei \"" + path +
                                             "\" kann nicht erstellt werden. Das System kann den angegebenen "
                                             "Pfad nicht finden");
    }
}

TEST_F(SavedGameTest, SaveReplacesAnOlderFileWholly) {
    FillGame(game, 7, 0);
    const std::string path = PathOf("Default.sav");
    SaveGame(game, path);
    FillGame(game, 0, 0);
    SaveGame(game, path);
    EXPECT_EQ(ReadBytes(path), SavedGameBytes(game));
    EXPECT_EQ(Entries(), std::vector<std::string>{"Default.sav"});
}

} // namespace
} // namespace sudoku
