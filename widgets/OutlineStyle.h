// SPDX-License-Identifier: GPL-3.0-or-later
// Pen and brush settings for text drawn as glyph outlines, shared by the 3D label and the
// caption bar, with the desktop's pen modes, pen styles and brush hatches.
#pragma once

#include <QColor>
#include <QObject>
#include <QPainter>
#include <QPixmap>

namespace sudoku {

class TOutlineStyle : public QObject {
    Q_OBJECT

public:
    enum TPenMode {
        pmBlack,
        pmWhite,
        pmNop,
        pmNot,
        pmCopy,
        pmNotCopy,
        pmMergePenNot,
        pmMaskPenNot,
        pmMergeNotPen,
        pmMaskNotPen,
        pmMerge,
        pmNotMerge,
        pmMask,
        pmNotMask,
        pmXor,
        pmNotXor
    };
    Q_ENUM(TPenMode)
    enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
    Q_ENUM(TPenStyle)
    enum TBrushStyle {
        bsSolid,
        bsClear,
        bsHorizontal,
        bsVertical,
        bsFDiagonal,
        bsBDiagonal,
        bsCross,
        bsDiagCross
    };
    Q_ENUM(TBrushStyle)
    enum TFillMode { fmTRANSPARENT, fmOPAQUE };
    Q_ENUM(TFillMode)

    Q_PROPERTY(QColor LineColor READ LineColor WRITE SetLineColor)
    Q_PROPERTY(TPenMode LineMode READ LineMode WRITE SetLineMode)
    Q_PROPERTY(TPenStyle LineStyle READ LineStyle WRITE SetLineStyle)
    Q_PROPERTY(int LineWidth READ LineWidth WRITE SetLineWidth)
    Q_PROPERTY(bool Fill READ Fill WRITE SetFill)
    Q_PROPERTY(QPixmap FillBitmap READ FillBitmap WRITE SetFillBitmap)
    Q_PROPERTY(QColor FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(QColor FillLineColor READ FillLineColor WRITE SetFillLineColor)
    Q_PROPERTY(TFillMode FillMode READ FillMode WRITE SetFillMode)
    Q_PROPERTY(TBrushStyle FillStyle READ FillStyle WRITE SetFillStyle)

public:
    // With ignoreUnchanged a setter given the current value does nothing; otherwise every
    // setter reports a change.
    explicit TOutlineStyle(bool ignoreUnchanged, QObject* parent = nullptr);

    QColor LineColor() const { return lineColor_; }
    TPenMode LineMode() const { return lineMode_; }
    TPenStyle LineStyle() const { return lineStyle_; }
    int LineWidth() const { return lineWidth_; }
    bool Fill() const { return fill_; }
    QPixmap FillBitmap() const { return fillBitmap_; }
    QColor FillColor() const { return fillColor_; }
    QColor FillLineColor() const { return fillLineColor_; }
    TFillMode FillMode() const { return fillMode_; }
    TBrushStyle FillStyle() const { return fillStyle_; }

    void SetLineColor(const QColor& value);
    void SetLineMode(TPenMode value);
    void SetLineStyle(TPenStyle value);
    // 1..255; values outside are clamped.
    void SetLineWidth(int value);
    void SetFill(bool value);
    void SetFillBitmap(const QPixmap& value);
    void SetFillColor(const QColor& value);
    void SetFillLineColor(const QColor& value);
    void SetFillMode(TFillMode value);
    void SetFillStyle(TBrushStyle value);

    // Copies every value and reports one change.
    void Assign(const TOutlineStyle& other);

    static QPainter::CompositionMode CompositionMode(TPenMode mode);
    static Qt::PenStyle QtPenStyle(TPenStyle style);
    static Qt::BrushStyle QtBrushStyle(TBrushStyle style);

Q_SIGNALS:
    // Fires after a setter stored a value; immediately is set when the owner has to repaint
    // at once (FillColor) rather than schedule a repaint.
    void Changed(bool immediately);

private:
    template <typename T> void Store(T& field, const T& value, bool immediately = false);

    bool ignoreUnchanged_;
    QColor lineColor_{Qt::black};
    TPenMode lineMode_ = pmCopy;
    TPenStyle lineStyle_ = psSolid;
    int lineWidth_ = 1;
    bool fill_ = false;
    QPixmap fillBitmap_;
    QColor fillColor_{Qt::white};
    QColor fillLineColor_{Qt::black};
    TFillMode fillMode_ = fmOPAQUE;
    TBrushStyle fillStyle_ = bsSolid;
};

} // namespace sudoku
