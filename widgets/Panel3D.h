// SPDX-License-Identifier: GPL-3.0-or-later
// A bevelled container panel that can show a placed, stretched or tiled picture, several
// lines of 3D text (shadow, raised, sunken, outlined, scaled to fit), and lets its owner
// draw between the background and the text through OnPaint.
#pragma once

#include "widgets/OutlineStyle.h"
#include "widgets/TextStrings.h"

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace sudoku {

class TPanel3D : public QWidget {
    Q_OBJECT

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TAlignmentVert { taTopJustify, taBottomJustify, taMiddleJustify };
    Q_ENUM(TAlignmentVert)
    enum TTextStyle { taNone, taShadow, taOuter, taInner };
    Q_ENUM(TTextStyle)
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)

    Q_PROPERTY(TAlignment AlignmentHorz READ AlignmentHorz WRITE SetAlignmentHorz)
    Q_PROPERTY(TAlignmentVert AlignmentVert READ AlignmentVert WRITE SetAlignmentVert)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(TAlignment PictureAlignmentHorz READ PictureAlignmentHorz WRITE SetPictureAlignmentHorz)
    Q_PROPERTY(TAlignmentVert PictureAlignmentVert READ PictureAlignmentVert WRITE SetPictureAlignmentVert)
    Q_PROPERTY(bool PictureAll READ PictureAll WRITE SetPictureAll)
    Q_PROPERTY(bool PictureAutoSize READ PictureAutoSize WRITE SetPictureAutoSize)
    Q_PROPERTY(bool PictureCenter READ PictureCenter WRITE SetPictureCenter)
    Q_PROPERTY(bool PictureDock READ PictureDock WRITE SetPictureDock)
    Q_PROPERTY(bool PictureFullRepaint READ PictureFullRepaint WRITE SetPictureFullRepaint)
    Q_PROPERTY(bool PictureStretch READ PictureStretch WRITE SetPictureStretch)
    Q_PROPERTY(bool PictureTransparent READ PictureTransparent WRITE SetPictureTransparent)
    Q_PROPERTY(QStringList Text READ TextLines WRITE SetText)
    Q_PROPERTY(int TextAbstand READ TextAbstand WRITE SetTextAbstand)
    Q_PROPERTY(bool TextAntialiased READ TextAntialiased WRITE SetTextAntialiased)
    Q_PROPERTY(bool TextOutline READ TextOutline WRITE SetTextOutline)
    Q_PROPERTY(QColor TextOutlineColor READ TextOutlineColor WRITE SetTextOutlineColor)
    Q_PROPERTY(TOutlineStyle::TPenMode TextOutlineMode READ TextOutlineMode WRITE SetTextOutlineMode)
    Q_PROPERTY(TOutlineStyle::TPenStyle TextOutlineStyle READ TextOutlineStyle WRITE SetTextOutlineStyle)
    Q_PROPERTY(int TextOutlineWidth READ TextOutlineWidth WRITE SetTextOutlineWidth)
    Q_PROPERTY(bool TextScale READ TextScale WRITE SetTextScale)
    Q_PROPERTY(QColor TextShadowColor READ TextShadowColor WRITE SetTextShadowColor)
    Q_PROPERTY(int TextShadowWidth READ TextShadowWidth WRITE SetTextShadowWidth)
    Q_PROPERTY(TTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
    Q_PROPERTY(bool Doublebuffered READ Doublebuffered WRITE SetDoublebuffered)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)

public:
    explicit TPanel3D(QWidget* parent = nullptr);
    ~TPanel3D() override;

    TAlignment AlignmentHorz() const { return alignmentHorz_; }
    TAlignmentVert AlignmentVert() const { return alignmentVert_; }
    QPixmap Picture() const { return picture_; }
    TAlignment PictureAlignmentHorz() const { return pictureAlignmentHorz_; }
    TAlignmentVert PictureAlignmentVert() const { return pictureAlignmentVert_; }
    bool PictureAll() const { return pictureAll_; }
    bool PictureAutoSize() const { return pictureAutoSize_; }
    bool PictureCenter() const { return pictureCenter_; }
    bool PictureDock() const { return pictureDock_; }
    bool PictureFullRepaint() const { return pictureFullRepaint_; }
    bool PictureStretch() const { return pictureStretch_; }
    bool PictureTransparent() const { return pictureTransparent_; }
    TTextStrings& Text() { return text_; }
    QStringList TextLines() const { return text_.Lines(); }
    int TextAbstand() const { return textAbstand_; }
    bool TextAntialiased() const { return textAntialiased_; }
    bool TextOutline() const { return textOutline_; }
    QColor TextOutlineColor() const { return textOutlineColor_; }
    TOutlineStyle::TPenMode TextOutlineMode() const { return textOutlineMode_; }
    TOutlineStyle::TPenStyle TextOutlineStyle() const { return textOutlineStyle_; }
    int TextOutlineWidth() const { return textOutlineWidth_; }
    bool TextScale() const { return textScale_; }
    QColor TextShadowColor() const { return textShadowColor_; }
    int TextShadowWidth() const { return textShadowWidth_; }
    TTextStyle TextStyle() const { return textStyle_; }
    bool Doublebuffered() const { return doublebuffered_; }
    TBevelCut BevelInner() const { return bevelInner_; }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    int BevelWidth() const { return bevelWidth_; }
    int BorderWidth() const { return borderWidth_; }
    QColor Color() const { return color_; }

    void SetAlignmentHorz(TAlignment value);
    void SetAlignmentVert(TAlignmentVert value);
    // Keeps its own copy of the picture.
    void SetPicture(const QPixmap& value);
    void SetPictureAlignmentHorz(TAlignment value);
    void SetPictureAlignmentVert(TAlignmentVert value);
    void SetPictureAll(bool value);
    void SetPictureAutoSize(bool value);
    // True clears PictureDock.
    void SetPictureCenter(bool value);
    // True clears PictureStretch and PictureCenter.
    void SetPictureDock(bool value);
    // Stored only; takes effect at the next move or resize.
    void SetPictureFullRepaint(bool value);
    // True clears PictureDock.
    void SetPictureStretch(bool value);
    void SetPictureTransparent(bool value);
    void SetText(const QStringList& lines);
    void SetTextAbstand(int value);
    void SetTextAntialiased(bool value);
    void SetTextOutline(bool value);
    void SetTextOutlineColor(const QColor& value);
    void SetTextOutlineMode(TOutlineStyle::TPenMode value);
    void SetTextOutlineStyle(TOutlineStyle::TPenStyle value);
    void SetTextOutlineWidth(int value);
    void SetTextScale(bool value);
    void SetTextShadowColor(const QColor& value);
    void SetTextShadowWidth(int value);
    void SetTextStyle(TTextStyle value);
    // Qt composes every widget off-screen already; the flag is kept for the forms that set it.
    void SetDoublebuffered(bool value);
    void SetBevelInner(TBevelCut value);
    void SetBevelOuter(TBevelCut value);
    void SetBevelWidth(int value);
    void SetBorderWidth(int value);
    void SetColor(const QColor& value);

    // The outer bevel counts one pixel more than its width here.
    int TextInset() const;
    int PictureInset() const;
    // The rectangle the text lines are laid out in.
    QRect TextArea() const;
    QRect PictureRect() const;
    // Whether a picture covers the whole panel, so nothing behind it needs painting.
    bool IsOpaque() const { return opaque_; }

    // The painter of the paint pass in progress (for OnPaint handlers), else null.
    QPainter* Canvas() const { return canvas_; }

    // Runs one whole paint pass (background, picture, OnPaint, text) into canvas.
    void PaintTo(QPainter& canvas);

Q_SIGNALS:
    // Inside every paint pass, after the background and the picture and before the text;
    // canvas paints in panel coordinates.
    void OnPaint(QPainter* canvas);
    // Each time the pointer has left the panel.
    void OnMouseLeave();
    // Mouse button pressed (also on the second press of a double click), moved (with or
    // without a button held) and released; positions are in panel coordinates.
    void OnMouseDown(QMouseEvent* event);
    void OnMouseMove(QMouseEvent* event);
    void OnMouseUp(QMouseEvent* event);
    // The left button went down and came up again over the panel.
    void OnClick();
    void OnDblClick();
    // After every size change.
    void OnResize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void DrawBase(QPainter& canvas);
    void DrawPicture(QPainter& canvas);
    void DrawPictureAllBevel(QPainter& canvas);
    void DrawText(QPainter& canvas);
    void PictureChanged();
    void ApplyAutoSize();
    template <typename T> void Store(T& field, T value);
    template <typename T> void StoreIfChanged(T& field, T value);

    TAlignment alignmentHorz_ = taCenter;
    TAlignmentVert alignmentVert_ = taMiddleJustify;
    QPixmap picture_;
    TAlignment pictureAlignmentHorz_ = taLeftJustify;
    TAlignmentVert pictureAlignmentVert_ = taTopJustify;
    bool pictureAll_ = false;
    bool pictureAutoSize_ = false;
    bool pictureCenter_ = false;
    bool pictureDock_ = false;
    bool pictureFullRepaint_ = true;
    bool pictureStretch_ = false;
    bool pictureTransparent_ = false;
    TTextStrings text_;
    int textAbstand_ = 0;
    bool textAntialiased_ = true;
    bool textOutline_ = false;
    QColor textOutlineColor_{Qt::white};
    TOutlineStyle::TPenMode textOutlineMode_ = TOutlineStyle::pmCopy;
    TOutlineStyle::TPenStyle textOutlineStyle_ = TOutlineStyle::psSolid;
    int textOutlineWidth_ = 0;
    bool textScale_ = false;
    QColor textShadowColor_{128, 128, 128};
    int textShadowWidth_ = 1;
    TTextStyle textStyle_ = taShadow;
    bool doublebuffered_ = false;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    QColor color_;

    bool opaque_ = false;
    // Set while the picture is drawn, so its own change does not schedule another repaint.
    bool drawing_ = false;
    bool pressedLeft_ = false;
    QPainter* canvas_ = nullptr;
};

} // namespace sudoku
