// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games on bytes: the layout, the round trip of a record, and files that must be
// refused. Swapping a record into the running game is the core's (LoadTest).
#include "files/SavedGame.h"

#include "TempDir.h"
#include "files/FileError.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sudoku {
namespace {

// A record with every kind of cell: givens, entered numbers, empty cells with marks and
// the generator's flag, so every field carries something.
TSavedGame FillRecord(int gameSize, int gameMode) {
    TSavedGame saved = EmptySavedGame(gameSize);
    saved.GameMode = static_cast<std::uint8_t>(gameMode);
    const TShape& shape = Shapes[gameSize];
    const int n = shape.BoxHeight * shape.BoxWidth;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            TCell& cell = saved.Cells[row][column];
            // Along a row the kind moves on by 3 modulo 5, so five neighbouring columns show all
            // five kinds: row 0 starts given (0), marks (3), entered (1), propagated (4), one mark
            // (2).
            const int kind = (row * 7 + column * 3) % 5;
            if (kind <= 1) {
                // A solved pattern, so the board stays consistent.
                cell.Value = (row * shape.BoxWidth + row / shape.BoxHeight + column) % n + 1;
                cell.Given = kind == 0;
                cell.Entered = kind == 1;
            } else {
                cell.Marks[(row + column) % n] = true;
                // This also writes false for kinds 2 and 4. Where (row + column) % n is already n
                // - 1, it takes back the mark just set: cell (0, 8) of a 9 x 9 board is kind 4 and
                // ends without marks.
                cell.Marks[n - 1] = kind == 3;
                cell.Propagated = kind == 4;
            }
        }
    }
    // Points and time depend on shape and mode, so records of different cases differ in more than
    // their cells.
    saved.Points = 1234 + gameSize;
    saved.PlayTime = 3600 + gameMode;
    return saved;
}

// Reads four bytes, lowest first, by starting at the highest and shifting it up. The cast to
// unsigned char keeps a byte such as 0xFF from being sign-extended over the others. The caller
// must make sure that offset + 3 lies inside the string.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<std::int32_t>(value);
}

// The inverse of Int32At. Shifting the unsigned value gives negative numbers their two's
// complement bytes: -2 becomes FE FF FF FF. It overwrites in place, so the string keeps its
// length.
void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

class SavedGameTest : public test::TempDirTest {};

TEST_F(SavedGameTest, FileLengthFollowsTheShape) {
    const struct {
        int gameSize;
        std::size_t length;
    } cases[] = {{0, 976}, {1, 1312}, {2, 1716}, {3, 2752}, {4, 4966}, {5, 5904}, {6, 10816}, {7, 20016}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameSize);
        const std::string path = PathOf("len.sav");
        SaveGame(FillRecord(c.gameSize, 1), path);
        EXPECT_EQ(ReadBytes(path).size(), c.length);
        EXPECT_EQ(SavedGameLength(c.gameSize), c.length);
    }
}

TEST_F(SavedGameTest, ThreeByThreeLayout) {
    TSavedGame game = FillRecord(1, 1);
    // 260 is 0x0104, so the points fill two different bytes and a wrong byte order would show. The
    // playing time below does the same with four.
    game.Points = 260;
    game.PlayTime = 0x01020304;
    // FillRecord made this cell a given; a fresh one drops that. Its marks then need their nine
    // entries again, because the record holds one byte for each number.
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
    // Three 32-bit numbers: shape 1, points 260, level code 2 for mode 1. The explicit length is
    // needed, as the string would otherwise end at the first zero byte.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\1\0\0\0\x04\x01\0\0\2\0\0\0", 12));
    // Cell (0, 0): value 7, entered, no marks.
    EXPECT_EQ(bytes.substr(12, 16), std::string("\7\0\0\0\0\1\0"
                                                "\0\0\0\0\0\0\0\0\0",
                                                16));
    // Cell (0, 1): empty, propagated, marks for 1 and 9.
    EXPECT_EQ(bytes.substr(28, 16), std::string("\xFF\xFF\xFF\xFF\0\0\1"
                                                "\1\0\0\0\0\0\0\0\1",
                                                16));
    // The cells end at 12 + 81 * 16 = 1308, where the playing time begins.
    EXPECT_EQ(bytes.substr(1308), std::string("\x04\x03\x02\x01", 4));
}

TEST_F(SavedGameTest, RoundTripForEveryShape) {
    for (int gameSize = 0; gameSize < ShapeCount; ++gameSize) {
        SCOPED_TRACE(gameSize);
        // The modulo keeps the mode valid while the shapes run on past the number of levels.
        const TSavedGame saved = FillRecord(gameSize, gameSize % LevelCount);
        const std::string path = PathOf("round.sav");
        SaveGame(saved, path);
        EXPECT_EQ(ReadSavedGame(path), saved);
    }
}

TEST_F(SavedGameTest, LevelCodeIsModePlusOne) {
    for (int mode = 0; mode < LevelCount; ++mode) {
        SCOPED_TRACE(mode);
        const std::string path = PathOf("level.sav");
        SaveGame(FillRecord(1, mode), path);
        // The level code is the third number of the header, at offset 8 after shape and points.
        EXPECT_EQ(Int32At(ReadBytes(path), 8), mode + 1);
        EXPECT_EQ(ReadSavedGame(path).GameMode, mode);
    }
}

TEST_F(SavedGameTest, FileWithoutPlayTimeReadsWithoutOne) {
    TSavedGame game = FillRecord(2, 2);
    const std::string path = PathOf("short.sav");
    SaveGame(game, path);
    std::string bytes = ReadBytes(path);
    // Drops exactly the playing time, the last four bytes. The reader then has to leave PlayTime
    // unset rather than zero, which is why the expected record is reset below.
    bytes.resize(bytes.size() - 4);
    WriteBytes(path, bytes);

    game.PlayTime.reset();
    EXPECT_EQ(ReadSavedGame(path), game);
    // Written again, the missing time is a zero.
    EXPECT_EQ(SavedGameBytes(game), bytes + std::string(4, '\0'));
}

TEST_F(SavedGameTest, BytesAfterThePlayTimeAreIgnored) {
    const TSavedGame game = FillRecord(0, 1);
    const std::string path = PathOf("long.sav");
    SaveGame(game, path);
    WriteBytes(path, ReadBytes(path) + "trailing bytes");
    EXPECT_EQ(ReadSavedGame(path), game);
}

// Tries every length from 0 to 1311, so cuts fall inside the header, the cells and the playing
// time itself. One to three bytes of a playing time are an error, while none at all is allowed.
TEST_F(SavedGameTest, FileCutAtAnyByteIsAReadError) {
    const std::string whole = SavedGameBytes(FillRecord(1, 3));
    const std::string path = PathOf("cut.sav");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        if (length == whole.size() - 4) continue; // a save without its playing time is complete
        SCOPED_TRACE(length);
        WriteBytes(path, whole.substr(0, length));
        try {
            ReadSavedGame(path);
            // A non-fatal failure, so the loop goes on and reports every length that was wrongly
            // accepted.
            ADD_FAILURE() << "a cut file was read";
        } catch (const TFileError& e) {
            EXPECT_STREQ(e.what(), "Stream-Lesefehler");
        }
    }
}

TEST_F(SavedGameTest, ImpossibleContentIsRefused) {
    const std::string whole = SavedGameBytes(FillRecord(1, 0));
    // Cells are stored row by row: row 1, column 1 of nine columns is index 1 * 9 + 1 = 10, so its
    // record starts at 172. Within it come the value (4 bytes), Given, Entered, Propagated and
    // then the marks, which makes cell + 7 + 8 the mark for 9.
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
    const std::string path = PathOf("bad.sav");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the intact file, so the one changed field is the only reason to
        // refuse it. The length stays right, which keeps these cases apart from the read error of
        // a cut file.
        std::string bytes = whole;
        if (c.width == 4)
            PutInt32(bytes, c.offset, c.value);
        else
            bytes[c.offset] = static_cast<char>(c.value);
        WriteBytes(path, bytes);
        try {
            ReadSavedGame(path);
            ADD_FAILURE() << "read";
        } catch (const TFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Die Datei " + path + " ist kein gespeichertes Spiel.");
        }
    }
}

TEST_F(SavedGameTest, MissingFileReportsTheOpenError) {
    const std::string path = PathOf("nichts.sav");
    try {
        ReadSavedGame(path);
        ADD_FAILURE() << "loaded";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datei " + path +
                      " kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden");
    }
}

TEST_F(SavedGameTest, SaveIntoMissingFolderReportsTheCreateError) {
    // PathOf only joins names and the folder "fehlt" is never made, so creating the file has to
    // fail.
    const std::string path = PathOf("fehlt/game.sav");
    try {
        SaveGame(FillRecord(1, 0), path);
        ADD_FAILURE() << "saved";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei \"" + path +
                                             "\" kann nicht erstellt werden. Das System kann den angegebenen "
                                             "Pfad nicht finden");
    }
}

TEST_F(SavedGameTest, SaveReplacesAnOlderFileWholly) {
    const std::string path = PathOf("Default.sav");
    // The first file has 20016 bytes and the second 976, so anything left of the older one would
    // show in the comparison. The list of entries then shows that no helper file stays behind.
    SaveGame(FillRecord(7, 0), path);
    SaveGame(FillRecord(0, 0), path);
    EXPECT_EQ(ReadBytes(path), SavedGameBytes(FillRecord(0, 0)));
    EXPECT_EQ(Entries(), std::vector<std::string>{"Default.sav"});
}

} // namespace
} // namespace sudoku
