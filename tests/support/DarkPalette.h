// SPDX-License-Identifier: GPL-3.0-or-later
// A dark desktop palette, as a player's dark theme sets it: light text on dark grey.
#pragma once

#include <QColor>
#include <QPalette>

namespace sudoku::test {

inline QPalette DarkPalette() {
    QPalette p(QColor(53, 53, 53), QColor(42, 42, 42));
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return p;
}

// The same with buttons a shade lighter than the window, as most dark themes have them.
inline QPalette DarkPaletteLighterButtons() {
    QPalette p = DarkPalette();
    p.setColor(QPalette::Button, QColor(70, 70, 70));
    return p;
}

} // namespace sudoku::test
