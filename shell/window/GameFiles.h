// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own saved games, "Laden" and "Speichern": the file dialogs, the proposed
// name, the refusal of the automatic save's name, and the error boxes of a file that
// cannot be read or written.
#pragma once

#include <QString>

#include <string>

class QDateTime;
class QWidget;

namespace sudoku {

class TGame;

// Where the player's saved games are: the folder "Laden" and "Speichern" start in, and the
// automatic save "Default.sav", whose name the player may not save under.
struct TSaveFiles {
    std::string SaveFolder; // with a trailing separator
    std::string AutoSave;
};

// The file name the save dialog proposes: "Game vom <date> <time>.sav" in the regional
// formats, with every colon turned into a dash.
QString ProposedSaveName(const QDateTime& now);

// The open dialog in folder; empty when the player cancels.
QString AskFileToLoad(QWidget* parent, const std::string& folder);
// The save dialog in folder, with the proposed name; empty when the player cancels.
QString AskFileToSave(QWidget* parent, const std::string& folder);

// Loads the file into the game; one that cannot be read is named in the error box, and
// the game stays as it was.
void LoadGameFrom(QWidget* parent, TGame& game, const QString& fileName);
// Saves the game under a confirmed name, refusing autoSave ("Default.sav" in the game's
// own folder) in any case of the letters A to Z.
void SaveGameUnder(QWidget* parent, const TGame& game, const QString& fileName, const std::string& autoSave);

} // namespace sudoku
