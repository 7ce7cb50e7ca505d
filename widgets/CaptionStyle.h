// SPDX-License-Identifier: GPL-3.0-or-later
// One complete look of the caption bar: background gradient or nine-part picture, border
// and caption text.
#pragma once

#include "widgets/PictureContent.h"
#include "widgets/TextSettings.h"

#include <QColor>
#include <QObject>
#include <QPixmap>

namespace sudoku {

// Bundles the values that describe a caption bar's look and offers them as Qt properties. It draws
// nothing itself: whoever paints reads the getters and listens to Changed. Plain values are
// members with setters, while the picture margins and the text settings are child objects that
// exist for the style's whole life and are edited in place. Their changes arrive through the same
// signal, so one connection covers the whole style.
class TCaptionStyle : public QObject {
    Q_OBJECT

public:
    enum TBorderStyle {
        bsNone,
        bsSingle,
        bsFlat,
        bsDouble,
        bsRaisedPanel,
        bsSunkenPanel,
        bsRaised3d,
        bsSunken3d,
        bsEtched,
        bsEmbossed
    };
    // Makes the value names known to Qt's meta-object system, so the property can be read and
    // written by name.
    Q_ENUM(TBorderStyle)
    enum TGradientStyle {
        gsNone,
        gsFill,
        gsHorizontal,
        gsVertical,
        gsRectangle,
        gsVertCenter,
        gsHorizCenter,
        gsLeftTop,
        gsRightTop,
        gsLeftTopRightBottom,
        gsRightTopLeftBottom,
        gsElliptic
    };
    Q_ENUM(TGradientStyle)

    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QColor ColorBegin READ ColorBegin WRITE SetColorBegin)
    Q_PROPERTY(QColor ColorEnd READ ColorEnd WRITE SetColorEnd)
    Q_PROPERTY(TGradientStyle GradientTyp READ GradientTyp WRITE SetGradientTyp)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(TPictureContent* PictureContent READ PictureContent)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(TTextSettings* TextSettings READ TextSettings)

public:
    // The gradient colors are read from the system once, here; a later change of the system colors
    // does not reach an existing style.
    explicit TCaptionStyle(QObject* parent = nullptr);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    QColor BorderColor() const { return borderColor_; }
    int BorderWidth() const { return borderWidth_; }
    QColor ColorBegin() const { return colorBegin_; }
    QColor ColorEnd() const { return colorEnd_; }
    TGradientStyle GradientTyp() const { return gradientTyp_; }
    // Returned by value, which is cheap because QPixmap shares its data until one copy is changed.
    QPixmap Picture() const { return picture_; }
    // Belongs to the style: change its values through the pointer, but do not delete it.
    TPictureContent* PictureContent() const { return pictureContent_; }
    bool Stretch() const { return stretch_; }
    TTextSettings* TextSettings() const { return textSettings_; }

    void SetBorderStyle(TBorderStyle value);
    void SetBorderColor(const QColor& value);
    // At least 1.
    void SetBorderWidth(int value);
    void SetColorBegin(const QColor& value);
    void SetColorEnd(const QColor& value);
    void SetGradientTyp(TGradientStyle value);
    // Keeps its own copy; reports a change every time.
    void SetPicture(const QPixmap& value);
    void SetStretch(bool value);

Q_SIGNALS:
    // Any value of the style, its margins or its text settings changed; immediately asks
    // for a repaint at once.
    void Changed(bool immediately);

private:
    // Defined in the source file, so only code there can use it.
    template <typename T> void Store(T& field, T value);

    TBorderStyle borderStyle_ = bsNone;
    QColor borderColor_{Qt::black};
    int borderWidth_ = 1;
    // Both gradient colors have no default here; the constructor's initializer list sets them.
    QColor colorBegin_;
    QColor colorEnd_;
    TGradientStyle gradientTyp_ = gsHorizontal;
    QPixmap picture_;
    // Created with the style as its QObject parent and therefore deleted with it; the same holds
    // for textSettings_.
    TPictureContent* pictureContent_;
    bool stretch_ = false;
    TTextSettings* textSettings_;
};

} // namespace sudoku
