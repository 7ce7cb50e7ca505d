// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader access to the board, the number panel and the floating panel: the board
// is a table of cells named by row, column and content, and follows the selection.
#pragma once

#include <QString>

class QWidget;

namespace sudoku {

class TGame;
class TBoardView;

// What a screen reader says of a cell: "Zeile 3, Spalte 5: 7, vorgegeben",
// "Zeile 1, Spalte 2: leer, Notizen 1, 4, 9" or, while the board shows the computed
// possibilities, "Zeile 1, Spalte 2: leer, keine Möglichkeit".
QString CellAccessibleName(const TGame& game, int row, int column);

// Registers the interfaces of the board, the number panel and the floating panel with
// its caption bar.
void InstallViewAccessibility();

// What the number keys and the panel's upper row do now, as a screen reader hears it:
// "Zahlentasten tragen Zahlen ein" or "Zahlentasten schalten Notizen um".
QString ValueModeText(const TGame& game);

// Tells a screen reader that Tab switched what the number keys do: the board's selected
// cell, which has the focus, and the number panel describe it anew.
void AnnounceValueMode(QWidget* numberPanel, TBoardView* board);

// Tells a screen reader what changed on the board since the last call: a new board, a
// moved selection (it then reads the newly selected cell) or a changed selected cell.
void AnnounceBoardChanges(TBoardView* board);

} // namespace sudoku
