// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the player starts it, for the tests that link the shell: the main window
// with its windows, and the run of the game in it, started from the files of a folder.
#pragma once

#include "shell/app/FileLocations.h"
#include "shell/app/Session.h"
#include "shell/window/Form1.h"

#include <string>

namespace sudoku::test {

struct StartedGame {
    // The files chosen for the program's folder appDir, as the program chooses them.
    explicit StartedGame(const std::string& appDir) : StartedGame(appDir, PrepareFileLocations(appDir)) {}
    StartedGame(const std::string& appDir, const TFileLocations& files)
        : Form(appDir, SaveFilesOf(files)), Session(files, Form) {
        Start();
    }

    // The end of the run as the program has it: the window closes, then the run writes
    // its files.
    void Finish() {
        Form.close();
        Session.Finish();
    }

    TForm1 Form;
    TSession Session;

private:
    void Start() {
        // The tests have no sound to wait for.
        Form.SetErrorSound([] {});
        Session.Start();
    }
};

} // namespace sudoku::test
