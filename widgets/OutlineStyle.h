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

    QColor LineColor() const { return m_lineColor; }
    TPenMode LineMode() const { return m_lineMode; }
    TPenStyle LineStyle() const { return m_lineStyle; }
    int LineWidth() const { return m_lineWidth; }
    bool Fill() const { return m_fill; }
    QPixmap FillBitmap() const { return m_fillBitmap; }
    QColor FillColor() const { return m_fillColor; }
    QColor FillLineColor() const { return m_fillLineColor; }
    TFillMode FillMode() const { return m_fillMode; }
    TBrushStyle FillStyle() const { return m_fillStyle; }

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

    bool m_ignoreUnchanged;
    QColor m_lineColor{Qt::black};
    TPenMode m_lineMode = pmCopy;
    TPenStyle m_lineStyle = psSolid;
    int m_lineWidth = 1;
    bool m_fill = false;
    QPixmap m_fillBitmap;
    QColor m_fillColor{Qt::white};
    QColor m_fillLineColor{Qt::black};
    TFillMode m_fillMode = fmOPAQUE;
    TBrushStyle m_fillStyle = bsSolid;
};

} // namespace sudoku
