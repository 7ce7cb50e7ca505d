// SPDX-License-Identifier: GPL-3.0-or-later
// Board geometry shared by the layout, the drawing and the mouse: cell sizes from the
// board's size, cell rectangles, the small-glyph raster and the font sizes. Plain C++.
#pragma once

#include <cmath>

namespace sudoku {

// Round half to even, as the drawing rules round.
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

struct TRectI {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // right and bottom excluded
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRectI&, const TRectI&) = default;
};

// The board's place in the main window (FormResize).
struct TBoardLayout {
    int CellWidth = 0;
    int CellHeight = 0;
    TRectI Bounds; // in window client coordinates
};

// clientWidth/clientHeight: the window's client area; the three docked bars' heights.
inline TBoardLayout LayoutBoard(int gridSize, int clientWidth, int clientHeight, int toolbarHeight,
                                int numberPanelHeight, int statusBarHeight) {
    TBoardLayout layout;
    const int available = clientHeight - statusBarHeight - numberPanelHeight - toolbarHeight;
    layout.CellWidth = (clientWidth - 10) / gridSize;
    layout.CellHeight = (available - 10) / gridSize;
    const int w = gridSize * layout.CellWidth + 10;
    const int h = gridSize * layout.CellHeight + 10;
    const int left = (clientWidth - w) / 2;
    const int top = toolbarHeight + (available - h) / 2;
    layout.Bounds = {left, top, left + w, top + h};
    return layout;
}

// The cell with its lines.
inline TRectI CellRect(int column, int row, int cellWidth, int cellHeight) {
    return {column * cellWidth + 5, row * cellHeight + 5, (column + 1) * cellWidth + 5,
            (row + 1) * cellHeight + 5};
}

// The cell without the lines around it.
inline TRectI InnerRect(int column, int row, int cellWidth, int cellHeight) {
    return {column * cellWidth + 6, row * cellHeight + 6, (column + 1) * cellWidth + 5,
            (row + 1) * cellHeight + 5};
}

// Small glyphs per row of a cell: the square root of GridSize, rounded up.
inline int MarksPerRow(int gridSize) {
    int n = 1;
    while (n * n < gridSize)
        ++n;
    return n;
}

// Point size of the numbers in the cells.
inline int NumberFontSize(int cellHeight) {
    return RoundHalfEven(cellHeight * 0.6);
}
// Point size of the small glyphs (candidates and marks).
inline int SmallFontSize(int cellHeight) {
    return RoundHalfEven(cellHeight / 3.0 * 0.55);
}

// Where the small glyph of number index j (0-based) goes in a cell.
inline TRectI SmallGlyphRect(int column, int row, int j, int cellWidth, int cellHeight, int gridSize) {
    const int n = MarksPerRow(gridSize);
    // Kept to four decimal places, as the glyph raster is defined.
    const double gw = std::round(cellWidth / static_cast<double>(n) * 10000.0) / 10000.0;
    const double gh = std::round(cellHeight / static_cast<double>(n) * 10000.0) / 10000.0;
    const int left = column * cellWidth + 7 + RoundHalfEven((j % n) * gw);
    const int top = row * cellHeight + 6 + RoundHalfEven((j / n) * gh);
    return {left, top, left + RoundHalfEven(gw), top + RoundHalfEven(gh)};
}

} // namespace sudoku
