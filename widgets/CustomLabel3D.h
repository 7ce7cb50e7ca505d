// SPDX-License-Identifier: GPL-3.0-or-later
// A lightweight label that shows its caption, or several lines of text, with a 3D effect:
// a solid or single shadow, a raised or sunken look, a halo, or stroked and filled glyph
// outlines. It draws one of seven frames, keeps margins, can scale its font to fill the
// label, wrap words, and move the focus to another control on its accelerator key.
#pragma once

#include "widgets/OutlineStyle.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace sudoku {

class TCustomLabel3D : public QWidget {
    Q_OBJECT

public:
    enum TTextStyle { taNone, taShadow, taOuter, taInner, taOutline, taOutlineFill };
    Q_ENUM(TTextStyle)
    enum TLabelBorderStyle {
        sbsNone,
        sbsSingle,
        sbsFlat,
        sbsLowered,
        sbsRaised,
        sbsFrame,
        sbsInFrame,
        sbsBorder
    };
    Q_ENUM(TLabelBorderStyle)
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TTextLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TTextLayout)

    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(TLabelBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(QStringList Text READ Text WRITE SetText)
    Q_PROPERTY(bool TextAntialiased READ TextAntialiased WRITE SetTextAntialiased)
    Q_PROPERTY(int TextOffsetHorz READ TextOffsetHorz WRITE SetTextOffsetHorz)
    Q_PROPERTY(int TextOffsetVert READ TextOffsetVert WRITE SetTextOffsetVert)
    Q_PROPERTY(TOutlineStyle* TextOutlineStyle READ TextOutlineStyle)
    Q_PROPERTY(bool TextScale READ TextScale WRITE SetTextScale)
    Q_PROPERTY(QColor TextShadowColor READ TextShadowColor WRITE SetTextShadowColor)
    Q_PROPERTY(bool TextShadowFill READ TextShadowFill WRITE SetTextShadowFill)
    Q_PROPERTY(int TextShadowWidth READ TextShadowWidth WRITE SetTextShadowWidth)
    Q_PROPERTY(TTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    // Passed in RenderText's flags to measure instead of draw.
    static constexpr int CalcRect = 0x40000000;

    explicit TCustomLabel3D(QWidget* parent = nullptr);
    ~TCustomLabel3D() override;

    TAlignment Alignment() const { return alignment_; }
    bool AutoSize() const { return autoSize_; }
    QColor BorderColor() const { return borderColor_; }
    TLabelBorderStyle BorderStyle() const { return borderStyle_; }
    int BorderWidth() const { return borderWidth_; }
    QString Caption() const { return caption_; }
    QColor Color() const { return color_; }
    QWidget* FocusControl() const { return focusControl_; }
    TTextLayout Layout() const { return layout_; }
    bool ShowAccelChar() const { return showAccelChar_; }
    QStringList Text() const { return text_; }
    bool TextAntialiased() const { return textAntialiased_; }
    int TextOffsetHorz() const { return textOffsetHorz_; }
    int TextOffsetVert() const { return textOffsetVert_; }
    TOutlineStyle* TextOutlineStyle() const { return outlineStyle_; }
    bool TextScale() const { return textScale_; }
    QColor TextShadowColor() const { return textShadowColor_; }
    bool TextShadowFill() const { return textShadowFill_; }
    int TextShadowWidth() const { return textShadowWidth_; }
    TTextStyle TextStyle() const { return textStyle_; }
    bool Transparent() const { return transparent_; }
    bool WordWrap() const { return wordWrap_; }

    void SetAlignment(TAlignment value);
    void SetAutoSize(bool value);
    void SetBorderColor(const QColor& value);
    void SetBorderStyle(TLabelBorderStyle value);
    // At least 1.
    void SetBorderWidth(int value);
    // Repaints at once.
    void SetCaption(const QString& value);
    void SetColor(const QColor& value);
    // Forgotten again when that control is destroyed.
    void SetFocusControl(QWidget* value);
    void SetLayout(TTextLayout value);
    void SetShowAccelChar(bool value);
    void SetText(const QStringList& lines);
    void SetTextAntialiased(bool value);
    // 0..50.
    void SetTextOffsetHorz(int value);
    void SetTextOffsetVert(int value);
    void SetTextScale(bool value);
    void SetTextShadowColor(const QColor& value);
    void SetTextShadowFill(bool value);
    // 1..15.
    void SetTextShadowWidth(int value);
    void SetTextStyle(TTextStyle value);
    void SetTransparent(bool value);
    void SetWordWrap(bool value);
    // Copies the values of another outline style.
    void SetTextOutlineStyle(const TOutlineStyle& value) { outlineStyle_->Assign(value); }

    // The font the text is drawn with: Font's name, size and style, its size changed by
    // TextScale at each paint.
    QFont DrawingFont() const { return drawingFont_; }

    // Draws the label's text into rect with its effects; with CalcRect in flags it only
    // measures and returns the text's extent (left and top as given).
    QRect RenderText(QPainter& canvas, const QRect& rect, int flags);

    // The formatted-text flags for the label's text.
    int TextFlags() const;

    // Paints the whole label into canvas, as a paint event does.
    void PaintTo(QPainter& canvas);

    QSize sizeHint() const override { return size(); }

Q_SIGNALS:
    // At the end of every run of the auto-size rule (after a caption, font or layout
    // setting changed), whether or not AutoSize is set; not on a mere repaint.
    void OnPaint();
    void OnClick();
    void OnDblClick();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString TextSource() const;
    QString PreparedText(bool measuring) const;
    QRect Measure(const QRect& rect, int flags) const;
    void AdjustBounds();
    void UpdateShortcut();
    void DrawFrame(QPainter& canvas);
    template <typename T> void StoreAndAdjust(T& field, T value);
    template <typename T> void StoreAndUpdate(T& field, T value);

    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = false;
    QColor borderColor_{Qt::black};
    TLabelBorderStyle borderStyle_ = sbsNone;
    int borderWidth_ = 1;
    QString caption_;
    QColor color_;
    QPointer<QWidget> focusControl_;
    TTextLayout layout_ = tlTop;
    bool showAccelChar_ = true;
    QStringList text_;
    bool textAntialiased_ = false;
    int textOffsetHorz_ = 0;
    int textOffsetVert_ = 0;
    TOutlineStyle* outlineStyle_;
    bool textScale_ = false;
    QColor textShadowColor_{128, 128, 128};
    bool textShadowFill_ = true;
    int textShadowWidth_ = 1;
    TTextStyle textStyle_ = taNone;
    bool transparent_ = false;
    bool wordWrap_ = false;

    QFont drawingFont_;
    int shortcutId_ = 0;
    bool pressedLeft_ = false;
};

} // namespace sudoku
