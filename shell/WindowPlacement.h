// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window goes at start-up: the bounds of the last run, moved (and only if
// they must, shrunk) so the whole window, frame included, lies on the available screen
// area. Saved bounds from a larger screen or a lower scale factor would otherwise leave
// the number panel and the status bar out of reach.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace sudoku {

// bounds: the window without its frame; frame: what the window manager adds around it;
// available: the screen area without panels; minimum: the smallest size the window takes.
// When even the minimum size does not fit, the top-left corner stays visible, since that
// is where the menu is.
QRect FitOntoScreen(const QRect& bounds, const QMargins& frame, const QRect& available, const QSize& minimum);

} // namespace sudoku
