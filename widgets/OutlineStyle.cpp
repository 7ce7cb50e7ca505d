// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/OutlineStyle.h"

#include <algorithm>

namespace sudoku {

// Holds the pen and brush settings for outlined text and tells its owner when they change. Most
// setters go through Store, which compares, writes and emits Changed; SetFillBitmap and Assign
// write directly and emit it themselves. Nothing is drawn here: the static functions at the end
// translate the settings' enums into Qt's for the code that paints.
TOutlineStyle::TOutlineStyle(bool ignoreUnchanged, QObject* parent)
    : QObject(parent), ignoreUnchanged_(ignoreUnchanged) {}

// The field is written before the signal goes out, so a slot reading the style back sees the new
// value.
template <typename T> void TOutlineStyle::Store(T& field, const T& value, bool immediately) {
    if (ignoreUnchanged_ && field == value) return;
    field = value;
    Q_EMIT Changed(immediately);
}

void TOutlineStyle::SetLineColor(const QColor& value) {
    Store(lineColor_, value);
}
void TOutlineStyle::SetLineMode(TPenMode value) {
    Store(lineMode_, value);
}
void TOutlineStyle::SetLineStyle(TPenStyle value) {
    Store(lineStyle_, value);
}
void TOutlineStyle::SetLineWidth(int value) {
    // Clamped before the comparison: with ignoreUnchanged_ set and a width of 255, passing 300
    // counts as unchanged and emits nothing.
    Store(lineWidth_, std::clamp(value, 1, 255));
}
void TOutlineStyle::SetFill(bool value) {
    Store(fill_, value);
}
void TOutlineStyle::SetFillColor(const QColor& value) {
    // The one setter that asks for an immediate repaint.
    Store(fillColor_, value, true);
}
void TOutlineStyle::SetFillLineColor(const QColor& value) {
    Store(fillLineColor_, value);
}
void TOutlineStyle::SetFillMode(TFillMode value) {
    Store(fillMode_, value);
}
void TOutlineStyle::SetFillStyle(TBrushStyle value) {
    Store(fillStyle_, value);
}

void TOutlineStyle::SetFillBitmap(const QPixmap& value) {
    // Pixmaps share their data, so the copy is cheap and later changes of the caller's
    // pixmap do not reach this one.
    fillBitmap_ = value;
    // QPixmap has no equality operator, so Store cannot take it, and this setter emits even when
    // ignoreUnchanged_ is set.
    Q_EMIT Changed(false);
}

// Writes the fields directly so that listeners get one signal, after the whole set is in place.
// ignoreUnchanged_ stays as this object was built with it. A setting added to the class has to be
// added here too.
void TOutlineStyle::Assign(const TOutlineStyle& other) {
    lineColor_ = other.lineColor_;
    lineMode_ = other.lineMode_;
    lineStyle_ = other.lineStyle_;
    lineWidth_ = other.lineWidth_;
    fill_ = other.fill_;
    fillBitmap_ = other.fillBitmap_;
    fillColor_ = other.fillColor_;
    fillLineColor_ = other.fillLineColor_;
    fillMode_ = other.fillMode_;
    fillStyle_ = other.fillStyle_;
    Q_EMIT Changed(false);
}

// The names tell which operand is inverted: PenNot inverts the destination, NotPen the pen. Merge
// is a bitwise or, Mask a bitwise and.
QPainter::CompositionMode TOutlineStyle::CompositionMode(TPenMode mode) {
    switch (mode) {
    case pmBlack:
        return QPainter::RasterOp_ClearDestination;
    case pmWhite:
        return QPainter::RasterOp_SetDestination;
    case pmNop:
        return QPainter::CompositionMode_Destination;
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    // Source-over rather than a raster operation, so alpha in the pen colour still blends.
    case pmCopy:
        return QPainter::CompositionMode_SourceOver;
    case pmNotCopy:
        return QPainter::RasterOp_NotSource;
    case pmMergePenNot:
        return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot:
        return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen:
        return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen:
        return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge:
        return QPainter::RasterOp_SourceOrDestination;
    // Not (pen or destination) equals not pen and not destination. With pen 1100 and destination
    // 1010 both give 0001.
    case pmNotMerge:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask:
        return QPainter::RasterOp_SourceAndDestination;
    // By the same rule not (pen and destination) becomes an or of the inverses: 0011 or 0101 gives
    // 0111.
    case pmNotMask:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    }
    // Reached only by a value outside the enum, which is then treated like pmCopy.
    return QPainter::CompositionMode_SourceOver;
}

Qt::PenStyle TOutlineStyle::QtPenStyle(TPenStyle style) {
    switch (style) {
    case psSolid:
        return Qt::SolidLine;
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    // Qt has no pen style that keeps the line inside the shape, so this is a plain solid line.
    case psInsideFrame:
        return Qt::SolidLine;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle TOutlineStyle::QtBrushStyle(TBrushStyle style) {
    switch (style) {
    case bsSolid:
        return Qt::SolidPattern;
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    }
    // A value outside the enum fills solid, as bsSolid does.
    return Qt::SolidPattern;
}

} // namespace sudoku
