// How a caption bar places and decorates its caption text.
#pragma once

#include "OutlineStyle.h"

#include <QColor>
#include <QObject>

namespace sudoku {

class TTextSettings : public QObject {
    Q_OBJECT

public:
    enum TTextStyle { taNone, taShadow, taOuter, taInner, taOutline, taOutlineFill };
    Q_ENUM(TTextStyle)
    enum TAlignmentHorz { tahLeft, tahCenter, tahRight };
    Q_ENUM(TAlignmentHorz)
    enum TAlignmentVert { tavTop, tavCenter, tavBottom };
    Q_ENUM(TAlignmentVert)

    Q_PROPERTY(TAlignmentHorz AlignmentHorz READ AlignmentHorz WRITE SetAlignmentHorz)
    Q_PROPERTY(TAlignmentVert AlignmentVert READ AlignmentVert WRITE SetAlignmentVert)
    Q_PROPERTY(QColor ColorText READ ColorText WRITE SetColorText)
    Q_PROPERTY(QColor ColorShadow READ ColorShadow WRITE SetColorShadow)
    Q_PROPERTY(int OffsetHorz READ OffsetHorz WRITE SetOffsetHorz)
    Q_PROPERTY(int OffsetVert READ OffsetVert WRITE SetOffsetVert)
    Q_PROPERTY(TOutlineStyle* OutlineStyle READ OutlineStyle)
    Q_PROPERTY(bool ShadowFill READ ShadowFill WRITE SetShadowFill)
    Q_PROPERTY(int ShadowWidth READ ShadowWidth WRITE SetShadowWidth)
    Q_PROPERTY(TTextStyle Style READ Style WRITE SetStyle)

public:
    explicit TTextSettings(QObject* parent = nullptr);

    TAlignmentHorz AlignmentHorz() const { return m_alignmentHorz; }
    TAlignmentVert AlignmentVert() const { return m_alignmentVert; }
    QColor ColorText() const { return m_colorText; }
    QColor ColorShadow() const { return m_colorShadow; }
    int OffsetHorz() const { return m_offsetHorz; }
    int OffsetVert() const { return m_offsetVert; }
    TOutlineStyle* OutlineStyle() const { return m_outlineStyle; }
    bool ShadowFill() const { return m_shadowFill; }
    int ShadowWidth() const { return m_shadowWidth; }
    TTextStyle Style() const { return m_style; }

    void SetAlignmentHorz(TAlignmentHorz value);
    void SetAlignmentVert(TAlignmentVert value);
    // The two colours report a change even when unchanged.
    void SetColorText(const QColor& value);
    void SetColorShadow(const QColor& value);
    void SetOffsetHorz(int value);
    void SetOffsetVert(int value);
    void SetShadowFill(bool value);
    // 0..255.
    void SetShadowWidth(int value);
    void SetStyle(TTextStyle value);
    // Copies the values of another outline style.
    void SetOutlineStyle(const TOutlineStyle& value) { m_outlineStyle->Assign(value); }

Q_SIGNALS:
    // A value changed; immediately asks for a repaint at once instead of a scheduled one.
    void Changed(bool immediately);

private:
    template <typename T> void Store(T& field, T value);

    TAlignmentHorz m_alignmentHorz = tahLeft;
    TAlignmentVert m_alignmentVert = tavCenter;
    QColor m_colorText{Qt::black};
    QColor m_colorShadow{192, 192, 192};
    int m_offsetHorz = 0;
    int m_offsetVert = 0;
    TOutlineStyle* m_outlineStyle;
    bool m_shadowFill = true;
    int m_shadowWidth = 1;
    TTextStyle m_style = taShadow;
};

} // namespace sudoku
