// SPDX-License-Identifier: GPL-3.0-or-later
// The eighteen 16 x 16 toolbar pictures in their three looks: normal, under the mouse and
// disabled. Drawn in code, so they stay crisp at any device pixel ratio.
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace sudoku {

enum class TPictureLook { Normal, Hot, Disabled };

// The pictures by index: the shapes and the levels (as dot patterns) each take a run of
// indices in the order of the core's Shapes and Levels tables.
enum TPicture : int {
    PictureRestart = 0,
    PictureNewGame = 1,
    PictureCopy = 2,
    PicturePaste = 3,
    PictureFirstShape = 4,  // .. 11
    PictureFirstLevel = 12, // .. 15
    PictureShowPossibilities = 16,
    PictureInfo = 17,
};
constexpr int ToolbarPictureCount = 18;

// The ink follows the palette: on a dark desktop theme it takes the palette's light text
// colour, so the pictures stay legible; on a light one it is the classic dark grey.
QPixmap ToolbarPicture(int index, TPictureLook look, qreal devicePixelRatio = 1.0,
                       const QPalette& palette = QGuiApplication::palette());
// The three looks together, for a tool button.
QIcon ToolbarIcon(int index, const QPalette& palette = QGuiApplication::palette());
// Whether the palette is a dark theme's: light text on a dark background.
bool IsDarkPalette(const QPalette& palette);

} // namespace sudoku
