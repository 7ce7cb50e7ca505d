// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, end to end: copied into a fresh folder, started on a virtual X
// display, played with synthetic keys, closed the way a player closes it, and judged by
// the files it leaves behind, byte for byte.
#include "GameE2E.h"

#include "files/HighscoreFile.h"
#include "files/SavedGame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>

namespace sudoku::e2e {
namespace {

TEST_F(GameE2E, FirstRunThenContinueWhereItStopped) {
    ASSERT_TRUE(Start());
    // "Beenden" through the menu: Alt+S opens "Spiel", Up wraps to its last item.
    Keys({"alt+s", "Up", "Return"});
    ASSERT_TRUE(Ended());

    const std::string first = ReadFile(folder / "Default.sav");
    ASSERT_EQ(first.size(), 1312u);
    EXPECT_EQ(first.substr(0, 12), std::string("\x01\0\0\0\0\0\0\0\x01\0\0\0", 12));
    EXPECT_EQ(ReadFile(folder / "Score.lst"), "");
    const std::string ini = ReadFile(folder / "Sudoku.ini");
    EXPECT_EQ(ini.substr(0, ini.find("Left=")),
              "[Sudoku]\nGameSize=1\nGameMode=0\nShowPossibilities=0\nPanik=0\n"
              "ValueActive=0\n");
    EXPECT_NE(ini.find("Left_I=20\nTop_I=20\nWindowState=0\n"), std::string::npos) << ini;

    // The next start continues that game: the same board comes back, a little older.
    ASSERT_TRUE(Start());
    Keys({"alt+s", "Up", "Return"});
    ASSERT_TRUE(Ended());
    const std::string second = ReadFile(folder / "Default.sav");
    ASSERT_EQ(second.size(), 1312u);
    EXPECT_EQ(second.substr(0, 1308), first.substr(0, 1308));
    // The clock went on from where it stood, one second more for the load itself.
    EXPECT_GT(TimeOf(second), TimeOf(first));
}

TEST_F(GameE2E, SolvingTheLastCellEntersTheHighscore) {
    const int missing = SaveAlmostSolvedGame();
    WriteIni("[Sudoku]\nPanik=1\n");

    ASSERT_TRUE(Start());
    CtrlKey(std::to_string(missing));
    ASSERT_TRUE(WaitForWindow("^Eingabe$"));
    // Captions exactly as the game sets them, with nothing appended by the window system.
    EXPECT_EQ(ShownCaption("^Eingabe"), "Eingabe\n");
    ASSERT_TRUE(TypeName("Jürgen"));
    Keys({"Return"});
    ASSERT_TRUE(WaitForWindow("^Highscore$"));
    EXPECT_EQ(ShownCaption("^Highscore"), "Highscore\n");
    Keys({"Return"});
    // Back in the main window, the panic key closes by the normal path.
    ASSERT_TRUE(WaitForWindow("^Sudoku$"));
    EXPECT_EQ(ShownCaption("^Sudoku"), "Sudoku\n");
    Keys({"Return"});
    ASSERT_TRUE(Ended());

    EXPECT_FALSE(fs::exists(folder / "Default.sav"));
    const std::string scores = ReadFile(folder / "Score.lst");
    ASSERT_EQ(scores.size(), 4u + 4u + 8u + 4u + 6u);
    EXPECT_EQ(scores.substr(0, 8), std::string("\0\0\0\0\x78\0\0\0", 8)); // shape 0, 100 + 20 points
    EXPECT_EQ(scores.substr(16), std::string("\x06\0\0\0J\xFCrgen", 10));
    THighscoreLists lists;
    ReadHighscores((folder / "Score.lst").string(), lists);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[0][0].Name, "Jürgen");
    EXPECT_EQ(lists[0][0].Points, 120);
}

// A termination signal or the end of the session closes the game as "Beenden" does.
class GameSignalE2E : public GameE2E, public testing::WithParamInterface<int> {};

TEST_P(GameSignalE2E, IdleGameIsSavedAndClosed) {
    ASSERT_TRUE(Start());
    ASSERT_FALSE(fs::exists(folder / "Default.sav"));
    Signal(GetParam());
    ASSERT_TRUE(Ended());
    EXPECT_EQ(ReadFile(folder / "Default.sav").size(), 1312u);
    EXPECT_EQ(ReadFile(folder / "Score.lst"), "");
    EXPECT_EQ(ReadFile(folder / "Sudoku.ini").substr(0, 20), "[Sudoku]\nGameSize=1\n");
}

// The winner's highscore survives a signal that comes while the name entry is open: with
// the name typed so far, or with the login name when the field is still empty.
TEST_P(GameSignalE2E, OpenNameEntryKeepsTheHighscore) {
    const int missing = SaveAlmostSolvedGame();
    ASSERT_TRUE(Start());
    CtrlKey(std::to_string(missing));
    ASSERT_TRUE(WaitForWindow("^Eingabe$"));
    const bool typeName = GetParam() != SIGHUP;
    // The name must be in the field before the signal comes; a signal may overtake keys.
    if (typeName) {
        ASSERT_TRUE(TypeName("Anna"));
    }
    Signal(GetParam());
    // A second signal while closing must not interrupt the writing.
    Signal(GetParam());
    ASSERT_TRUE(Ended());

    EXPECT_FALSE(fs::exists(folder / "Default.sav"));
    EXPECT_TRUE(fs::exists(folder / "Sudoku.ini"));
    THighscoreLists lists;
    ReadHighscores((folder / "Score.lst").string(), lists);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[0][0].Points, 120);
    if (typeName) {
        EXPECT_EQ(lists[0][0].Name, "Anna");
    } else {
        EXPECT_FALSE(lists[0][0].Name.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, GameSignalE2E, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGTERM  ? "SIGTERM"
                                                : param.param == SIGINT ? "SIGINT"
                                                                        : "SIGHUP");
                         });

TEST_F(GameE2E, DamagedSaveIsKeptAsideBeforeANewGameIsSaved) {
    SaveGame(EmptySavedGame(1), (folder / "Default.sav").string());
    // Cut in the middle of the cells, as a full disk or a crash of another program leaves it.
    const std::string cut = ReadFile(folder / "Default.sav").substr(0, 600);
    std::ofstream(folder / "Default.sav", std::ios::binary | std::ios::trunc) << cut;
    std::ofstream(folder / "Default.sav.bak", std::ios::binary) << "an older backup";
    const fs::path log = root / "game.log";

    // The error box comes up while the game starts; by then the file is already aside.
    ASSERT_TRUE(Start(log));
    EXPECT_FALSE(fs::exists(folder / "Default.sav"));
    EXPECT_EQ(ReadFile(folder / "Default.sav.bak"), cut);
    // The box bears the main window's title: note which window it is, and look for the main
    // window only among the others of that title.
    const std::string box = window;
    Keys({"Return"});
    ASSERT_TRUE(WaitForWindow("^Sudoku$", {box}));
    Keys({"alt+s", "Up", "Return"});
    ASSERT_TRUE(Ended());

    EXPECT_EQ(ErrorLines(log), std::vector<std::string>{"Sudoku: Stream-Lesefehler."});
    const std::string text = ReadFile(log);
    EXPECT_NE(text.find("Die Datei wurde als \"" + (folder / "Default.sav.bak").string() +
                        "\" aufbewahrt; ein neues Spiel beginnt."),
              std::string::npos)
        << text;
    EXPECT_EQ(ReadFile(folder / "Default.sav").size(), 1312u);
    EXPECT_EQ(ReadFile(folder / "Default.sav.bak"), cut);
}

TEST_F(GameE2E, FullDiskIsReportedOncePerFileAndKeepsEveryFile) {
    // A small file system of its own that the test can fill; where none can be mounted
    // (no privilege in this container), there is nothing to fill safely.
    const std::uintmax_t program = fs::file_size(folder / "sudoku");
    const std::string size = "size=" + std::to_string(program + 256 * 1024);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
        GTEST_SKIP() << "no small tmpfs for a full disk: mount: " << std::strerror(errno);
    struct Unmount {
        fs::path path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{folder};
    fs::copy_file(SUDOKU_EXE, folder / "sudoku");

    TSavedGame saved = EmptySavedGame(1);
    saved.PlayTime = 70;
    SaveGame(saved, (folder / "Default.sav").string());
    THighscoreLists lists;
    lists[1] = {THighscore{1, 120, 39440.5, "Anna"}};
    WriteHighscores((folder / "Score.lst").string(), lists);
    WriteIni("[Sudoku]\nGameSize=1\n");
    const std::string save = ReadFile(folder / "Default.sav");
    const std::string scores = ReadFile(folder / "Score.lst");
    {
        // Everything that is left.
        std::ofstream filler(folder / "Füller", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            ;
    }
    const fs::path log = root / "game.log";

    ASSERT_TRUE(Start(log));
    const std::string mainWindow = window;
    Keys({"alt+s", "Up", "Return"});
    // One box per file that could not be written, each closed with Return. The boxes bear
    // the main window's title; each is told apart by its id and answered once.
    std::vector<std::string> boxes{mainWindow};
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (GameRunning() && std::chrono::steady_clock::now() < deadline && boxes.size() <= 4) {
        for (const std::string& id : VisibleWindows("^Sudoku$"))
            if (std::find(boxes.begin(), boxes.end(), id) == boxes.end() &&
                Xdo({"windowfocus", "--sync", id}) == 0) {
                Keys({"Return"});
                boxes.push_back(id);
            }
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(Ended());

    const std::string full = " kann nicht geschrieben werden. Auf dem Datenträger ist nicht genügend "
                             "Speicherplatz vorhanden.";
    // The settings are not written after the game could not be saved.
    EXPECT_EQ(ErrorLines(log), (std::vector<std::string>{
                                   "Sudoku: Datei \"" + (folder / "Score.lst").string() + "\"" + full,
                                   "Sudoku: Datei \"" + (folder / "Default.sav").string() + "\"" + full,
                               }));
    EXPECT_EQ(boxes.size() - 1, 2u);
    // Nothing good was replaced, and no temporary file stayed behind.
    EXPECT_EQ(ReadFile(folder / "Default.sav"), save);
    EXPECT_EQ(ReadFile(folder / "Score.lst"), scores);
    EXPECT_EQ(ReadFile(folder / "Sudoku.ini"), "[Sudoku]\nGameSize=1\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Default.sav", "Füller", "Score.lst", "Sudoku.ini", "sudoku"}));
}

} // namespace
} // namespace sudoku::e2e
