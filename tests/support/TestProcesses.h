// SPDX-License-Identifier: GPL-3.0-or-later
// What a test process starts ends with it, however it ends: a failed check, the
// watchdog's abort, a crash, or CTest's kill at its time limit, where no teardown runs.
// EndWithTest gives the process a temporary folder of its own, which every process it
// starts (and every process those start) inherits as TMPDIR, and leaves a guard,
// test_processes.sh, that waits for this process to end, then ends every process whose
// command line, working folder or environment names that folder, stopped ones included,
// and removes the folder.
#pragma once

#include "TestFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace sudoku::test {

// This process's own folder once EndWithTest has made it, else empty.
inline std::string& ThisTestsFolder() {
    static std::string folder;
    return folder;
}

// Call before the test starts any process; later calls do nothing. False, with a word on
// the error output, when there is no guard.
inline bool EndWithTest() {
    std::string& folder = ThisTestsFolder();
    if (!folder.empty()) return true;
    std::error_code error;
    std::string path = (std::filesystem::temp_directory_path(error) / TestFolderName).string();
    if (error || ::mkdtemp(path.data()) == nullptr) {
        std::perror("no folder for the test's processes");
        return false;
    }
    // The end-to-end tests run the game as another player too.
    ::chmod(path.c_str(), 0755);
    const std::string owner = std::to_string(::getpid());
    const char* searchPath = std::getenv("PATH");
    const std::string pathVariable =
        std::string("PATH=") + (searchPath != nullptr ? searchPath : "/usr/bin:/bin");
    const std::string keepVariable = std::string("SUDOKU_KEEP_TEST_FILES=") + (KeepTestFiles() ? "1" : "");
    const char* argv[] = {"bash", SUDOKU_TEST_PROCESSES, "guard", path.c_str(), owner.c_str(), nullptr};
    const char* envp[] = {pathVariable.c_str(), keepVariable.c_str(), nullptr};
    const pid_t guard = ::fork();
    if (guard == 0) {
        // Only what is safe between fork and exec: the test may run threads. Nothing of the
        // test's open files goes along, least of all the output pipe CTest waits on.
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::close_range(3, ~0U, 0);
        ::execve("/bin/bash", const_cast<char* const*>(argv), const_cast<char* const*>(envp));
        ::_exit(127);
    }
    if (guard < 0) {
        std::perror("no guard for the test's processes");
        ::rmdir(path.c_str());
        return false;
    }
    ::setenv("TMPDIR", path.c_str(), 1);
    folder = path;
    return true;
}

// True for a process this test started (or one those started): it names this test's
// folder, or it is a child of this process, ended but not yet collected. False for a
// process of someone else that has got the number of one of them since.
inline bool OfThisTest(pid_t pid) {
    const std::string& folder = ThisTestsFolder();
    const std::string proc = "/proc/" + std::to_string(pid);
    const auto read = [&proc](const char* part) {
        std::ifstream in(proc + part, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // "pid (name) state parent ..."; the name may hold anything, the last ')' ends it.
    const std::string stat = read("/stat");
    const auto end = stat.rfind(')');
    if (end != std::string::npos && end + 4 < stat.size() &&
        std::atol(stat.c_str() + stat.find(' ', end + 2) + 1) == ::getpid())
        return true;
    if (folder.empty()) return false;
    std::error_code error;
    const std::string cwd = std::filesystem::read_symlink(proc + "/cwd", error).string();
    return read("/cmdline").find(folder) != std::string::npos ||
           read("/environ").find(folder) != std::string::npos || cwd.find(folder) != std::string::npos;
}

} // namespace sudoku::test
