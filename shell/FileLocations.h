// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files. A game in a folder the player can write is a portable
// folder: "Sudoku.ini", "Default.sav" and "Score.lst" lie beside the program, as they
// always have. An installed game cannot write its folder; then the settings go to the
// player's configuration folder and the automatic save, the highscores and the saved
// games to the player's data folder (the XDG folders, "~/.config/sudoku/" and
// "~/.local/share/sudoku/" unless the player has moved them). On the first start of
// such a game, files that already lie beside the program are taken over.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace sudoku {

struct TFileLocations {
    std::string ConfigFolder; // holds "Sudoku.ini"; with a trailing separator
    std::string DataFolder;   // holds "Default.sav" and "Score.lst"; with a trailing separator
    std::string Settings;   // "Sudoku.ini"
    std::string AutoSave;   // "Default.sav"
    std::string Scores;     // "Score.lst"
    std::string SaveFolder; // where "Laden" and "Speichern" start, with a trailing separator
    bool Portable = true;
};

// The choice itself. Every folder is given with a trailing separator.
TFileLocations ChooseFileLocations(const std::string& appDir, bool appDirWritable, const std::string& configDir,
                                   const std::string& dataDir);

// True when the game may create and replace files in the folder.
bool FolderWritable(const std::string& dir);

// The player's folders: "sudoku/" in the XDG configuration and data folders.
std::string UserConfigDir();
std::string UserDataDir();

// Creates the player's folders when the files go there. On the first start of an
// installed game (the player has no settings file yet), copies each of the three files
// that lies beside the program and not yet in the player's folders, byte for byte.
// Returns the files it copied; failures leave the game with fresh files, as on a first run.
std::vector<std::string> TakeOverFiles(const std::string& appDir, const TFileLocations& locations);

// Looks at the machine, chooses, prepares the folders and takes files over.
TFileLocations PrepareFileLocations(const std::string& appDir);

// The help's start page: "help/home.htm" beside the program, else in the data folder the
// installation put the pages in. When neither exists, the page beside the program, so the
// help window can say where it looked.
QString HelpStartPage(const std::string& appDir);

} // namespace sudoku
