// The eighteen 16 x 16 toolbar pictures in their three looks: normal, under the mouse and
// disabled. Drawn in code, so they stay crisp at any device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace sudoku {

enum class TPictureLook { Normal, Hot, Disabled };

// Index meaning: 0 restart, 1 new game, 2 copy, 3 paste, 4..11 the shapes, 12..15 the
// levels as dot patterns, 16 show possibilities, 17 info.
constexpr int ToolbarPictureCount = 18;

QPixmap ToolbarPicture(int index, TPictureLook look, qreal devicePixelRatio = 1.0);
// The three looks together, for a tool button.
QIcon ToolbarIcon(int index);

} // namespace sudoku
