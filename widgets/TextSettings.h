// SPDX-License-Identifier: GPL-3.0-or-later
// How a caption bar places and decorates its caption text.
#pragma once

#include "widgets/OutlineStyle.h"

#include <QColor>
#include <QObject>

namespace sudoku {

// Holds the alignment, offsets, colours and effect of a caption text as Qt properties and tells
// listeners when they change. Setters write the private fields and emit Changed, and edits to the
// owned outline style arrive through the same signal. The object draws nothing itself; a listener
// reads the values back through the getters.
class TTextSettings : public QObject {
    Q_OBJECT

public:
    // Has the same entries in the same order as TEffectStyle, so the numeric values match; a new
    // style has to be added at the same place in both.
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

    TAlignmentHorz AlignmentHorz() const { return alignmentHorz_; }
    TAlignmentVert AlignmentVert() const { return alignmentVert_; }
    QColor ColorText() const { return colorText_; }
    QColor ColorShadow() const { return colorShadow_; }
    int OffsetHorz() const { return offsetHorz_; }
    int OffsetVert() const { return offsetVert_; }
    // The object stays owned by these settings and must not be deleted by the caller. Changes made
    // through the pointer take effect directly, and its Changed signal is passed on.
    TOutlineStyle* OutlineStyle() const { return outlineStyle_; }
    bool ShadowFill() const { return shadowFill_; }
    int ShadowWidth() const { return shadowWidth_; }
    TTextStyle Style() const { return style_; }

    void SetAlignmentHorz(TAlignmentHorz value);
    void SetAlignmentVert(TAlignmentVert value);
    // The two colours report a change even when unchanged.
    void SetColorText(const QColor& value);
    void SetColorShadow(const QColor& value);
    // Offsets are stored without a range check, so negative values are kept as given.
    void SetOffsetHorz(int value);
    void SetOffsetVert(int value);
    void SetShadowFill(bool value);
    // 0..255.
    void SetShadowWidth(int value);
    void SetStyle(TTextStyle value);
    // Copies the values of another outline style.
    void SetOutlineStyle(const TOutlineStyle& value) { outlineStyle_->Assign(value); }

Q_SIGNALS:
    // A value changed; immediately asks for a repaint at once instead of a scheduled one.
    void Changed(bool immediately);

private:
    // Defined in the source file, so it can be used only there.
    template <typename T> void Store(T& field, T value);

    TAlignmentHorz alignmentHorz_ = tahLeft;
    TAlignmentVert alignmentVert_ = tavCenter;
    QColor colorText_{Qt::black};
    QColor colorShadow_{192, 192, 192};
    int offsetHorz_ = 0;
    int offsetVert_ = 0;
    // Has no default here because the constructor creates it, with this object as its parent.
    TOutlineStyle* outlineStyle_;
    bool shadowFill_ = true;
    int shadowWidth_ = 1;
    // Together with the defaults above, this describes a one-pixel light grey shadow under black
    // text.
    TTextStyle style_ = taShadow;
};

} // namespace sudoku
