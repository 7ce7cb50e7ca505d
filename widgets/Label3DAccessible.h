// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader access to the 3D label: a static text named by what it shows, and the
// label of its FocusControl, as a toolkit label is of its buddy.
#pragma once

namespace sudoku {

// Registers the interface of the 3D label.
void InstallLabel3DAccessibility();

} // namespace sudoku
