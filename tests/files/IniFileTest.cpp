// SPDX-License-Identifier: GPL-3.0-or-later
// The INI reader and writer: number syntax, lookup rules, and writes that leave every
// other line of the file as it was.
#include "files/IniFile.h"

#include "TempDir.h"
#include "files/FileError.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace sudoku {
namespace {

TEST(IniFileTest, ParseInteger) {
    const struct {
        const char* text;
        // No value means the text is refused. Hex digits may fill all 32 bits, and the top bit
        // becomes the sign, so $FFFFFFFF is -1 and 0x80000000 the smallest value; decimal
        // 2147483648 is one too many and refused, as is 0x100000000 with its 33 bits.
        std::optional<std::int32_t> value;
    } cases[] = {
        {"7", 7},
        {"0x7", 7},
        {"0X1f", 31},
        {"$10", 16},
        {"$FFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        {"-5", -5},
        {"+5", 5},
        {"-0x10", -16},
        {"007", 7},
        {" 12 ", 12},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"0x100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"abc", std::nullopt},
        {"7a", std::nullopt},
        {"1.5", std::nullopt},
        {"1 2", std::nullopt},
        {"0xG", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TIniFile::ParseInteger(c.text), c.value);
    }
}

TEST(IniFileTest, Lookup) {
    // Mixes both kinds of line end and puts a key before the first section. The defaults used
    // below, -1 and 42, do not occur in the text, so a result shows whether it was found or fell
    // back.
    const TIniFile ini = TIniFile::FromText("Top=99\n"
                                            "[Other]\n"
                                            "Left=5\n"
                                            "[ sudoku ]\r\n"
                                            "  gamesize =  3 \r\n"
                                            "GameSize=4\r\n"
                                            "Name=\"quoted\"\r\n"
                                            "Bad=zwei\r\n"
                                            "Flag=2\r\n"
                                            "Zero=0\r\n"
                                            "[Sudoku]\n"
                                            "Width=1\n");
    EXPECT_EQ(ini.ReadInteger("Sudoku", "GameSize", -1), 3); // first key, any case, blanks trimmed
    // The section name matches in any case, and the quotes around the value are taken off.
    EXPECT_EQ(ini.ReadString("SUDOKU", "Name", ""), "quoted");
    // The key exists but "zwei" is no number, so the default is returned just as for a missing
    // key.
    EXPECT_EQ(ini.ReadInteger("Sudoku", "Bad", 42), 42);
    EXPECT_EQ(ini.ReadInteger("Sudoku", "Left", 42), 42);  // only in another section
    EXPECT_EQ(ini.ReadInteger("Sudoku", "Top", 42), 42);   // before any section
    EXPECT_EQ(ini.ReadInteger("Sudoku", "Width", 42), 42); // only in a second "Sudoku" section
    EXPECT_EQ(ini.ReadInteger("Missing", "GameSize", 42), 42);
    // Every number other than 0 counts as true.
    EXPECT_TRUE(ini.ReadBool("Sudoku", "Flag", false));
    EXPECT_FALSE(ini.ReadBool("Sudoku", "Zero", true));
    // Asked with both defaults, because a fixed answer for unreadable text would pass one of the
    // two checks.
    EXPECT_TRUE(ini.ReadBool("Sudoku", "Bad", true));
    EXPECT_FALSE(ini.ReadBool("Sudoku", "Bad", false));
}

TEST(IniFileTest, WritesTouchOnlyTheirOwnLine) {
    const struct {
        const char* what;
        const char* before;
        const char* key;
        // The whole text after the write. A replaced line gets the caller's spelling of the key
        // and loses its blanks around "=", while the section line keeps its own spelling. A new
        // key goes below the last key and above the blank lines that end the section. A last line
        // without a line end gets one first.
        const char* after;
    } cases[] = {
        {"replaced in place", "; Einstellungen\n[Sudoku]\nA=1\nGameSize=3\nB=2\n[Next]\nGameSize=9\n",
         "GameSize", "; Einstellungen\n[Sudoku]\nA=1\nGameSize=7\nB=2\n[Next]\nGameSize=9\n"},
        {"key spelled in another case", "[sudoku]\ngamesize = 3\n", "GameSize", "[sudoku]\nGameSize=7\n"},
        {"appended to the section", "[Sudoku]\nA=1\n\n[Next]\nX=1\n", "GameSize",
         "[Sudoku]\nA=1\nGameSize=7\n\n[Next]\nX=1\n"},
        {"section without keys", "[Sudoku]\n[Next]\n", "GameSize", "[Sudoku]\nGameSize=7\n[Next]\n"},
        {"last line without newline", "[Sudoku]\nA=1", "GameSize", "[Sudoku]\nA=1\nGameSize=7\n"},
        {"section added at the end", "[Other]\nA=1", "GameSize", "[Other]\nA=1\n[Sudoku]\nGameSize=7\n"},
        {"empty file", "", "GameSize", "[Sudoku]\nGameSize=7\n"},
        {"Windows line ends kept", "[Sudoku]\r\nA=1\r\n[Next]\r\n", "GameSize",
         "[Sudoku]\r\nA=1\r\nGameSize=7\r\n[Next]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TIniFile ini = TIniFile::FromText(c.before);
        ini.WriteInteger("Sudoku", c.key, 7);
        EXPECT_EQ(ini.Text(), c.after);
        // The new value must be found at once in the changed object, without parsing the text
        // again.
        EXPECT_EQ(ini.ReadInteger("Sudoku", c.key, -1), 7);
    }
}

// The settings read and write all their keys in one pass; that must be the same as one
// key at a time, whose rules the tests above pin down.
TEST(IniFileTest, SeveralKeysAtOnceAsOneAtATime) {
    // Awkward inputs on purpose: no section or two of the same name, a key given twice in
    // different case, blank lines at the end, quoted values, and lines with no "=" or no key.
    const char* const texts[] = {
        "",
        "[Other]\nA=1",
        "[Sudoku]",
        "[Sudoku]\r\nb=1\r\n\r\n[Next]\r\nA=9\r\n",
        "[sudoku]\n a = 1\nA=2\n\n  \n[Sudoku]\nB=3\n",
        "x\n[ Sudoku ]\nB=\"zwei\"\nA=1",
        "[Sudoku]\n\t\n",
        "; A=1\n[Sudoku]\nkein Schlüssel\n=\nC=3 ; Rest\n",
    };
    const std::string_view keys[] = {"A", "B", "C", "Long_Name"};
    // Includes an empty value and a key that is in none of the texts, so both replacing and
    // appending take place.
    const TIniFile::TEntry entries[] = {{"A", "1"}, {"B", "22"}, {"C", ""}, {"Long_Name", "-4"}};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const TIniFile ini = TIniFile::FromText(text);
        // One slot for each key, in the same order. A key that is absent has no value, which
        // differs from one that is there with empty text.
        std::optional<std::string_view> values[std::size(keys)];
        ini.ReadValues("Sudoku", keys, values);
        for (std::size_t k = 0; k < std::size(keys); ++k)
            EXPECT_EQ(values[k], ini.ReadValue("Sudoku", keys[k])) << keys[k];

        // Both ways start from their own copy of the same parsed text, so neither sees the writes
        // of the other.
        TIniFile atOnce = ini;
        atOnce.WriteStrings("Sudoku", entries);
        TIniFile inTurn = ini;
        // New keys are appended in the order of the entries, so the comparison covers the order of
        // the lines as well as their values.
        for (const TIniFile::TEntry& entry : entries)
            inTurn.WriteString("Sudoku", entry.Key, entry.Value);
        EXPECT_EQ(atOnce.Text(), inTurn.Text());
    }
}

TEST(IniFileTest, BooleansAreWrittenAsOneAndZero) {
    TIniFile ini = TIniFile::FromText("[Sudoku]\nValueActive=2\n");
    // Reads 2 as true and writes it back as 1: a round trip keeps the meaning but not the original
    // number. The second key is new and is appended as 0.
    ini.WriteBool("Sudoku", "ValueActive", ini.ReadBool("Sudoku", "ValueActive", false));
    ini.WriteBool("Sudoku", "Panik", false);
    EXPECT_EQ(ini.Text(), "[Sudoku]\nValueActive=1\nPanik=0\n");
}

// For the tests that need real files. It has its own name because GoogleTest does not allow TEST
// and TEST_F to share one suite name.
class IniFileDiskTest : public test::TempDirTest {};

TEST_F(IniFileDiskTest, MissingFileReadsEmptyAndIsCreatedByTheFirstWrite) {
    const std::string path = PathOf("Sudoku.ini");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Sudoku", "GameSize", 1), 1);
    ini.WriteInteger("Sudoku", "GameSize", 5);
    // The file is checked after this call, which brings the changed text to disk.
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[Sudoku]\nGameSize=5\n");
    // A fresh object has to take the value from the file and cannot answer from the memory of the
    // first.
    EXPECT_EQ(TIniFile(path).ReadInteger("Sudoku", "GameSize", 1), 5);
}

TEST_F(IniFileDiskTest, UnwritableFileReportsTheIniError) {
    // A folder in the file's place: it can be neither read nor replaced.
    const std::string path = PathOf("Sudoku.ini");
    std::filesystem::create_directory(path);
    TIniFile ini(path);
    // Stands outside the try block: changing the value must work even here, and the error is due
    // when the file is updated.
    ini.WriteInteger("Sudoku", "GameSize", 5);
    try {
        ini.UpdateFile();
        ADD_FAILURE() << "written";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()), "In " + path + " kann nicht geschrieben werden. Zugriff verweigert");
    }
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// A file that is there but cannot be read: its values read as missing, and it says why.
// As root no mode keeps a file from being read, but the memory file of /proc refuses
// every read at its start.
TEST_F(IniFileDiskTest, UnreadableFileSaysWhy) {
    const std::string path = PathOf("Sudoku.ini");
    struct TCase {
        const char* name;
        // Root may read a file whatever its mode, so a case that relies on the mode proves nothing
        // there and is skipped, while the other still runs.
        bool needsNonRoot;
        std::string message;
    };
    const TCase cases[] = {
        {"mode 000", true, "Datei " + path + " kann nicht geöffnet werden. Zugriff verweigert"},
        {"read error", false, "Stream-Lesefehler"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the round before left. On a link this takes away the link alone, and on a
        // path with nothing there it does no harm.
        std::filesystem::remove(path);
        if (c.needsNonRoot) {
            if (::geteuid() == 0) continue;
            // The temporary stream closes at the end of the statement, so the text is on file
            // before the mode is taken away. It holds 5 so that the default 1 below shows the
            // value was not read.
            std::ofstream(path) << "[Sudoku]\nGameSize=5\n";
            std::filesystem::permissions(path, std::filesystem::perms::none);
        } else {
            // This file can be opened and fails at the first read, so the expected message is the
            // one for reading.
            std::filesystem::create_symlink("/proc/self/mem", path);
        }
        // Construction must not throw; the failure is kept in the object and asked for afterwards.
        const TIniFile ini(path);
        EXPECT_TRUE(ini.Unreadable());
        EXPECT_EQ(ini.ReadErrorMessage(), c.message);
        EXPECT_EQ(ini.ReadInteger("Sudoku", "GameSize", 1), 1);
    }
    // The last case left a link to the memory file here; writing without removing it would follow
    // the link instead of creating a new file.
    std::filesystem::remove(path);
    std::ofstream(path) << "[Sudoku]\nGameSize=5\n";
    EXPECT_FALSE(TIniFile(path).Unreadable());
    EXPECT_EQ(TIniFile(path).ReadErrorMessage(), "");
    // A missing file is not unreadable: it just has no values yet.
    EXPECT_FALSE(TIniFile(PathOf("fehlt.ini")).Unreadable());
}

} // namespace
} // namespace sudoku
