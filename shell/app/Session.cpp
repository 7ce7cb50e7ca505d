// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/Session.h"

#include "core/Game.h"
#include "files/FileError.h"
#include "files/FileIo.h"
#include "files/IniFile.h"
#include "files/SavedGame.h"
#include "shell/dialogs/ErrorBox.h"

#include <cstdio>

namespace sudoku {

TSessionFiles ChooseSessionFiles(const std::string& appDir) {
    TSessionFiles files =
        ChooseFileLocations(appDir, PortableProgram(appDir), UserConfigDir(), UserDataDir());
    PrepareFolders(files);
    return files;
}

void PrepareSessionFiles(const std::string& appDir, TSessionFiles& files) {
    TakeOverFiles(appDir, files, FormerUserConfigDir(), FormerUserDataDir());
}

TSaveFiles SaveFilesOf(const TSessionFiles& files) {
    return TSaveFiles{files.SaveFolder, files.AutoSave};
}

TSession::TSession(const TSessionFiles& files, ISessionWindow& window) : files_(files), window_(window) {}

void TSession::Start() {
    // A player's folder that cannot be used is said once, here; the end of the run then
    // leaves it alone instead of failing at every file.
    if (!files_.Problem.empty()) window_.ShowErrorBox(QString::fromStdString(files_.Problem));
    // A save killed half-way leaves its temporary file behind; the files themselves are whole.
    RemoveLeftoverTempFiles(files_.DataFolder);
    if (files_.ConfigFolder != files_.DataFolder) RemoveLeftoverTempFiles(files_.ConfigFolder);

    // The settings of the last run, read once: shape, level and the switches into the
    // game, which checks its menu items and buttons; the panic key, the window's bounds
    // and the floating panel's place into the window.
    const TIniFile ini(files_.Settings);
    if (ini.Unreadable()) {
        // Like a damaged save: the defaults for this run, the file kept aside at exit
        // rather than a box at every exit and settings never kept.
        settingsUnreadable_ = true;
        window_.ShowErrorBox(
            FileErrorText(QString::fromStdString(ini.ReadErrorMessage()), files_.Settings) +
            QStringLiteral("\n\nDie Einstellungen beginnen neu. Beim Beenden wird die Datei als %1 "
                           "aufbewahrt und neu geschrieben.")
                .arg(QuotedFileName(files_.Settings + ".bak")));
    }
    settings_.Read(ini);
    window_.RestoreSettings(settings_);

    // The game of the last run, or a new one with the shape and level just checked.
    bool loaded = false;
    if (FileExists(files_.AutoSave)) {
        try {
            window_.LoadGame(ReadSavedGame(files_.AutoSave));
            loaded = true;
        } catch (const TFileError& error) {
            // A damaged automatic save must not keep the game from starting, nor be
            // overwritten at exit: it moves aside first, perhaps someone can mend it.
            window_.ShowErrorBox(DamagedAutoSaveText(QString::fromStdString(error.what())));
        }
    }
    if (!loaded) window_.M_NewClick();

    // Without a usable folder the lists live for this run only, and nothing is written.
    if (files_.DataUsable) window_.ReadHighscores(files_.Scores);
}

QString TSession::DamagedAutoSaveText(const QString& error) {
    try {
        KeepAsBackup(files_.AutoSave);
        return FileErrorText(error, files_.AutoSave) + QStringLiteral("\n\nDie Datei wurde als \"") +
               QString::fromStdString(files_.AutoSave) +
               QStringLiteral(".bak\" aufbewahrt; ein neues Spiel beginnt.");
    } catch (const TFileError& renameError) {
        // The rename's error names the file already.
        keepAutoSave_ = true;
        return ErrorBoxText(error) + QStringLiteral("\n\n") +
               ErrorBoxText(QString::fromStdString(renameError.what())) +
               QStringLiteral("\nSie wird beim Beenden nicht überschrieben; ein neues Spiel beginnt.");
    }
}

void TSession::Finish() {
    if (ended_.exchange(true)) return;
    if (files_.DataUsable) window_.WriteHighscores();
    window_.StopClock();
    KeepGameAndSettings(
        [this] { return window_.CurrentSettings(); },
        [this](const std::string& error) { window_.ShowErrorBox(QString::fromStdString(error)); });
}

void TSession::FinishWithoutDisplay() noexcept {
    if (ended_.exchange(true)) return;
    // Without a display the error output is the only place left to say what failed.
    const auto report = [](const std::string& error) { std::fprintf(stderr, "Sudoku: %s\n", error.c_str()); };
    try {
        if (files_.DataUsable)
            if (const std::string error = window_.WriteChangedHighscores(); !error.empty()) report(error);
        KeepGameAndSettings([this] { return window_.KnownSettings(); }, report);
    } catch (...) {
        report("Stream-Schreibfehler");
    }
}

void TSession::KeepGameAndSettings(const std::function<TSettings()>& settings,
                                   const std::function<void(const std::string&)>& report) {
    const TGame& game = window_.Game();
    try {
        if (keepAutoSave_ || !files_.DataUsable) {
            // The damaged file of the start could not be moved aside: it stays as it is.
            // Or its folder cannot be used, which the start has said.
        } else if (game.Finished() || game.Generating()) {
            // A puzzle still being built is no game to keep either: the player asked for a
            // new one, and the next start makes it.
            std::remove(files_.AutoSave.c_str());
        } else if (game.GridSize() > 0) {
            SaveGame(game.ToSavedGame(), files_.AutoSave);
        }
    } catch (const TFileError& error) {
        // The settings stay as they were in this run; the rest of the shutdown goes on.
        report(error.what());
        return;
    }
    if (!files_.ConfigUsable) return;
    try {
        if (settingsUnreadable_ && FileExists(files_.Settings)) KeepAsBackup(files_.Settings);
        settings().Write(files_.Settings);
    } catch (const TFileError& error) {
        report(error.what());
    }
}

} // namespace sudoku
