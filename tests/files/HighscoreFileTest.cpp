// SPDX-License-Identifier: GPL-3.0-or-later
// "Score.lst": record layout, list order, names in Windows-1252, damaged files.
#include "files/HighscoreFile.h"

#include "TempDir.h"
#include "files/FileError.h"

#include <gtest/gtest.h>

#include <bit>

namespace sudoku {
namespace {

// Builds the expected bytes without using the writer under test: shape, points, date and name
// length make 20 bytes, then the name follows. The length is a parameter of its own so that
// damaged records can claim one that does not match the name.
std::string Record(std::int32_t shape, std::int32_t points, double date, std::int32_t length,
                   const std::string& name) {
    std::string bytes;
    // Lowest byte first, whatever the machine's own order: 300 is 0x12C and becomes 2C 01 00 00.
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The conversion to unsigned keeps the bit pattern, so -1 is stored as four FF bytes.
    put32(static_cast<std::uint32_t>(shape));
    put32(static_cast<std::uint32_t>(points));
    // Takes the raw bits of the double; a cast would convert the value and drop the time of day.
    const auto bits = std::bit_cast<std::uint64_t>(date);
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    put32(static_cast<std::uint32_t>(length));
    return bytes + name;
}

// For intact records. The name comes separately because the entry holds UTF-8 while the file holds
// Windows-1252, and the length counts the stored bytes: 6 for "Jürgen", not 7.
std::string Record(const THighscore& entry, const std::string& storedName) {
    return Record(entry.GameSize, entry.Points, entry.Date, static_cast<std::int32_t>(storedName.size()),
                  storedName);
}

// 24.12.2007 18:30:05
constexpr double ChristmasEve = 39440.0 + (18 * 3600 + 30 * 60 + 5) / 86400.0;

class HighscoreFileTest : public test::TempDirTest {};

TEST_F(HighscoreFileTest, EmptyListsGiveAnEmptyFile) {
    const std::string path = PathOf("Score.lst");
    WriteHighscores(path, THighscoreLists{});
    // There is no header or count in the format, so no entries means no bytes, and reading that
    // back is no error.
    EXPECT_EQ(ReadBytes(path), "");
    THighscoreLists lists;
    ReadHighscores(path, lists);
    EXPECT_EQ(lists, THighscoreLists{});
}

TEST_F(HighscoreFileTest, MissingFileLeavesTheListsEmpty) {
    THighscoreLists lists;
    // Must not throw: a missing list is an ordinary state, unlike a damaged one.
    ReadHighscores(PathOf("Score.lst"), lists);
    EXPECT_EQ(lists, THighscoreLists{});
}

TEST_F(HighscoreFileTest, ListOrderIsFileOrder) {
    THighscoreLists lists;
    const THighscore first{1, 120, ChristmasEve, "Anna"};
    const THighscore second{1, 300, ChristmasEve + 1, "Bernd"};
    const THighscore small{0, 50, 40000.25, "Carla"};
    const THighscore large{7, 9000, 40001.5, "Dora"};
    // Filled in the order 1, 0, 7, while the file is expected in the order 0, 1, 7: it follows the
    // index, and within one list the order of the entries.
    lists[1] = {first, second};
    lists[0] = {small};
    lists[7] = {large};
    const std::string path = PathOf("Score.lst");
    WriteHighscores(path, lists);
    EXPECT_EQ(ReadBytes(path), Record(small, "Carla") + Record(first, "Anna") + Record(second, "Bernd") +
                                   Record(large, "Dora"));

    THighscoreLists read;
    ReadHighscores(path, read);
    EXPECT_EQ(read, lists);
}

TEST_F(HighscoreFileTest, ReaderAppendsToTheListOfEachShape) {
    const std::string path = PathOf("Score.lst");
    // Shapes 3, 1, 3: records of one shape need not lie together, and each goes by its own shape
    // number.
    WriteBytes(path, Record(3, 10, 1.0, 1, "a") + Record(1, 20, 2.0, 1, "b") + Record(3, 30, 3.0, 1, "c"));
    THighscoreLists lists;
    // This entry must still be first afterwards, since the reader adds to what is there. Callers
    // who want just the file's content have to pass empty lists.
    lists[3] = {THighscore{3, 5, 0.5, "vorher"}};
    ReadHighscores(path, lists);
    EXPECT_EQ(lists[1], (std::vector<THighscore>{{1, 20, 2.0, "b"}}));
    EXPECT_EQ(lists[3],
              (std::vector<THighscore>{{3, 5, 0.5, "vorher"}, {3, 10, 1.0, "a"}, {3, 30, 3.0, "c"}}));
}

TEST_F(HighscoreFileTest, NamesAreStoredInWindows1252) {
    const struct {
        std::string name;
        // The bytes in the file. The euro sign is 80 here, and a character without a place in the
        // code page becomes one "?", however many UTF-8 bytes it had. One literal is split because
        // the "e" after \xDF would otherwise be read as another hex digit.
        std::string stored;
    } cases[] = {
        {"", ""},
        {"Jürgen", "J\xFCrgen"},
        {"Größe äöüß ÄÖÜ", "Gr\xF6\xDF"
                           "e \xE4\xF6\xFC\xDF \xC4\xD6\xDC"},
        {"5 €", "5 \x80"},
        {"Ādam 😀", "?dam ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THighscoreLists lists;
        lists[2] = {THighscore{2, 77, ChristmasEve, c.name}};
        const std::string path = PathOf("Score.lst");
        WriteHighscores(path, lists);
        EXPECT_EQ(ReadBytes(path), Record(lists[2][0], c.stored));

        THighscoreLists read;
        ReadHighscores(path, read);
        ASSERT_EQ(read[2].size(), 1u);
        // A replaced character cannot be recovered, so "Ādam 😀" comes back as "?dam ?"; the other
        // names return unchanged.
        EXPECT_EQ(read[2][0].Name, c.stored.find('?') == std::string::npos ? c.name : c.stored);
    }
}

TEST_F(HighscoreFileTest, DamagedFileKeepsTheRecordsBeforeTheDamage) {
    // The second record has an empty name, so a length of 0 must count as valid and not as damage.
    const std::string good = Record(1, 120, ChristmasEve, 4, "Anna") + Record(5, 300, ChristmasEve, 0, "");
    const std::string readError = "Stream-Lesefehler";
    const std::string invalid = " enthält keine gültige Highscore-Liste.";
    const std::string full = Record(4, 99, ChristmasEve, 5, "Emil!");
    // What follows the good records; anything after the damage is lost with it.
    const std::string after = Record(0, 5, 1.0, 1, "z");
    std::vector<std::pair<std::string, std::string>> cases;
    // The full record has 20 + 5 = 25 bytes, so the cuts run from 1 to 24 and hit every field.
    // Lengths 0 and 25 are left out because they would be undamaged files.
    for (std::size_t cut = 1; cut < full.size(); ++cut)
        cases.emplace_back(full.substr(0, cut), readError);
    // Shape 7 is the last one with a list, so 8 and -1 lie just outside. The intact record behind
    // them is for list 0, which must stay empty: reading stops at the damage.
    cases.emplace_back(Record(8, 1, 1.0, 1, "x") + after, invalid);
    cases.emplace_back(Record(-1, 1, 1.0, 1, "x") + after, invalid);
    cases.emplace_back(Record(2, 1, 1.0, -1, "x") + after, invalid);
    // A length greater than the bytes that follow counts as a file cut short, not as an invalid
    // list, even for the largest possible value. A negative length, in contrast, is invalid.
    cases.emplace_back(Record(2, 1, 1.0, 2, "x"), readError);
    cases.emplace_back(Record(2, 1, 1.0, INT32_MAX, "x") + after, readError);

    const std::string path = PathOf("Score.lst");
    for (const auto& [tail, message] : cases) {
        SCOPED_TRACE(tail.size());
        WriteBytes(path, good + tail);
        THighscoreLists lists;
        try {
            ReadHighscores(path, lists);
            ADD_FAILURE() << "read without error";
        } catch (const TFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      message == readError ? readError : "Die Datei " + path + message);
        }
        THighscoreLists expected;
        expected[1] = {THighscore{1, 120, ChristmasEve, "Anna"}};
        expected[5] = {THighscore{5, 300, ChristmasEve, ""}};
        // The lists are compared after the exception: what was read before the damage has to be in
        // them already, so the reader cannot hold everything back until the end.
        EXPECT_EQ(lists, expected);
    }
}

TEST_F(HighscoreFileTest, UnwritableFileReportsTheCreateError) {
    // The folder "fehlt" does not exist, so creating the file fails even though empty lists have
    // no bytes to write. The reason names the path, not the file as for a missing file elsewhere.
    const std::string path = PathOf("fehlt/Score.lst");
    try {
        WriteHighscores(path, THighscoreLists{});
        ADD_FAILURE() << "written";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datei \"" + path +
                      "\" kann nicht erstellt werden. Das System kann den angegebenen Pfad nicht finden");
    }
}

} // namespace
} // namespace sudoku
