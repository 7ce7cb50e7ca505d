// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files. A game built or copied into a folder the player can
// write is a portable folder: "Sudoku.ini", "Default.sav" and "Score.lst" lie beside the
// program. An installed game (one whose folder holds the install's marker file, or one
// that cannot write its folder) keeps the settings in the player's configuration folder
// and the automatic save, the highscores and the saved games in the player's data folder:
// the XDG folders, "~/.config/<name>/" and "~/.local/share/<name>/" unless the player has
// moved them, <name> being the installed game's name. On the first start of such a game,
// the files of the player's former folders and those beside the program are taken over.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace sudoku {

struct TFileLocations {
    std::string ConfigFolder; // holds "Sudoku.ini"; with a trailing separator
    std::string DataFolder;   // holds "Default.sav" and "Score.lst"; with a trailing separator
    std::string Settings;     // "Sudoku.ini"
    std::string AutoSave;     // "Default.sav"
    std::string Scores;       // "Score.lst"
    std::string SaveFolder;   // where "Laden" and "Speichern" start, with a trailing separator
    bool Portable = true;
    // False when the folder could not be made a folder the game may write (a file in its
    // place, no permission): nothing can be kept there in this run.
    bool ConfigUsable = true;
    bool DataUsable = true;
    // What is wrong with an unusable folder, in German, naming it: said once at start.
    // Empty when both folders can be used.
    std::string Problem;
};

// The choice itself. Every folder is given with a trailing separator. portable: the
// files lie beside the program.
TFileLocations ChooseFileLocations(const std::string& appDir, bool portable, const std::string& configDir,
                                   const std::string& dataDir);

// True when the game may create and replace files in the folder.
bool FolderWritable(const std::string& dir);

// True when an installation put the program into this folder (the marker beside it).
bool InstalledProgram(const std::string& appDir);

// Portable: not installed, and the folder may be written.
bool PortableProgram(const std::string& appDir);

// The XDG base folder the variable names, with a trailing separator; its default below
// the home folder when the variable is unset, empty or a relative path, which the XDG
// rules say to ignore. Empty when there is no home folder either.
std::string XdgBaseDir(const char* variable, const char* defaultBelowHome);

// The player's folders: "<name>/" in the XDG configuration and data folders.
std::string UserConfigDir();
std::string UserDataDir();
// Where a game installed under the name "sudoku" kept the player's files; empty when the
// installed name is that name.
std::string FormerUserConfigDir();
std::string FormerUserDataDir();

// Creates the player's folders when the files go there and notes in ConfigUsable,
// DataUsable and Problem what cannot be used.
void PrepareFolders(TFileLocations& locations);

// On the first start of an installed game (the player has no settings file yet), copies
// each of the three files that is not yet in the player's folders, byte for byte: from
// the former folders when given, else from beside the program. Returns the files it
// copied; failures leave the game with fresh files, as on a first run.
std::vector<std::string> TakeOverFiles(const std::string& appDir, const TFileLocations& locations,
                                       const std::string& formerConfigDir = std::string(),
                                       const std::string& formerDataDir = std::string());

// Looks at the machine, chooses, prepares the folders and takes files over.
TFileLocations PrepareFileLocations(const std::string& appDir);

} // namespace sudoku
