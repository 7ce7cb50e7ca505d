// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader access to the main window's own parts: the status bar's score, time and
// message, and the toolbar's info button, which shows only a picture.
#pragma once

class QToolBar;
class QAction;

namespace sudoku {

// Registers the interfaces of the shell, of the board's view and of the 3D labels.
void InstallAccessibility();

// Names the toolbar button of an action that shows only a picture.
void NameToolButton(QToolBar* bar, QAction* action, const char* name);

} // namespace sudoku
