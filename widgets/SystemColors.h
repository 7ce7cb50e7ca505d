// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's named colours (button face, bevel shades, caption colours) taken from Qt's
// palettes, so every widget of the game agrees on them.
#pragma once

#include <QColor>
#include <QPalette>

namespace sudoku {

enum class TSystemColor {
    BtnFace,      // button face
    BtnHighlight, // lit bevel side
    BtnShadow,    // shaded bevel side
    Light3D,      // outer lit edge of a raised 3D border
    DkShadow3D,   // outer dark edge of a raised 3D border
    WindowText,
    WindowFrame,
    Window,
    Highlight, // selection highlight
    ActiveCaption,
    GradientActiveCaption,
    InactiveCaption,
    GradientInactiveCaption,
};

// Bevel shades and text colours come from the widget's own palette. The system colours
// do not depend on the widget's state, so the active colour group is used throughout.
// Caption colours have no palette role; they are derived from the application palette's
// highlight and window colours, the same for the whole program.
QColor SystemColor(TSystemColor color, const QPalette& palette);

// The same, taken from the application palette.
QColor SystemColor(TSystemColor color);

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21
// (black on white); text wants at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// The ink itself where it stands out from the background by at least the given ratio;
// else the ink moved towards white on a dark background (towards black on a light one)
// just far enough, so a coloured text keeps its hue on a dark desktop.
QColor LegibleOn(const QColor& ink, const QColor& background, double ratio = 4.5);

} // namespace sudoku
