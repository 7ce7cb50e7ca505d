// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the game as its files see it: where the three files lie, the settings read
// once at start and written once at exit, and the start-up and shutdown of the main
// window in their order.
#pragma once

#include "FileLocations.h"
#include "Settings.h"

#include <QString>

#include <string>

namespace sudoku {

class TForm1;

// The game's own files: "Sudoku.ini", "Default.sav" (the unfinished game of the last run),
// "Score.lst", and the folder the file dialogs start in. Every one of their paths is made
// here and nowhere else.
using TSessionFiles = TFileLocations;

// appDir: the program's folder with a trailing separator. Beside the program when that
// folder may be written, else in the player's XDG folders, which are created here and
// receive the files beside the program on the first start (FileLocations.h).
TSessionFiles SessionFiles(const std::string& appDir);

class TSession {
public:
    explicit TSession(const std::string& appDir);
    // With the files chosen already, for example the player's folders of an installed game.
    TSession(const std::string& appDir, const TSessionFiles& files);

    // The program's folder, where the help viewer and a portable game's files are.
    const std::string& AppDir() const { return appDir_; }
    const TSessionFiles& Files() const { return files_; }
    // The settings as Start read them; the floating panel takes its position from here.
    const TSettings& Settings() const { return settings_; }

    // The main window's creation after its parts exist: progress bar, settings, the
    // checked shape and level, then the game of the last run or a new one.
    void Start(TForm1& window);
    // The main window's destruction: clock stopped, the automatic save kept or deleted,
    // the settings written. A save that fails leaves the settings unwritten.
    void Finish(TForm1& window);

private:
    // The error box text for a "Default.sav" that failed to load, which is moved aside
    // as "Default.sav.bak" or, when that fails, kept from being overwritten at exit.
    QString DamagedAutoSaveText(const QString& error);

    std::string appDir_;
    TSessionFiles files_;
    TSettings settings_;
    bool keepAutoSave_ = false;
};

} // namespace sudoku
