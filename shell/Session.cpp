// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "ErrorBox.h"
#include "FileError.h"
#include "FileIo.h"
#include "Form1.h"
#include "NumberPanel.h"
#include "SavedGame.h"

#include <QAction>

#include <cstdio>

namespace sudoku {

TSessionFiles SessionFiles(const std::string& appDir) {
    return PrepareFileLocations(appDir);
}

TSession::TSession(const std::string& appDir) : TSession(appDir, SessionFiles(appDir)) {}

TSession::TSession(const std::string& appDir, const TSessionFiles& files) : appDir_(appDir), files_(files) {}

void TSession::Start(TForm1& window) {
    TGame& game = window.Game();
    // 1.
    window.PlaceProgressBar();
    // A save killed half-way leaves its temporary file behind; the files themselves are whole.
    RemoveLeftoverTempFiles(files_.DataFolder);
    if (files_.ConfigFolder != files_.DataFolder) RemoveLeftoverTempFiles(files_.ConfigFolder);
    // 2. and 4. The settings of the last run, read once.
    settings_.Read(files_.Settings);
    game.RestoreSettings(settings_.GameSize, settings_.GameMode, settings_.ShowPossibilities,
                         settings_.ValueActive);
    window.M_ShowPossibilities->setChecked(settings_.ShowPossibilities);
    window.M_Panik->setChecked(settings_.Panik);
    window.TB_Zeigen->setChecked(window.M_ShowPossibilities->isChecked());
    window.ApplyBounds(QRect(settings_.Left, settings_.Top, settings_.Width, settings_.Height),
                       settings_.Maximized);
    // 5.
    window.P_Zahlen->ClearPressedButton();
    // 6.
    window.CheckShapeAndLevel();
    // 7. The game of the last run, or a new one.
    bool loaded = false;
    if (FileExists(files_.AutoSave)) {
        try {
            game.ApplySavedGame(ReadSavedGame(files_.AutoSave));
            loaded = true;
        } catch (const TFileError& error) {
            // A damaged automatic save must not keep the game from starting, nor be
            // overwritten at exit: it moves aside first, perhaps someone can mend it.
            ShowErrorBox(&window, DamagedAutoSaveText(QString::fromStdString(error.what())));
        }
    }
    if (!loaded) window.M_NewClick();
}

QString TSession::DamagedAutoSaveText(const QString& error) {
    const QString text = ErrorBoxText(error) + QStringLiteral("\n\n");
    try {
        KeepAsBackup(files_.AutoSave);
        return text + QStringLiteral("Die Datei wurde als \"") + QString::fromStdString(files_.AutoSave) +
               QStringLiteral(".bak\" aufbewahrt; ein neues Spiel beginnt.");
    } catch (const TFileError& renameError) {
        keepAutoSave_ = true;
        return text + ErrorBoxText(QString::fromStdString(renameError.what())) +
               QStringLiteral("\nSie wird beim Beenden nicht überschrieben; ein neues Spiel beginnt.");
    }
}

void TSession::Finish(TForm1& window) {
    TGame& game = window.Game();
    game.StopClock();
    try {
        if (keepAutoSave_) {
            // The damaged file of the start could not be moved aside: it stays as it is.
        } else if (game.Finished) {
            std::remove(files_.AutoSave.c_str());
        } else if (game.GridSize > 0) {
            SaveGame(game.ToSavedGame(), files_.AutoSave);
        }
    } catch (const TFileError& error) {
        // The settings stay as they were in this run; the rest of the shutdown goes on.
        ShowErrorBox(nullptr, QString::fromStdString(error.what()));
        return;
    }
    TSettings settings;
    settings.GameSize = game.GameSize;
    settings.GameMode = game.GameMode;
    settings.ShowPossibilities = window.M_ShowPossibilities->isChecked();
    settings.Panik = window.M_Panik->isChecked();
    settings.ValueActive = game.ValueActive;
    const QRect bounds = window.NormalBounds();
    settings.Left = bounds.x();
    settings.Top = bounds.y();
    settings.Width = bounds.width();
    settings.Height = bounds.height();
    settings.Left_I = window.FloatingPanelPos().x();
    settings.Top_I = window.FloatingPanelPos().y();
    settings.Maximized = window.IsMaximized();
    try {
        settings.Write(files_.Settings);
    } catch (const TFileError& error) {
        ShowErrorBox(nullptr, QString::fromStdString(error.what()));
    }
}

} // namespace sudoku
