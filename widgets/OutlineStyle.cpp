#include "OutlineStyle.h"

#include <algorithm>

namespace sudoku {

TOutlineStyle::TOutlineStyle(bool ignoreUnchanged, QObject* parent)
    : QObject(parent), m_ignoreUnchanged(ignoreUnchanged) {}

template <typename T> void TOutlineStyle::Store(T& field, const T& value, bool immediately) {
    if (m_ignoreUnchanged && field == value) return;
    field = value;
    Q_EMIT Changed(immediately);
}

void TOutlineStyle::SetLineColor(const QColor& value) {
    Store(m_lineColor, value);
}
void TOutlineStyle::SetLineMode(TPenMode value) {
    Store(m_lineMode, value);
}
void TOutlineStyle::SetLineStyle(TPenStyle value) {
    Store(m_lineStyle, value);
}
void TOutlineStyle::SetLineWidth(int value) {
    Store(m_lineWidth, std::clamp(value, 1, 255));
}
void TOutlineStyle::SetFill(bool value) {
    Store(m_fill, value);
}
void TOutlineStyle::SetFillColor(const QColor& value) {
    Store(m_fillColor, value, true);
}
void TOutlineStyle::SetFillLineColor(const QColor& value) {
    Store(m_fillLineColor, value);
}
void TOutlineStyle::SetFillMode(TFillMode value) {
    Store(m_fillMode, value);
}
void TOutlineStyle::SetFillStyle(TBrushStyle value) {
    Store(m_fillStyle, value);
}

void TOutlineStyle::SetFillBitmap(const QPixmap& value) {
    // Pixmaps share their data, so the copy is cheap and later changes of the caller's
    // pixmap do not reach this one.
    m_fillBitmap = value;
    Q_EMIT Changed(false);
}

void TOutlineStyle::Assign(const TOutlineStyle& other) {
    m_lineColor = other.m_lineColor;
    m_lineMode = other.m_lineMode;
    m_lineStyle = other.m_lineStyle;
    m_lineWidth = other.m_lineWidth;
    m_fill = other.m_fill;
    m_fillBitmap = other.m_fillBitmap;
    m_fillColor = other.m_fillColor;
    m_fillLineColor = other.m_fillLineColor;
    m_fillMode = other.m_fillMode;
    m_fillStyle = other.m_fillStyle;
    Q_EMIT Changed(false);
}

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
    case pmNotMerge:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask:
        return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    }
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
    return Qt::SolidPattern;
}

} // namespace sudoku
