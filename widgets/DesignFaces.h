// SPDX-License-Identifier: GPL-3.0-or-later
// The face the game's small texts are laid out for, "Tahoma", made available to Qt.
#pragma once

#include <QString>

namespace sudoku {

// Where the game found "Tahoma" for this run.
enum class TDesignFace {
    Listed,     // Qt's font list has it: installed, or registered with fontconfig
    Fontconfig, // fontconfig knows its files, Qt's font list does not; loaded from them
    WineFolder, // loaded from the wine fonts folder
    Missing,    // nowhere: the desktop's substitute face draws the texts, wider or narrower
};

// Debian has no Tahoma of its own. Wine's fonts package (fonts-wine) ships a stand-in under
// that name, drawn to Tahoma's widths, in a folder outside the ones fontconfig searches.
// The face is taken by family where the desktop has it; else from the files fontconfig
// names for it, where Qt's font list lacks what fontconfig knows; only then from the wine
// folder by its fixed path. The first call looks, later calls give its answer.
TDesignFace LoadDesignFaces();

// The folder looked in last, "/usr/share/wine/fonts/" unless changed here before the first
// LoadDesignFaces(): tests point it at an empty folder to see the game without the face.
void SetDesignFaceFolder(const QString& folder);

} // namespace sudoku
