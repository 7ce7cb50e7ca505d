// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <algorithm>

namespace sudoku {

namespace {

// One axis: the window's start and length (without frame), the frame before and after it,
// the available start and length, and the smallest length allowed.
void FitAxis(int& start, int& length, int before, int after, int areaStart, int areaLength, int minimum) {
    const int room = areaLength - before - after;
    if (length > room) length = std::max(room, minimum);
    const int areaEnd = areaStart + areaLength;
    if (start + length + after > areaEnd) start = areaEnd - after - length;
    if (start - before < areaStart) start = areaStart + before;
}

} // namespace

QRect FitOntoScreen(const QRect& bounds, const QMargins& frame, const QRect& available,
                    const QSize& minimum) {
    if (!available.isValid()) return bounds;
    int x = bounds.x();
    int y = bounds.y();
    int width = bounds.width();
    int height = bounds.height();
    FitAxis(x, width, frame.left(), frame.right(), available.x(), available.width(), minimum.width());
    FitAxis(y, height, frame.top(), frame.bottom(), available.y(), available.height(), minimum.height());
    return QRect(x, y, width, height);
}

void TNormalBounds::Start(const QRect& kept, const QRect& shown) {
    kept_ = kept;
    shown_ = shown;
}

void TNormalBounds::Moved(const QRect& geometry) {
    if (!systemMoving_ && geometry != shown_) kept_ = geometry;
    shown_ = geometry;
}

} // namespace sudoku
