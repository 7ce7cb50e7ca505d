// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is lost when a player or the desktop does the unexpected: a second start for
// the same files, a help viewer that hangs while the game is asked to end, a signal while
// a box of the start-up is open, a settings file that cannot be read.
#include "GameE2E.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <set>

namespace sudoku::e2e {
namespace {

// The files of a folder by name, with their bytes; the program itself left out.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "sudoku") files[name] = ReadFile(entry.path());
    }
    return files;
}

// The state letter of a process ("R", "S", "T" for stopped, ...), empty when it is gone.
std::string ProcessState(pid_t pid) {
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const auto end = stat.rfind(')');
    return end == std::string::npos || end + 2 >= stat.size() ? std::string() : stat.substr(end + 2, 1);
}

bool ProcessGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Polls until check() holds or the patience runs out.
template <typename Check> bool Eventually(Check check) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!check()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class NothingLostE2E : public GameE2E {
protected:
    // Another start of the program in a folder, its error output to errors.
    pid_t StartAnother(const fs::path& programFolder, const fs::path& errors) {
        return StartProgram({(programFolder / "sudoku").string()}, programFolder, errors);
    }

    // Waits until another start has ended; true when it ended by itself with exit code 0.
    bool EndedByItself(pid_t pid) {
        int status = -1;
        if (!WaitFor(pid, Patience, &status)) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // A visible "Sudoku" window other than those given; empty when there is none yet.
    std::string NewWindow(const std::set<std::string>& known) {
        for (const std::string& id : VisibleWindows("^Sudoku$"))
            if (known.count(id) == 0) return id;
        return {};
    }

    // The windows directly on the desktop from the top down, by their ids as xdotool gives them.
    std::vector<std::string> StackingFromTop() {
        std::vector<std::string> ids;
        std::istringstream in(OutputOnDisplay({"xwininfo", "-root", "-children"}).value_or(""));
        for (std::string line; std::getline(in, line);) {
            const auto hex = line.find("0x");
            if (hex == std::string::npos || line.find("\"Sudoku\"") == std::string::npos) continue;
            ids.push_back(std::to_string(std::stoul(line.substr(hex), nullptr, 16)));
        }
        return ids;
    }
    bool Above(const std::string& upper, const std::string& lower) {
        const std::vector<std::string> ids = StackingFromTop();
        const auto u = std::find(ids.begin(), ids.end(), upper);
        const auto l = std::find(ids.begin(), ids.end(), lower);
        return u != ids.end() && l != ids.end() && u < l;
    }

    // In the game's main window (known by its id): the last cell solved, the name
    // entered, the highscore closed, then "Beenden".
    void FinishWithHighscore(const std::string& mainWindow, int missing, const std::string& name) {
        ASSERT_EQ(Xdo({"windowfocus", "--sync", mainWindow}), 0);
        CtrlKey(std::to_string(missing));
        ASSERT_TRUE(WaitForWindow("^Eingabe$"));
        ASSERT_TRUE(TypeName(name));
        Keys({"Return"});
        ASSERT_TRUE(WaitForWindow("^Highscore$"));
        Keys({"Return"});
        ASSERT_TRUE(Eventually([&] { return Xdo({"windowfocus", "--sync", mainWindow}) == 0; }));
        Keys({"alt+s", "Up", "Return"});
        ASSERT_TRUE(Ended());
    }
};

// A second start for the same files: while the first game runs, the second shows it and
// ends without writing anything. When the first game cannot answer (here: stopped), the
// second says that a game is running and starts none, and the first may end before the
// player has read that. Either way the first game's highscore is kept.
class SecondStartE2E : public NothingLostE2E, public testing::WithParamInterface<bool> {};

TEST_P(SecondStartE2E, ShowsTheFirstGameAndLosesNothing) {
    const bool firstEndsFirst = GetParam();
    const int missing = SaveAlmostSolvedGame();
    ASSERT_TRUE(Start());
    const std::string first = window;

    // A game in a folder of its own runs beside it, and its window covers the first one.
    const fs::path otherFolder = root / "andere";
    fs::create_directories(otherFolder);
    fs::copy_file(folder / "sudoku", otherFolder / "sudoku", fs::copy_options::overwrite_existing);
    const pid_t other = StartAnother(otherFolder, {});
    std::string otherWindow;
    ASSERT_TRUE(Eventually([&] { return !(otherWindow = NewWindow({first})).empty(); }));
    ASSERT_TRUE(Eventually([&] { return Above(otherWindow, first); }));

    const auto before = FilesIn(folder);
    const fs::path secondErrors = root / "zweiter.err";
    if (!firstEndsFirst) {
        const pid_t second = StartAnother(folder, secondErrors);
        EXPECT_TRUE(EndedByItself(second)) << ReadFile(secondErrors);
        EXPECT_EQ(FilesIn(folder), before);
        // The first game's window comes to the front.
        EXPECT_TRUE(Eventually([&] { return Above(first, otherWindow); }));
        ASSERT_NO_FATAL_FAILURE(FinishWithHighscore(first, missing, "Erster"));
    } else {
        ::kill(game, SIGSTOP);
        const pid_t second = StartAnother(folder, secondErrors);
        ASSERT_TRUE(Eventually([&] {
            return ReadFile(secondErrors).find("läuft bereits") != std::string::npos;
        })) << ReadFile(secondErrors);
        std::string box;
        ASSERT_TRUE(Eventually([&] { return !(box = NewWindow({first, otherWindow})).empty(); }));
        EXPECT_EQ(FilesIn(folder), before);
        ::kill(game, SIGCONT);
        // The first game ends while the message of the second is still open.
        ASSERT_NO_FATAL_FAILURE(FinishWithHighscore(first, missing, "Erster"));
        ASSERT_EQ(Xdo({"windowfocus", "--sync", box}), 0);
        Keys({"Return"});
        EXPECT_TRUE(EndedByItself(second)) << ReadFile(secondErrors);
        EXPECT_NE(ReadFile(secondErrors).find(folder.string()), std::string::npos) << ReadFile(secondErrors);
    }

    // The first game's end as it would be alone: its highscore kept, its finished game
    // gone, and nothing of the second start.
    EXPECT_FALSE(fs::exists(folder / "Default.sav"));
    THighscoreLists lists;
    ReadHighscores((folder / "Score.lst").string(), lists);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[0][0].Name, "Erster");
    EXPECT_EQ(lists[0][0].Points, 120);
    std::set<std::string> names;
    for (const auto& [name, bytes] : FilesIn(folder))
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"Score.lst", "Sudoku.ini"}));

    // The game beside it ran on untouched.
    ::kill(other, SIGTERM);
    EXPECT_TRUE(EndedByItself(other));
    EXPECT_EQ(ReadFile(otherFolder / "Default.sav").size(), 1312u);

    // The files are free again: the next start is a game of its own, a new one of the
    // finished game's shape.
    ASSERT_TRUE(Start());
    Keys({"alt+s", "Up", "Return"});
    ASSERT_TRUE(Ended());
    EXPECT_EQ(ReadFile(folder / "Default.sav").size(), SavedGameLength(0));
}

INSTANTIATE_TEST_SUITE_P(QuitOrders, SecondStartE2E, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "FirstEndsFirst" : "SecondEndsFirst");
                         });

// A help viewer that hangs keeps the game from ending for seconds at most: at the end of a
// desktop session the game is killed soon after the signal, with its unsaved game.
struct TStuckViewer {
    const char* Name;
    const char* Script; // after the line that notes the viewer's process id
};

class StuckViewerE2E : public NothingLostE2E, public testing::WithParamInterface<TStuckViewer> {};

TEST_P(StuckViewerE2E, GameEndsWithinSecondsWithItsFiles) {
    const fs::path viewer = folder / "sudoku-help";
    std::ofstream(viewer) << "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/viewer.pid\"\n" << GetParam().Script;
    fs::permissions(viewer, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(Start());
    Keys({"F1"});
    pid_t pid = 0;
    ASSERT_TRUE(Eventually([&] {
        pid = static_cast<pid_t>(std::atoi(ReadFile(folder / "viewer.pid").c_str()));
        return pid > 0;
    })) << GameReport();
    if (std::string(GetParam().Name) == "stopped") {
        ASSERT_TRUE(Eventually([&] { return ProcessState(pid) == "T"; }));
    }
    fs::remove(folder / "viewer.pid");
    fs::remove(viewer);

    const auto signalled = std::chrono::steady_clock::now();
    Signal(SIGTERM);
    ASSERT_TRUE(Ended());
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled);
    RecordProperty("close_ms", static_cast<int>(took.count()));
    std::printf("the game ended %lld ms after the signal\n", static_cast<long long>(took.count()));
    // The game gives the viewer 2.5 s at most; the rest of the margin is for a loaded machine.
    EXPECT_LT(took, 10000ms);
    EXPECT_TRUE(ProcessGone(pid)) << "the viewer outlived the game";
    EXPECT_EQ(ReadFile(folder / "Default.sav").size(), 1312u);
    EXPECT_EQ(ReadFile(folder / "Sudoku.ini").substr(0, 20), "[Sudoku]\nGameSize=1\n");
    EXPECT_TRUE(fs::exists(folder / "Score.lst"));
}

INSTANTIATE_TEST_SUITE_P(Viewers, StuckViewerE2E,
                         testing::Values(TStuckViewer{"stopped", "kill -STOP $$\nexec sleep 600\n"},
                                         TStuckViewer{"deaf", "trap '' TERM\nexec sleep 600\n"}),
                         [](const testing::TestParamInfo<TStuckViewer>& param) {
                             return std::string(param.param.Name);
                         });

// A signal while a box of the start-up is open (a damaged file) closes the box and the
// game through its normal end: every file written, the damaged one kept aside.
enum class TDamaged { AutoSave, Scores, Settings };

class StartUpBoxE2E : public NothingLostE2E, public testing::WithParamInterface<TDamaged> {};

TEST_P(StartUpBoxE2E, SignalClosesTheBoxAndTheGame) {
    std::string damaged;
    THighscoreLists good;
    good[1] = {THighscore{1, 120, 39440.5, "Anna"}};
    WriteHighscores((folder / "Score.lst").string(), good);
    const std::string goodScores = ReadFile(folder / "Score.lst");
    switch (GetParam()) {
    case TDamaged::AutoSave:
        SaveGame(EmptySavedGame(1), (folder / "Default.sav").string());
        damaged = ReadFile(folder / "Default.sav").substr(0, 600);
        std::ofstream(folder / "Default.sav", std::ios::binary | std::ios::trunc) << damaged;
        break;
    case TDamaged::Scores:
        damaged = goodScores + "\x01";
        std::ofstream(folder / "Score.lst", std::ios::binary | std::ios::trunc) << damaged;
        break;
    case TDamaged::Settings:
        // Every read of it fails, also for root.
        fs::create_symlink("/proc/self/mem", folder / "Sudoku.ini");
        break;
    }
    const fs::path log = root / "game.log";
    ASSERT_TRUE(Start(log));
    // The box is up once the game has said it on its error output too.
    ASSERT_TRUE(Eventually([&] { return !ErrorLines(log).empty(); })) << GameReport();
    Signal(SIGTERM);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(ErrorLines(log).size(), 1u) << ReadFile(log);

    EXPECT_EQ(ReadFile(folder / "Default.sav").size(), 1312u);
    EXPECT_EQ(ReadFile(folder / "Sudoku.ini").substr(0, 20), "[Sudoku]\nGameSize=1\n");
    EXPECT_EQ(ReadFile(folder / "Score.lst"), goodScores);
    switch (GetParam()) {
    case TDamaged::AutoSave:
        EXPECT_EQ(ReadFile(folder / "Default.sav.bak"), damaged);
        break;
    case TDamaged::Scores:
        EXPECT_EQ(ReadFile(folder / "Score.lst.bak"), damaged);
        break;
    case TDamaged::Settings:
        EXPECT_EQ(fs::read_symlink(folder / "Sudoku.ini.bak"), "/proc/self/mem");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, StartUpBoxE2E,
                         testing::Values(TDamaged::AutoSave, TDamaged::Scores, TDamaged::Settings),
                         [](const testing::TestParamInfo<TDamaged>& param) {
                             return std::string(param.param == TDamaged::AutoSave ? "DefaultSav"
                                                : param.param == TDamaged::Scores ? "ScoreLst"
                                                                                  : "SudokuIni");
                         });

// A settings file the game cannot read (the player's own, made unreadable by mode 000, or
// one every read of which fails): said at start, kept aside as "Sudoku.ini.bak" at exit
// and written anew, readable, in the mode the player's new files get; the next start is
// quiet.
class UnreadableSettingsE2E : public NothingLostE2E, public testing::WithParamInterface<bool> {};

TEST_P(UnreadableSettingsE2E, ReportedKeptAsideAndWrittenAnew) {
    const bool modeZero = GetParam();
    const fs::path ini = folder / "Sudoku.ini";
    const std::string original = "[Sudoku]\nGameSize=3\nPanik=1\n";
    std::vector<std::string> runAs;
    std::vector<std::string> env;
    if (modeZero) {
        std::ofstream(ini) << original;
        fs::permissions(ini, fs::perms::none);
        // Root reads any file: the game runs as a player of no privilege then.
        if (::geteuid() == 0) {
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
            ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
            runAs = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
            // A temporary folder the player may write, for the socket of a game without a
            // runtime folder.
            const fs::path temporary = root / "tmp";
            fs::create_directory(temporary);
            ASSERT_EQ(::chown(temporary.c_str(), 65534, 65534), 0);
            env.push_back("TMPDIR=" + temporary.string());
        }
    } else {
        fs::create_symlink("/proc/self/mem", ini);
    }
    const fs::path log = root / "game.log";
    std::vector<std::string> command = runAs;
    command.push_back((folder / "sudoku").string());
    gameErrors = log;
    game = StartProgram(command, folder, log, env);
    ASSERT_TRUE(WaitForWindow("^Sudoku$"));
    const std::string box = window;
    ASSERT_TRUE(Eventually([&] { return !ErrorLines(log).empty(); })) << GameReport();
    const std::string text = ReadFile(log);
    // The file itself is named, not just as the start of its backup's name.
    bool named = false;
    for (auto at = text.find(ini.string()); at != std::string::npos && !named;
         at = text.find(ini.string(), at + 1))
        named = text.compare(at + ini.string().size(), 4, ".bak") != 0;
    EXPECT_TRUE(named) << text;
    EXPECT_NE(text.find("Beim Beenden wird die Datei als \"" + ini.string() +
                        ".bak\" aufbewahrt und neu geschrieben."),
              std::string::npos)
        << text;
    Keys({"Return"});
    ASSERT_TRUE(WaitForWindow("^Sudoku$", {box}));
    Keys({"alt+s", "Up", "Return"});
    ASSERT_TRUE(Ended());
    EXPECT_EQ(ErrorLines(log).size(), 1u) << ReadFile(log);

    struct stat written {};
    ASSERT_EQ(::lstat(ini.c_str(), &written), 0);
    EXPECT_TRUE(S_ISREG(written.st_mode));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(written.st_mode & 07777, 0666 & ~mask);
    if (!runAs.empty()) {
        EXPECT_EQ(written.st_uid, 65534u);
    }
    EXPECT_EQ(ReadFile(ini).substr(0, 20), "[Sudoku]\nGameSize=1\n");
    if (modeZero) {
        fs::permissions(folder / "Sudoku.ini.bak", fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(ReadFile(folder / "Sudoku.ini.bak"), original);
    } else {
        EXPECT_EQ(fs::read_symlink(folder / "Sudoku.ini.bak"), "/proc/self/mem");
    }

    // The next start has nothing to say.
    fs::remove(log);
    command = runAs;
    command.push_back((folder / "sudoku").string());
    game = StartProgram(command, folder, log, env);
    ASSERT_TRUE(WaitForWindow("^Sudoku$"));
    Keys({"alt+s", "Up", "Return"});
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(ErrorLines(log).empty()) << ReadFile(log);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSettingsE2E, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "ModeZero" : "ReadError");
                         });

} // namespace
} // namespace sudoku::e2e
