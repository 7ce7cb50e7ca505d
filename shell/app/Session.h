// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the game as its files see it: where the three files lie, the settings read
// once at start and written once at exit, and the start-up and shutdown of the game in
// their order. It talks to the main window only through ISessionWindow.
#pragma once

#include "files/Settings.h"
#include "shell/app/FileLocations.h"
#include "shell/window/GameFiles.h"
#include "shell/window/SessionWindow.h"

#include <QString>

#include <atomic>
#include <functional>
#include <string>

namespace sudoku {

// The game's own files: "Sudoku.ini", "Default.sav" (the unfinished game of the last run),
// "Score.lst", and the folder the file dialogs start in. Every one of their paths is made
// here and nowhere else.
using TSessionFiles = TFileLocations;

// appDir: the program's folder with a trailing separator. Beside the program when that
// folder may be written, else in the player's XDG folders, which are created here and
// receive the files of an earlier place on the first start (FileLocations.h). Two steps,
// so that a start can make sure it is the only game for these files before any file is
// written: where the files lie, with the player's folders made (and what cannot be used
// of them noted); then the files of an earlier place taken over.
TSessionFiles ChooseSessionFiles(const std::string& appDir);
void PrepareSessionFiles(const std::string& appDir, TSessionFiles& files);
// What the main window needs of them: where the player's saved games are.
TSaveFiles SaveFilesOf(const TSessionFiles& files);

class TSession {
public:
    // window: complete, with all its parts and windows, not yet shown.
    TSession(const TSessionFiles& files, ISessionWindow& window);

    const TSessionFiles& Files() const { return files_; }
    // The settings as Start read them.
    const TSettings& Settings() const { return settings_; }

    // The start: leftovers of a killed save removed, the settings of the last run restored
    // into the game and the window, then the game of the last run or a new one, then the
    // highscore lists.
    void Start();
    // The end, after the window has closed: the highscores written, the clock stopped,
    // the automatic save kept or deleted, the settings written. A save that fails leaves
    // the settings unwritten.
    void Finish();
    // The end when the display has gone and the toolkit may no longer be called: the same
    // files from what the window knew last (the highscores only when they changed), the
    // errors on the error output. Safe from any thread, as long as the main thread
    // changes nothing meanwhile.
    void FinishWithoutDisplay() noexcept;
    // Whether either end has begun. Only the first of them runs, and only once: a
    // display that goes away while the window closes, or while an error box of the end
    // is open, writes nothing twice.
    bool Ended() const { return ended_; }

private:
    // The error box text for a "Default.sav" that failed to load, which is moved aside
    // as "Default.sav.bak" or, when that fails, kept from being overwritten at exit.
    QString DamagedAutoSaveText(const QString& error);
    // The automatic save kept or deleted, then the settings written; a save that fails
    // leaves the settings as they were. Errors go to report.
    void KeepGameAndSettings(const std::function<TSettings()>& settings,
                             const std::function<void(const std::string&)>& report);

    TSessionFiles files_;
    ISessionWindow& window_;
    TSettings settings_;
    bool keepAutoSave_ = false;
    // "Sudoku.ini" was there but could not be read: it moves aside before the new one is written.
    bool settingsUnreadable_ = false;
    std::atomic<bool> ended_{false};
};

} // namespace sudoku
