// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader access to the caption bar and its title buttons: the bar is a title bar
// named by its caption, each button a push button named by what it does, and a screen
// reader presses it as a click does.
#pragma once

#include <QString>

namespace sudoku {

class TSymbol;

// "Schließen", "Maximieren" ("Wiederherstellen" while the form is maximized),
// "Minimieren", "Hilfe", "Info".
QString SymbolAccessibleName(const TSymbol& symbol);

// Registers the interfaces of the caption bar and its buttons.
void InstallCaptionAccessibility();

} // namespace sudoku
