// A lightweight label that shows its caption, or several lines of text, with a 3D effect:
// a solid or single shadow, a raised or sunken look, a halo, or stroked and filled glyph
// outlines. It draws one of seven frames, keeps margins, can scale its font to fill the
// label, wrap words, and move the focus to another control on its accelerator key.
#pragma once

#include "OutlineStyle.h"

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

    TAlignment Alignment() const { return m_alignment; }
    bool AutoSize() const { return m_autoSize; }
    QColor BorderColor() const { return m_borderColor; }
    TLabelBorderStyle BorderStyle() const { return m_borderStyle; }
    int BorderWidth() const { return m_borderWidth; }
    QString Caption() const { return m_caption; }
    QColor Color() const { return m_color; }
    QWidget* FocusControl() const { return m_focusControl; }
    TTextLayout Layout() const { return m_layout; }
    bool ShowAccelChar() const { return m_showAccelChar; }
    QStringList Text() const { return m_text; }
    bool TextAntialiased() const { return m_textAntialiased; }
    int TextOffsetHorz() const { return m_textOffsetHorz; }
    int TextOffsetVert() const { return m_textOffsetVert; }
    TOutlineStyle* TextOutlineStyle() const { return m_outlineStyle; }
    bool TextScale() const { return m_textScale; }
    QColor TextShadowColor() const { return m_textShadowColor; }
    bool TextShadowFill() const { return m_textShadowFill; }
    int TextShadowWidth() const { return m_textShadowWidth; }
    TTextStyle TextStyle() const { return m_textStyle; }
    bool Transparent() const { return m_transparent; }
    bool WordWrap() const { return m_wordWrap; }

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
    void SetTextOutlineStyle(const TOutlineStyle& value) { m_outlineStyle->Assign(value); }

    // The font the text is drawn with: Font's name, size and style, its size changed by
    // TextScale at each paint.
    QFont DrawingFont() const { return m_drawingFont; }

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

    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = false;
    QColor m_borderColor{Qt::black};
    TLabelBorderStyle m_borderStyle = sbsNone;
    int m_borderWidth = 1;
    QString m_caption;
    QColor m_color;
    QPointer<QWidget> m_focusControl;
    TTextLayout m_layout = tlTop;
    bool m_showAccelChar = true;
    QStringList m_text;
    bool m_textAntialiased = false;
    int m_textOffsetHorz = 0;
    int m_textOffsetVert = 0;
    TOutlineStyle* m_outlineStyle;
    bool m_textScale = false;
    QColor m_textShadowColor{128, 128, 128};
    bool m_textShadowFill = true;
    int m_textShadowWidth = 1;
    TTextStyle m_textStyle = taNone;
    bool m_transparent = false;
    bool m_wordWrap = false;

    QFont m_drawingFont;
    int m_shortcutId = 0;
    bool m_pressedLeft = false;
};

} // namespace sudoku
