// One complete look of the caption bar: background gradient or nine-part picture, border
// and caption text.
#pragma once

#include "PictureContent.h"
#include "TextSettings.h"

#include <QColor>
#include <QObject>
#include <QPixmap>

namespace sudoku {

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
    explicit TCaptionStyle(QObject* parent = nullptr);

    TBorderStyle BorderStyle() const { return m_borderStyle; }
    QColor BorderColor() const { return m_borderColor; }
    int BorderWidth() const { return m_borderWidth; }
    QColor ColorBegin() const { return m_colorBegin; }
    QColor ColorEnd() const { return m_colorEnd; }
    TGradientStyle GradientTyp() const { return m_gradientTyp; }
    QPixmap Picture() const { return m_picture; }
    TPictureContent* PictureContent() const { return m_pictureContent; }
    bool Stretch() const { return m_stretch; }
    TTextSettings* TextSettings() const { return m_textSettings; }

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
    template <typename T> void Store(T& field, T value);

    TBorderStyle m_borderStyle = bsNone;
    QColor m_borderColor{Qt::black};
    int m_borderWidth = 1;
    QColor m_colorBegin;
    QColor m_colorEnd;
    TGradientStyle m_gradientTyp = gsHorizontal;
    QPixmap m_picture;
    TPictureContent* m_pictureContent;
    bool m_stretch = false;
    TTextSettings* m_textSettings;
};

} // namespace sudoku
