// SPDX-License-Identifier: GPL-3.0-or-later
// The display goes away in the middle of a game: the X server of the game dies, or its
// Wayland compositor. The game cannot show anything any more and ends with an error
// status, but as on every other end it keeps the game played so far in "Default.sav" and
// writes "Sudoku.ini" with what the window showed last.
#include "GameE2E.h"

#include "files/SavedGame.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace sudoku::e2e {
namespace {

// The 4 bytes of a little-endian integer at a place in a save.
std::int32_t IntAt(const std::string& save, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(save[at + i]);
    return static_cast<std::int32_t>(v);
}

class DisplayGoneE2E : public GameE2E {
protected:
    // A "3 x 3" game at level "leer", 100 points, 50 seconds played; the cell at column 1,
    // row 1, where loading selects, is empty. Settings with bounds of their own, and not
    // all keys: the game writes every one of them.
    TSavedGame PrepareGame() {
        TSavedGame saved = EmptySavedGame(1);
        const char* rows[] = {"53..7....", "6..195...", ".98....6."};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 9; ++c)
                if (rows[r][c] != '.') {
                    saved.Cells[r][c].Value = rows[r][c] - '0';
                    saved.Cells[r][c].Given = true;
                }
        saved.GameMode = 3;
        saved.Points = 100;
        saved.PlayTime = 50;
        SaveGame(saved, (folder / "Default.sav").string());
        WriteIni("[Sudoku]\nLeft=150\nTop=120\nWidth=500\nHeight=480\n");
        return saved;
    }

    // "Sudoku.ini" as the game writes it over the file of PrepareGame: its lines where they
    // were, the other keys after them.
    static std::string WrittenIni(bool valueActive) {
        return std::string("[Sudoku]\nLeft=150\nTop=120\nWidth=500\nHeight=480\nGameSize=1\nGameMode=3\n"
                           "ShowPossibilities=0\nPanik=0\nValueActive=") +
               (valueActive ? "1" : "0") + "\nLeft_I=20\nTop_I=20\nWindowState=0\n";
    }

    // Waits until the game has ended by itself; its exit status, or -1 when it did not end
    // normally in time.
    int EndStatus() {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (GameRunning() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        if (GameRunning() || !WIFEXITED(gameStatus)) return -1;
        return WEXITSTATUS(gameStatus);
    }

    // The save as the game left it: the record of the start with what changed in the run,
    // and its playing time on from where it stood (one second for the load alone).
    void ExpectSaved(TSavedGame expected) {
        const std::string save = ReadFile(folder / "Default.sav");
        ASSERT_EQ(save.size(), 1312u);
        EXPECT_GT(TimeOf(save), 50);
        // Under a heavy load the idle penalty may have come: 40 points a time at this level.
        const std::int32_t points = IntAt(save, 4);
        EXPECT_TRUE(points == 0 || (points <= 100 && (100 - points) % 40 == 0)) << points;
        expected.PlayTime = TimeOf(save);
        expected.Points = points;
        EXPECT_EQ(save, SavedGameBytes(expected));
    }
};

// The X server dies while the game runs: a mark and the value mode of this run are kept,
// and so are the window's bounds.
TEST_F(DisplayGoneE2E, XServerDiesAndTheGameIsKept) {
    TSavedGame expected = PrepareGame();
    ASSERT_TRUE(Start());
    // The mark 5 in the selected cell, then the value mode; then "Highscore anzeigen",
    // whose window shows once the keys before it have been taken.
    Keys({"5", "Tab", "alt+s", "h"});
    ASSERT_TRUE(WaitForWindow("^Highscore$"));
    kill(xvfb, SIGKILL);
    ASSERT_TRUE(WaitFor(xvfb, Patience));
    xvfb = -1;

    EXPECT_EQ(EndStatus(), 1) << GameReport();
    expected.Cells[1][1].Marks.Set(4, true);
    ExpectSaved(expected);
    EXPECT_EQ(ReadFile(folder / "Sudoku.ini"), WrittenIni(true));
    EXPECT_NE(ReadFile(gameErrors).find("The X11 connection broke"), std::string::npos) << GameReport();
}

// The same over Wayland, whose compositor dies: a headless compositor of the test's own.
TEST_F(DisplayGoneE2E, WaylandCompositorDiesAndTheGameIsKept) {
    if (RunOnDisplay({"sh", "-c", "command -v weston"}) != 0) GTEST_SKIP() << "no weston";
    if (!fs::exists(fs::path(SUDOKU_QT_PLUGINS) / "platforms" / "libqwayland-generic.so"))
        GTEST_SKIP() << "no Wayland platform plugin for the toolkit";
    const TSavedGame expected = PrepareGame();
    const fs::path runtime = folder / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    const std::string socket = "wayland-sudoku-" + std::to_string(getpid());
    const std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime.string(), "WAYLAND_DISPLAY=" + socket};
    const pid_t compositor = Spawn(
        {"weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0", "--no-config"}, {},
        env);
    games.push_back(compositor); // ended by the teardown, should a check fail before it is killed
    const auto started = std::chrono::steady_clock::now();
    while (!fs::exists(runtime / socket) && std::chrono::steady_clock::now() < started + Patience)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(fs::exists(runtime / socket)) << "the compositor did not start";

    // The protocol log tells when the main window is on the screen.
    std::vector<std::string> gameEnv = env;
    gameEnv.insert(gameEnv.end(), {"QT_QPA_PLATFORM=wayland", "WAYLAND_DEBUG=client", "LANG=de_DE.UTF-8"});
    game = Spawn({(folder / "sudoku").string()}, folder, gameEnv, gameErrors);
    games.push_back(game);
    bool shown = false;
    const auto starting = std::chrono::steady_clock::now();
    while (!shown && GameRunning() && std::chrono::steady_clock::now() < starting + Patience) {
        shown = ReadFile(gameErrors).find("set_title(\"Sudoku\")") != std::string::npos;
        std::this_thread::sleep_for(50ms);
    }
    kill(compositor, SIGKILL);
    WaitFor(compositor, Patience);
    ASSERT_TRUE(shown) << GameReport();

    EXPECT_EQ(EndStatus(), 1) << GameReport();
    ExpectSaved(expected);
    EXPECT_EQ(ReadFile(folder / "Sudoku.ini"), WrittenIni(false));
    EXPECT_NE(ReadFile(gameErrors).find("The Wayland connection broke"), std::string::npos);
}

} // namespace
} // namespace sudoku::e2e
