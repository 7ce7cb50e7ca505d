// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-exact fills, lines and 3D edges shared by the widgets. Coordinates are logical
// pixels; rectangles given as left, top, right, bottom exclude their right and bottom edges.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace sudoku {

// Fills [l, r) x [t, b); nothing when the rectangle is empty or inverted.
void FillLTRB(QPainter& canvas, int l, int t, int r, int b, const QColor& color);

// Sets one pixel.
void SetPixel(QPainter& canvas, int x, int y, const QColor& color);

// A one-pixel line between two points on one row or one column, the end point left out
// (the start point is always set, as a pen moving from there would set it).
void LineExcludingEnd(QPainter& canvas, int x1, int y1, int x2, int y2, const QColor& color);

// One-pixel bevel frame just inside r: the top row and left column in topLeft, then the
// right column and bottom row in bottomRight, which therefore own the top-right and
// bottom-left corners.
void BevelFrame(QPainter& canvas, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

// A closed one-pixel outline just inside r, all four corners set.
void OutlineFrame(QPainter& canvas, const QRect& r, const QColor& color, int thickness = 1);

// The desktop's 3D edges, built from up to one outer and one inner one-pixel frame.
enum TEdgeFlags {
    EdgeRaisedOuter = 0x1,
    EdgeSunkenOuter = 0x2,
    EdgeRaisedInner = 0x4,
    EdgeSunkenInner = 0x8,
    EdgeRaised = EdgeRaisedOuter | EdgeRaisedInner,
    EdgeSunken = EdgeSunkenOuter | EdgeSunkenInner,
    EdgeEtched = EdgeSunkenOuter | EdgeRaisedInner,
    EdgeBump = EdgeRaisedOuter | EdgeSunkenInner,
};

// Draws the outer frame (if any) on r's edge and the inner one a pixel further in (on the
// edge when there is no outer one):
// raised outer 3D light / 3D dark shadow, sunken outer button shadow / button highlight,
// raised inner button highlight / button shadow, sunken inner 3D dark shadow / 3D light.
void DrawEdge(QPainter& canvas, const QRect& r, int edge, const QPalette& palette);

} // namespace sudoku
