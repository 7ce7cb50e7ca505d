// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve settings of "Sudoku.ini": defaults, odd values, and the written file.
#include "files/Settings.h"

#include "TempDir.h"
#include "files/FileError.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

// Checks how settings come out of an ini text and go back into one, using real files in the test's
// own folder. Reading tests put a text on disk, let TSettings read it and compare the fields;
// writing tests compare the resulting file byte for byte. Both directions rest on the defaults,
// which stand in for missing or unusable values and are written out for keys the file lacks.
// ReadFrom serves tests that need only the fields, while the others keep the path to look at the
// file again.
class SettingsTest : public test::TempDirTest {
protected:
    TSettings ReadFrom(const std::string& text) {
        const std::string path = PathOf("Sudoku.ini");
        WriteBytes(path, text);
        TSettings settings;
        settings.Read(path);
        return settings;
    }
};

// The default values in the order a new file gets them, with plain "\n" line ends. A changed
// default or key order has to be changed here too.
constexpr const char* AllKeysText = "[Sudoku]\n"
                                    "GameSize=1\n"
                                    "GameMode=0\n"
                                    "ShowPossibilities=0\n"
                                    "Panik=0\n"
                                    "ValueActive=0\n"
                                    "Left=323\n"
                                    "Top=455\n"
                                    "Width=462\n"
                                    "Height=455\n"
                                    "Left_I=20\n"
                                    "Top_I=20\n"
                                    "WindowState=0\n";

TEST_F(SettingsTest, MissingFileGivesTheDefaults) {
    TSettings settings;
    // Fields are moved off their defaults first, so the test fails if Read merely leaves the
    // object alone when there is no file.
    settings.GameSize = 6;
    settings.Left = -4;
    settings.Maximized = true;
    settings.Read(PathOf("Sudoku.ini"));
    EXPECT_EQ(settings, TSettings{});
    EXPECT_EQ(settings.GameSize, 1);
    EXPECT_EQ(settings.GameMode, 0);
    EXPECT_EQ(std::tie(settings.Left, settings.Top, settings.Width, settings.Height),
              std::make_tuple(323, 455, 462, 455));
    EXPECT_EQ(std::tie(settings.Left_I, settings.Top_I), std::make_tuple(20, 20));
}

TEST_F(SettingsTest, FirstWriteCreatesAllTwelveKeysInOrder) {
    const std::string path = PathOf("Sudoku.ini");
    TSettings{}.Write(path);
    EXPECT_EQ(ReadBytes(path), AllKeysText);
}

// Each case is a file with a single key, so the remaining columns must show defaults. A number out
// of range or unreadable gives the default as well: GameSize=8 reads as 1. The switches differ:
// ValueActive is on for 2 and -1, but WindowState=2 does not maximize.
TEST_F(SettingsTest, OddValues) {
    const struct {
        const char* line;
        int gameSize;
        int gameMode;
        bool valueActive;
        bool maximized;
        int left;
    } cases[] = {
        {"GameSize=0x7", 7, 0, false, false, 323},   {"GameSize=0X5", 5, 0, false, false, 323},
        {"GameSize=$3", 3, 0, false, false, 323},    {"GameSize=abc", 1, 0, false, false, 323},
        {"GameSize=8", 1, 0, false, false, 323},     {"GameSize=-1", 1, 0, false, false, 323},
        {"GameMode=3", 1, 3, false, false, 323},     {"GameMode=4", 1, 0, false, false, 323},
        {"GameMode=258", 1, 2, false, false, 323}, // a byte: the low 8 bits count
        {"ValueActive=2", 1, 0, true, false, 323},   {"ValueActive=-1", 1, 0, true, false, 323},
        {"ValueActive=ja", 1, 0, false, false, 323}, {"WindowState=1", 1, 0, false, true, 323},
        {"WindowState=2", 1, 0, false, false, 323},  {"Left=-1200", 1, 0, false, false, -1200},
        {"Left=", 1, 0, false, false, 323},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // ReadFrom writes the file anew and starts from a fresh TSettings, so no case sees values
        // of the one before.
        const TSettings s = ReadFrom(std::string("[Sudoku]\n") + c.line + "\n");
        EXPECT_EQ(s.GameSize, c.gameSize);
        EXPECT_EQ(s.GameMode, c.gameMode);
        EXPECT_EQ(s.ValueActive, c.valueActive);
        EXPECT_EQ(s.Maximized, c.maximized);
        EXPECT_EQ(s.Left, c.left);
    }
}

TEST_F(SettingsTest, WriteKeepsEverythingElse) {
    const std::string path = PathOf("Sudoku.ini");
    // "Left" and "GameSize" also stand in foreign sections, where they must be neither read nor
    // changed. The "\r\n" line ends must carry over to the lines that Write adds.
    WriteBytes(path, "; von Hand\r\n"
                     "[Fenster]\r\n"
                     "Left=1\r\n"
                     "[Sudoku]\r\n"
                     "Unbekannt=x\r\n"
                     "ValueActive=2\r\n"
                     "Top=0x10\r\n"
                     "\r\n"
                     "[Danach]\r\n"
                     "GameSize=9\r\n");
    TSettings settings;
    settings.Read(path);
    EXPECT_TRUE(settings.ValueActive);
    EXPECT_EQ(settings.Top, 16);
    settings.GameSize = 4;
    settings.Maximized = true;
    settings.Write(path);
    // Keys already present keep their place and get the plain form of their value: 0x10 becomes
    // 16, and 2 becomes 1. The missing ones follow the section's last key in the usual order,
    // before the blank line that precedes the next section.
    EXPECT_EQ(ReadBytes(path), "; von Hand\r\n"
                               "[Fenster]\r\n"
                               "Left=1\r\n"
                               "[Sudoku]\r\n"
                               "Unbekannt=x\r\n"
                               "ValueActive=1\r\n"
                               "Top=16\r\n"
                               "GameSize=4\r\n"
                               "GameMode=0\r\n"
                               "ShowPossibilities=0\r\n"
                               "Panik=0\r\n"
                               "Left=323\r\n"
                               "Width=462\r\n"
                               "Height=455\r\n"
                               "Left_I=20\r\n"
                               "Top_I=20\r\n"
                               "WindowState=1\r\n"
                               "\r\n"
                               "[Danach]\r\n"
                               "GameSize=9\r\n");
}

TEST_F(SettingsTest, RoundTrip) {
    // All twelve values differ from the defaults, so a key lost in writing or reading falls back
    // to its default and breaks the comparison.
    const TSettings written{5, 3, true, true, true, -10, 20, 800, 600, 140, -3, true};
    const std::string path = PathOf("Sudoku.ini");
    written.Write(path);
    TSettings read;
    read.Read(path);
    EXPECT_EQ(read, written);
}

TEST_F(SettingsTest, WriteFailureNamesTheFile) {
    // Write must not create the missing folder but report the failure with the path.
    const std::string path = PathOf("fehlt/Sudoku.ini");
    try {
        TSettings{}.Write(path);
        ADD_FAILURE() << "written";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "In " + path +
                      " kann nicht geschrieben werden. Das System kann den angegebenen Pfad "
                      "nicht finden");
    }
}

} // namespace
} // namespace sudoku
