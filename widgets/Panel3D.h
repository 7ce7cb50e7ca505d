// A bevelled container panel that can show a placed, stretched or tiled picture, several
// lines of 3D text (shadow, raised, sunken, outlined, scaled to fit), and lets its owner
// draw between the background and the text through OnPaint.
#pragma once

#include "OutlineStyle.h"
#include "TextStrings.h"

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

    TAlignment AlignmentHorz() const { return m_alignmentHorz; }
    TAlignmentVert AlignmentVert() const { return m_alignmentVert; }
    QPixmap Picture() const { return m_picture; }
    TAlignment PictureAlignmentHorz() const { return m_pictureAlignmentHorz; }
    TAlignmentVert PictureAlignmentVert() const { return m_pictureAlignmentVert; }
    bool PictureAll() const { return m_pictureAll; }
    bool PictureAutoSize() const { return m_pictureAutoSize; }
    bool PictureCenter() const { return m_pictureCenter; }
    bool PictureDock() const { return m_pictureDock; }
    bool PictureFullRepaint() const { return m_pictureFullRepaint; }
    bool PictureStretch() const { return m_pictureStretch; }
    bool PictureTransparent() const { return m_pictureTransparent; }
    TTextStrings& Text() { return m_text; }
    QStringList TextLines() const { return m_text.Lines(); }
    int TextAbstand() const { return m_textAbstand; }
    bool TextAntialiased() const { return m_textAntialiased; }
    bool TextOutline() const { return m_textOutline; }
    QColor TextOutlineColor() const { return m_textOutlineColor; }
    TOutlineStyle::TPenMode TextOutlineMode() const { return m_textOutlineMode; }
    TOutlineStyle::TPenStyle TextOutlineStyle() const { return m_textOutlineStyle; }
    int TextOutlineWidth() const { return m_textOutlineWidth; }
    bool TextScale() const { return m_textScale; }
    QColor TextShadowColor() const { return m_textShadowColor; }
    int TextShadowWidth() const { return m_textShadowWidth; }
    TTextStyle TextStyle() const { return m_textStyle; }
    bool Doublebuffered() const { return m_doublebuffered; }
    TBevelCut BevelInner() const { return m_bevelInner; }
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    int BevelWidth() const { return m_bevelWidth; }
    int BorderWidth() const { return m_borderWidth; }
    QColor Color() const { return m_color; }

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
    bool IsOpaque() const { return m_opaque; }

    // The painter of the paint pass in progress (for OnPaint handlers), else null.
    QPainter* Canvas() const { return m_canvas; }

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

    TAlignment m_alignmentHorz = taCenter;
    TAlignmentVert m_alignmentVert = taMiddleJustify;
    QPixmap m_picture;
    TAlignment m_pictureAlignmentHorz = taLeftJustify;
    TAlignmentVert m_pictureAlignmentVert = taTopJustify;
    bool m_pictureAll = false;
    bool m_pictureAutoSize = false;
    bool m_pictureCenter = false;
    bool m_pictureDock = false;
    bool m_pictureFullRepaint = true;
    bool m_pictureStretch = false;
    bool m_pictureTransparent = false;
    TTextStrings m_text;
    int m_textAbstand = 0;
    bool m_textAntialiased = true;
    bool m_textOutline = false;
    QColor m_textOutlineColor{Qt::white};
    TOutlineStyle::TPenMode m_textOutlineMode = TOutlineStyle::pmCopy;
    TOutlineStyle::TPenStyle m_textOutlineStyle = TOutlineStyle::psSolid;
    int m_textOutlineWidth = 0;
    bool m_textScale = false;
    QColor m_textShadowColor{128, 128, 128};
    int m_textShadowWidth = 1;
    TTextStyle m_textStyle = taShadow;
    bool m_doublebuffered = false;
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QColor m_color;

    bool m_opaque = false;
    // Set while the picture is drawn, so its own change does not schedule another repaint.
    bool m_drawing = false;
    bool m_pressedLeft = false;
    QPainter* m_canvas = nullptr;
};

} // namespace sudoku
