// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/GameFiles.h"

#include "core/Game.h"
#include "files/FileError.h"
#include "files/SavedGame.h"
#include "shell/common/QtText.h"
#include "shell/common/TimeFormat.h"
#include "shell/dialogs/ErrorBox.h"

#include <QDateTime>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

namespace sudoku {

namespace {

const QString SavedGamesFilter = QStringLiteral("gespeicherte Spiele (*.sav)");

} // namespace

QString ProposedSaveName(const QDateTime& now) {
    // The date as the highscore list writes it: the user's short date with the four-digit
    // year, German where the locale is the bare C one.
    QString name = QStringLiteral("Game vom ") + DateTimeText(now.date(), now.time(), QLocale()) +
                   QStringLiteral(".sav");
    // A slash (as in "12/24/2007") would turn the proposed name into a folder path.
    return name.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString AskFileToLoad(QWidget* parent, const std::string& folder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Laden"), ToQ(folder), SavedGamesFilter);
}

QString AskFileToSave(QWidget* parent, const std::string& folder) {
    QFileDialog dialog(parent, QStringLiteral("Speichern"), ToQ(folder), SavedGamesFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(ProposedSaveName(QDateTime::currentDateTime()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

void LoadGameFrom(QWidget* parent, TGame& game, const QString& fileName) {
    try {
        game.ApplySavedGame(ReadSavedGame(fileName.toStdString()));
    } catch (const TFileError& error) {
        ShowErrorBox(parent, FileErrorText(ToQ(error.what()), fileName.toStdString()));
    }
}

void SaveGameUnder(QWidget* parent, const TGame& game, const QString& fileName, const std::string& autoSave) {
    // The automatic save belongs to the game; only letters A to Z are compared without case.
    auto fold = [](QString s) {
        for (QChar& c : s)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
        return s;
    };
    if (fold(fileName) == fold(ToQ(autoSave))) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        QStringLiteral("Der Dateiname \"Default.sav\" darf nicht benutzt werden.\n\n"
                                       "Das Spiel wird nicht gesichert!"),
                        QMessageBox::NoButton, parent);
        box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
        box.exec();
        return;
    }
    try {
        SaveGame(game.ToSavedGame(), fileName.toStdString());
    } catch (const TFileError& error) {
        ShowErrorBox(parent, ToQ(error.what()));
    }
}

} // namespace sudoku
