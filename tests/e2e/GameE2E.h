// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end fixture: the real program copied into a fresh folder, a virtual X display
// of its own, the keys and waits of a player, and the game's end judged by how it ended.
// Whatever a test starts ends with it, also when it fails: each program runs in a process
// group of its own, which the teardown ends with everything in it (the help viewer the
// game started, stopped or not), and the test's guard ends what is left should the test
// itself be killed.
#pragma once

#include "TestFolder.h"
#include "TestProcesses.h"
#include "core/GameRecord.h"
#include "files/HighscoreFile.h"
#include "files/IniFile.h"
#include "files/SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace sudoku::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The playing time at the end of a saved game.
inline std::int32_t TimeOf(const std::string& save) {
    std::uint32_t t = 0;
    for (int i = 3; i >= 0; --i)
        t = (t << 8) | static_cast<unsigned char>(save[save.size() - 4 + i]);
    return static_cast<std::int32_t>(t);
}

// How long a wait for the game or the display may take before the test gives up: enough
// for two cores at a load of ten, where the game can take many seconds to show a window.
constexpr auto Patience = 60000ms;

// Starts a program in a process group of its own; it dies with this process. errors and
// output: where the program's error output and output go; nowhere when empty.
inline pid_t Spawn(const std::vector<std::string>& args, const fs::path& folder,
                   const std::vector<std::string>& env, const fs::path& errors = {},
                   const fs::path& output = {}) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Keep the test's output readable: the program's own chatter goes nowhere.
        if (std::freopen(output.empty() ? "/dev/null" : output.c_str(), "w", stdout) == nullptr ||
            std::freopen(errors.empty() ? "/dev/null" : errors.c_str(), "w", stderr) == nullptr)
            _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (pid > 0) setpgid(pid, pid); // also here, so the group exists before the caller ends it
    return pid;
}

// Waits for a child; false if it is still running at the deadline.
inline bool WaitFor(pid_t pid, std::chrono::milliseconds limit, int* status = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int s = 0;
        if (waitpid(pid, &s, WNOHANG) == pid) {
            if (status != nullptr) *status = s;
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// Ends a process group this test started, stopped members included (SIGCONT, then
// SIGKILL), and collects its first process once that is this test's child. A number that
// meanwhile names a process of someone else is left alone.
inline void EndGroup(pid_t group) {
    if (group <= 0 || (kill(group, 0) == 0 && !test::OfThisTest(group))) return;
    kill(-group, SIGCONT);
    kill(-group, SIGKILL);
    if (waitpid(group, nullptr, WNOHANG) == 0) WaitFor(group, Patience);
}

class GameE2E : public testing::Test {
protected:
    std::unique_ptr<test::TestFolder> testFolder;
    fs::path root;   // the test's folder: the game's folder and what the test keeps beside it
    fs::path folder; // the game's folder
    std::string display;
    pid_t xvfb = -1;
    pid_t game = -1;
    std::vector<pid_t> games; // the process groups of every start of the game, for the teardown
    int gameStatus = -1;      // how the last game ended, once it did
    fs::path gameErrors;      // where the game's error output goes
    std::string window;       // the window WaitForWindow found last

    void SetUp() override {
        ASSERT_TRUE(test::EndWithTest());
        // In the folder of this test process; a short name, as the socket of a game run as
        // another player lies below it.
        testFolder = std::make_unique<test::TestFolder>("e2e-XXXXXX");
        root = testFolder->Path();
        ASSERT_FALSE(root.empty()) << "no temporary folder";
        // The game may run as another player.
        fs::permissions(root,
                        fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec,
                        fs::perm_options::add);
        folder = root / "game";
        fs::create_directories(folder);
        fs::copy_file(SUDOKU_EXE, folder / "sudoku");
        gameErrors = root / "game.err";
        StartDisplay();
        ASSERT_FALSE(display.empty()) << "no virtual display";
        ASSERT_EQ(Xdo({"getdisplaygeometry"}), 0) << "no virtual display " << display;
        // A German keyboard, as the players have: every letter of a German name is on a key
        // of its own. On the default layout xdotool lends a key to an umlaut for the moment
        // of the press, and a game that reads the keyboard map a little later gets nothing.
        ASSERT_EQ(RunOnDisplay({"setxkbmap", "de"}), 0) << "no German keyboard on " << display;
    }

    // Xvfb picks a free display number itself and writes it down the pipe once it takes
    // connections. Without -noreset the server resets whenever its last client goes, and a
    // client that connects in that moment (the game while a poll's xdotool ends) is cut off:
    // "could not connect to display".
    void StartDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp", "-noreset"},
                     {}, {});
        close(ready[1]);
        std::string number;
        pollfd in{ready[0], POLLIN, 0};
        char c = 0;
        while (poll(&in, 1, static_cast<int>(Patience.count())) == 1 && read(ready[0], &c, 1) == 1 &&
               c != '\n')
            number += c;
        close(ready[0]);
        if (!number.empty()) display = ":" + number;
    }

    // Every game of the test, with whatever it started, then the display; then the
    // test's folder. Also after a failed check, which may leave a game running, stopped,
    // or ended with its help viewer still there.
    void TearDown() override {
        for (const pid_t group : games)
            EndGroup(group);
        games.clear();
        game = -1;
        if (xvfb > 0) {
            // Asked first, the server removes its lock file and socket.
            kill(xvfb, SIGTERM);
            WaitFor(xvfb, Patience);
            EndGroup(xvfb); // what is left of it
            xvfb = -1;
        }
        testFolder.reset();
    }

    // Starts the game (or another start of it) on the display, and notes its process group
    // for the teardown. env: further variables of its environment.
    pid_t StartProgram(const std::vector<std::string>& args, const fs::path& programFolder,
                       const fs::path& errors, std::vector<std::string> env = {}) {
        env.insert(env.end(), {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "LANG=de_DE.UTF-8"});
        const pid_t pid = Spawn(args, programFolder, env, errors);
        games.push_back(pid);
        return pid;
    }

    // Runs a command on the display: its exit code, or -1 when it did not end in time.
    // Its output goes to output, when given.
    int RunOnDisplay(const std::vector<std::string>& command, const fs::path& output = {}) {
        const pid_t pid = Spawn(command, {}, {"DISPLAY=" + display}, {}, output);
        int status = 0;
        const bool ended = WaitFor(pid, Patience, &status);
        // Also what it left in its group, as a clipboard tool may.
        kill(-pid, SIGCONT);
        kill(-pid, SIGKILL);
        if (!ended) {
            WaitFor(pid, Patience);
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The output of a command on the display, or nothing when it failed.
    std::optional<std::string> OutputOnDisplay(const std::vector<std::string>& command) {
        const fs::path output = root / "display.out";
        const int code = RunOnDisplay(command, output);
        std::string text = ReadFile(output);
        fs::remove(output);
        if (code != 0) return std::nullopt;
        return text;
    }

    // The ids of the visible windows whose name matches.
    std::vector<std::string> VisibleWindows(const std::string& title) {
        std::vector<std::string> ids;
        std::istringstream in(
            OutputOnDisplay({"xdotool", "search", "--onlyvisible", "--name", title}).value_or(""));
        for (std::string id; std::getline(in, id);)
            ids.push_back(id);
        return ids;
    }

    // False, and notes how the game ended, once it has.
    bool GameRunning() {
        int status = 0;
        if (game > 0 && waitpid(game, &status, WNOHANG) == game) {
            game = -1;
            gameStatus = status;
        }
        return game > 0;
    }

    // How the game stands and the end of its error output: what a failing step prints.
    std::string GameReport() {
        std::ostringstream report;
        if (GameRunning())
            report << "\nThe game is still running.";
        else if (WIFEXITED(gameStatus))
            report << "\nThe game ended with exit code " << WEXITSTATUS(gameStatus) << ".";
        else if (WIFSIGNALED(gameStatus))
            report << "\nThe game ended by signal " << WTERMSIG(gameStatus) << " ("
                   << strsignal(WTERMSIG(gameStatus)) << ").";
        std::deque<std::string> last;
        std::istringstream in(ReadFile(gameErrors));
        for (std::string line; std::getline(in, line);) {
            last.push_back(line);
            if (last.size() > 20) last.pop_front();
        }
        report << "\nThe last lines of its error output (" << gameErrors.string() << "):";
        for (const std::string& line : last)
            report << "\n  " << line;
        return report.str();
    }

    int Xdo(const std::vector<std::string>& args) {
        std::vector<std::string> all{"xdotool"};
        all.insert(all.end(), args.begin(), args.end());
        return RunOnDisplay(all);
    }

    // Starts the game and waits until its main window (or an error box, which bears the
    // same title) is shown. Its error output goes to errors, when given.
    testing::AssertionResult Start(const fs::path& errors = {}) {
        if (!errors.empty()) gameErrors = errors;
        game = StartProgram({(folder / "sudoku").string()}, folder, gameErrors);
        return WaitForWindow("^Sudoku$");
    }

    // Waits for a visible window of that name (other than those in except) and gives it the
    // keyboard, as a window manager would; succeeds once it has the focus, and notes its id.
    testing::AssertionResult WaitForWindow(const std::string& title,
                                           const std::vector<std::string>& except = {}) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < deadline && GameRunning()) {
            for (const std::string& id : VisibleWindows(title))
                if (std::find(except.begin(), except.end(), id) == except.end() &&
                    Xdo({"windowfocus", "--sync", id}) == 0) {
                    window = id;
                    return testing::AssertionSuccess();
                }
            std::this_thread::sleep_for(50ms);
        }
        return testing::AssertionFailure() << "no window \"" << title << "\" with the focus" << GameReport();
    }

    // The caption the window system shows for the visible windows whose name matches.
    std::string ShownCaption(const std::string& title) {
        return OutputOnDisplay({"xdotool", "search", "--onlyvisible", "--name", title, "getwindowname", "%@"})
            .value_or("");
    }

    // The keys in one go; the X server queues them in order for the focused window.
    void Keys(std::initializer_list<std::string> keys) {
        std::vector<std::string> args{"key", "--delay", "60"};
        args.insert(args.end(), keys.begin(), keys.end());
        Xdo(args);
    }

    // Ctrl held across the whole press and release of a key, as a player types it.
    void CtrlKey(const std::string& key) {
        Xdo({"keydown", "ctrl"});
        Xdo({"keydown", key});
        Xdo({"keyup", key});
        Xdo({"keyup", "ctrl"});
    }

    // Types a name into the focused field, then reads the field back: selected and copied,
    // the text comes to the clipboard from the game itself, once every key before has been
    // handled.
    testing::AssertionResult TypeName(const std::string& name) {
        Xdo({"type", "--delay", "80", name});
        Keys({"ctrl+a", "ctrl+c"});
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < deadline && GameRunning()) {
            // Fails until the game owns the clipboard; then it holds the whole field.
            if (const auto field = OutputOnDisplay({"xclip", "-o", "-selection", "clipboard"})) {
                if (*field == name) return testing::AssertionSuccess();
                return testing::AssertionFailure()
                       << "the name field holds \"" << *field << "\", not \"" << name << "\"";
            }
            std::this_thread::sleep_for(50ms);
        }
        return testing::AssertionFailure() << "the typed name never came back from the field" << GameReport();
    }

    // Sends a signal to the running game; never to a pid of -1, which means every process.
    void Signal(int number) {
        if (GameRunning()) kill(game, number);
    }

    // Succeeds when the game ends by itself in time, with exit code 0.
    testing::AssertionResult Ended() {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (GameRunning() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        if (!GameRunning() && WIFEXITED(gameStatus) && WEXITSTATUS(gameStatus) == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the game did not end by itself" << GameReport();
    }

    // A "2 x 4" game with one empty cell left at column 1, row 1, where loading selects;
    // returns the number that solves it.
    int SaveAlmostSolvedGame() {
        TSavedGame saved = EmptySavedGame(0);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                saved.Cells[r][c].Value = (r * 4 + r / 2 + c) % 8 + 1;
                saved.Cells[r][c].Given = true;
            }
        const int missing = saved.Cells[1][1].Value;
        saved.Cells[1][1].Value = -1;
        saved.Cells[1][1].Given = false;
        saved.Points = 100;
        saved.PlayTime = 50;
        SaveGame(saved, (folder / "Default.sav").string());
        return missing;
    }

    void WriteIni(const std::string& text) { std::ofstream(folder / "Sudoku.ini", std::ios::binary) << text; }
};

// The error boxes of a run, one line each, as the program also writes them to its error output.
inline std::vector<std::string> ErrorLines(const fs::path& log) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(log));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Sudoku: ", 0) == 0) lines.push_back(line);
    return lines;
}

} // namespace sudoku::e2e
