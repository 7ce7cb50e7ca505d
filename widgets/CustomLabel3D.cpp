// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CustomLabel3D.h"

#include "widgets/Drawing.h"
#include "widgets/SystemColors.h"
#include "widgets/TextEffects.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

namespace sudoku {

namespace {

// The largest point size the scaling tries, so an unbounded area cannot stall a paint.
constexpr int MaxScaledPointSize = 1000;

// Shows a caption or several lines of text with an effect, a frame and margins, and keeps size,
// drawing font and accelerator in step with the settings. Setters store a changed value and then
// either only repaint or first run AdjustBounds, which resizes an auto-sized label and emits
// OnPaint. Measuring and drawing use the same font and flags, so the computed size fits what is
// painted. The drawing font is rebuilt from the widget's font, and with TextScale each paint
// searches for its size again.
QFont NameSizeAndStyle(const QFont& font) {
    QFont result;
    result.setFamily(font.family());
    // A QFont is sized in pixels or in points, and the unit not in use reads -1, so only the valid
    // one is copied.
    if (font.pixelSize() > 0)
        result.setPixelSize(font.pixelSize());
    else
        result.setPointSizeF(font.pointSizeF());
    result.setWeight(font.weight());
    result.setItalic(font.italic());
    result.setUnderline(font.underline());
    result.setStrikeOut(font.strikeOut());
    // A small face may need full hinting to keep its letters apart.
    result.setHintingPreference(font.hintingPreference());
    return result;
}

} // namespace

TCustomLabel3D::TCustomLabel3D(QWidget* parent)
    : QWidget(parent), color_(SystemColor(TSystemColor::BtnFace, palette())),
      outlineStyle_(new TOutlineStyle(false, this)), drawingFont_(NameSizeAndStyle(font())) {
    // The flag chooses between painting now and queueing a repaint, which Qt merges with others
    // that are pending.
    connect(outlineStyle_, &TOutlineStyle::Changed, this, [this](bool immediately) {
        if (immediately)
            repaint();
        else
            update();
    });
    // Also the first size hint, since sizeHint() returns the current size.
    resize(100, 20);
}

TCustomLabel3D::~TCustomLabel3D() = default;

// For settings that can change the measured size. The label is resized before the repaint is
// queued, and OnPaint is emitted even without AutoSize.
template <typename T> void TCustomLabel3D::StoreAndAdjust(T& field, T value) {
    if (field == value) return;
    field = value;
    AdjustBounds();
    update();
}

// For settings that only change the look: nothing is measured and OnPaint is not emitted.
template <typename T> void TCustomLabel3D::StoreAndUpdate(T& field, T value) {
    if (field == value) return;
    field = value;
    update();
}

void TCustomLabel3D::SetAlignment(TAlignment value) {
    StoreAndUpdate(alignment_, value);
}
void TCustomLabel3D::SetBorderColor(const QColor& value) {
    StoreAndUpdate(borderColor_, value);
}
void TCustomLabel3D::SetBorderWidth(int value) {
    StoreAndUpdate(borderWidth_, std::max(value, 1));
}
void TCustomLabel3D::SetColor(const QColor& value) {
    StoreAndUpdate(color_, value);
}
void TCustomLabel3D::SetLayout(TTextLayout value) {
    StoreAndUpdate(layout_, value);
}
void TCustomLabel3D::SetTextShadowColor(const QColor& value) {
    StoreAndUpdate(textShadowColor_, value);
}
void TCustomLabel3D::SetTransparent(bool value) {
    if (transparent_ == value) return;
    transparent_ = value;
    // An opaque label fills its whole rectangle in PaintTo, so Qt need not prepare the background;
    // a transparent one needs what lies behind it drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}
void TCustomLabel3D::SetWordWrap(bool value) {
    StoreAndAdjust(wordWrap_, value);
}
void TCustomLabel3D::SetBorderStyle(TLabelBorderStyle value) {
    StoreAndAdjust(borderStyle_, value);
}
void TCustomLabel3D::SetTextOffsetHorz(int value) {
    StoreAndAdjust(textOffsetHorz_, std::clamp(value, 0, 50));
}
void TCustomLabel3D::SetTextOffsetVert(int value) {
    StoreAndAdjust(textOffsetVert_, std::clamp(value, 0, 50));
}
void TCustomLabel3D::SetTextShadowWidth(int value) {
    StoreAndAdjust(textShadowWidth_, std::clamp(value, 1, 15));
}
void TCustomLabel3D::SetTextStyle(TTextStyle value) {
    StoreAndAdjust(textStyle_, value);
}
void TCustomLabel3D::SetTextShadowFill(bool value) {
    StoreAndAdjust(textShadowFill_, value);
}
void TCustomLabel3D::SetTextAntialiased(bool value) {
    StoreAndAdjust(textAntialiased_, value);
}

void TCustomLabel3D::SetTextScale(bool value) {
    if (textScale_ == value) return;
    textScale_ = value;
    // Drops the size found by the last scaled paint and goes back to the widget's font.
    if (!value) drawingFont_ = NameSizeAndStyle(font());
    AdjustBounds();
    update();
}

void TCustomLabel3D::SetAutoSize(bool value) {
    if (autoSize_ == value) return;
    autoSize_ = value;
    // Switching AutoSize off leaves the label at its present size.
    AdjustBounds();
}

// Lines take the place of the caption until an empty list is set. Nothing is compared, so setting
// the same lines again still measures and repaints.
void TCustomLabel3D::SetText(const QStringList& lines) {
    text_ = lines;
    AdjustBounds();
    update();
}

void TCustomLabel3D::SetCaption(const QString& value) {
    if (caption_ == value) return;
    caption_ = value;
    // The accelerator key comes from the caption, so the old key has to be given up with the old
    // text.
    UpdateShortcut();
    AdjustBounds();
    repaint();
}

void TCustomLabel3D::SetShowAccelChar(bool value) {
    if (showAccelChar_ == value) return;
    showAccelChar_ = value;
    UpdateShortcut();
    // The measured width depends on it, so an auto-sized label fits itself again.
    AdjustBounds();
    update();
}

void TCustomLabel3D::SetFocusControl(QWidget* value) {
    if (focusControl_ == value) return;
    focusControl_ = value;
    UpdateShortcut();
}

// Holds no vertical alignment, because PaintTo works out the top from layout_ itself. The flag for
// the ampersand is added by Measure and RenderText.
int TCustomLabel3D::TextFlags() const {
    int flags = Qt::TextExpandTabs;
    switch (alignment_) {
    case taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    if (wordWrap_) flags |= Qt::TextWordWrap;
    return flags;
}

QString TCustomLabel3D::TextSource() const {
    // The lines "A" and "B" become one string with a carriage return between them.
    return text_.isEmpty() ? caption_ : text_.join(QLatin1Char('\r'));
}

QString TCustomLabel3D::PreparedText(bool measuring) const {
    QString text = TextSource();
    // A measured label never collapses to nothing, even without text.
    if (measuring && (text.isEmpty() || (showAccelChar_ && text == QLatin1String("&"))))
        text.append(QLatin1Char(' '));
    // Trailing breaks would count as extra lines: "A" followed by two empty lines is reduced to
    // "A" alone.
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))))
        text.chop(1);
    return text;
}

QRect TCustomLabel3D::Measure(const QRect& rect, int flags) const {
    // Measured as it is drawn: with accelerators off the ampersand takes its place.
    if (showAccelChar_) flags |= Qt::TextShowMnemonic;
    return MeasureText(WithQuality(drawingFont_, textAntialiased_), rect, flags, PreparedText(true));
}

QRect TCustomLabel3D::RenderText(QPainter& canvas, const QRect& rect, int flags) {
    // CalcRect is the label's own bit and is taken out before the flags reach the text functions.
    if (flags & CalcRect) return Measure(rect, flags & ~CalcRect);
    const QFont drawFont = WithQuality(drawingFont_, textAntialiased_);
    const QString text = PreparedText(false);

    if (showAccelChar_) flags |= Qt::TextShowMnemonic;
    TTextEffect effect;
    // Converted by number, so both enums must keep their styles in the same order.
    effect.Style = static_cast<TEffectStyle>(textStyle_);
    effect.TextColor = palette().color(QPalette::WindowText);
    effect.ShadowColor = textShadowColor_;
    effect.ShadowFill = textShadowFill_;
    effect.ShadowWidth = textShadowWidth_;
    effect.Outline = outlineStyle_;
    effect.Disabled = !isEnabled();
    effect.DisabledLight = SystemColor(TSystemColor::BtnHighlight, palette());
    effect.DisabledDark = SystemColor(TSystemColor::BtnShadow, palette());
    // A failure in the text output must not end the paint.
    try {
        DrawEffectText(canvas, rect, flags, text, drawFont, effect);
    } catch (...) {
    }
    // After drawing the given rectangle comes back unchanged; only the measuring call returns the
    // text's extent.
    return rect;
}

// Only sbsSingle uses the label's border color and width; the other frames take their colors from
// the system or the palette.
void TCustomLabel3D::DrawFrame(QPainter& canvas) {
    const QRect r = rect();
    switch (borderStyle_) {
    case sbsNone:
        break;
    case sbsSingle:
        OutlineFrame(canvas, r, borderColor_, borderWidth_);
        break;
    case sbsFlat:
        OutlineFrame(canvas, r, SystemColor(TSystemColor::BtnShadow, palette()));
        break;
    case sbsLowered:
        DrawEdge(canvas, r, EdgeSunkenOuter, palette());
        break;
    case sbsRaised:
        DrawEdge(canvas, r, EdgeRaisedInner, palette());
        break;
    case sbsFrame:
        DrawEdge(canvas, r, EdgeBump, palette());
        break;
    case sbsInFrame:
        DrawEdge(canvas, r, EdgeEtched, palette());
        break;
    case sbsBorder:
        DrawEdge(canvas, r, EdgeSunken, palette());
        break;
    }
}

void TCustomLabel3D::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintTo(canvas);
}

// The order matters: the background would cover the frame and text if filled later, and scaling
// must settle the font before the text is measured for its position.
void TCustomLabel3D::PaintTo(QPainter& canvas) {
    const int w = width(), h = height();
    if (!transparent_) canvas.fillRect(rect(), color_);
    canvas.setBrush(Qt::NoBrush);
    DrawFrame(canvas);

    const bool framed = borderStyle_ == sbsFrame || borderStyle_ == sbsInFrame;
    const int flags = TextFlags();
    if (textScale_) {
        // The corners are inclusive. A label of 100 by 20 with border width 1 and no offsets gives
        // an area from (1, 1) to (98, 18), that is 98 by 18.
        QRect area(QPoint(borderWidth_ + textOffsetHorz_, borderWidth_ + textOffsetVert_),
                   QPoint(w - textOffsetHorz_ - borderWidth_ - 1, h - textOffsetVert_ - borderWidth_ - 1));
        if (framed) area.adjust(1, 1, -1, -1);
        // Left plus width, not right(), which in a QRect is one less; the measured rectangle is
        // treated the same way below.
        const int areaRight = area.left() + area.width(), areaBottom = area.top() + area.height();
        int size = 1;
        drawingFont_.setPointSize(size);
        QRect measured = RenderText(canvas, area, flags | CalcRect);
        // Grows one point at a time and stops at the first size whose text reaches the right or
        // bottom edge of the area, or at the limit. That size stays in drawingFont_ and is used
        // for the drawing below.
        while (measured.left() + measured.width() < areaRight &&
               measured.top() + measured.height() < areaBottom && size < MaxScaledPointSize) {
            drawingFont_.setPointSize(++size);
            measured = RenderText(canvas, area, flags | CalcRect);
        }
    }

    const QRect measured = RenderText(canvas, rect(), flags | CalcRect);
    const int textW = measured.width(), textH = measured.height();
    // The two frame styles count as at least 2 wide, so the default width of 1 becomes 2 for them.
    const int b = (borderWidth_ < 2 && framed) ? 2 : borderWidth_;
    // Room for the effect, which the measured text does not include. It is taken off only for
    // right and bottom alignment.
    const int extra = textStyle_ == taNone ? 0 : textStyle_ == taShadow ? textShadowWidth_ : 2;
    int top = b + textOffsetVert_;
    // With height 20, text height 13, width b of 1, no offset and a shadow of 1, the top is 10 - 6
    // = 4 when centered and 20 - 13 - 1 - 0 - 1 = 5 at the bottom.
    if (layout_ == tlCenter)
        top = h / 2 - textH / 2;
    else if (layout_ == tlBottom)
        top = h - textH - b - textOffsetVert_ - extra;
    int left = b + textOffsetHorz_;
    if (alignment_ == taCenter)
        left = w / 2 - textW / 2;
    else if (alignment_ == taRightJustify)
        left = w - b - textW - textOffsetHorz_ - extra;

    canvas.save();
    // Keeps text that is too large off the border and margins. Intersecting respects a clip the
    // caller has set, and the restore below gives it back.
    canvas.setClipRect(QRect(QPoint(b + textOffsetHorz_, b + textOffsetVert_),
                             QPoint(w - b - textOffsetHorz_ - 1, h - b - textOffsetVert_ - 1)),
                       Qt::IntersectClip);
    RenderText(canvas, QRect(left, top, textW, textH), flags);
    canvas.restore();
}

void TCustomLabel3D::AdjustBounds() {
    if (autoSize_) {
        // With word wrapping the text breaks within the label's current width.
        const QRect measured = Measure(QRect(0, 0, width(), 0), TextFlags());
        // Extra space for frame and effect, added once to each dimension, while the offsets count
        // on both sides. Text of 40 by 13 with sbsFrame and a shadow of 3 gives 2 + 4 + 1 + 3 =
        // 10, so the label becomes 50 by 23 without offsets.
        int grow = 2;
        if (borderStyle_ != sbsNone) grow += 4;
        if (borderStyle_ == sbsFrame || borderStyle_ == sbsInFrame) grow += 1;
        if (textStyle_ == taShadow) grow += textShadowWidth_;
        if (textStyle_ == taOuter || textStyle_ == taInner) grow += 2;
        resize(measured.width() + grow + 2 * textOffsetHorz_, measured.height() + grow + 2 * textOffsetVert_);
    }
    Q_EMIT OnPaint();
}

// Must run after each change of caption, ShowAccelChar or focus control. The old key is released
// first, so at most one is held; an id of 0 means none. The caption "&Name" grabs Alt+N.
void TCustomLabel3D::UpdateShortcut() {
    if (shortcutId_ != 0) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    if (!showAccelChar_ || !focusControl_) return;
    const QKeySequence sequence = QKeySequence::mnemonic(caption_);
    if (!sequence.isEmpty()) shortcutId_ = grabShortcut(sequence);
}

bool TCustomLabel3D::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == shortcutId_ && shortcutId_ != 0) {
        // Null when the control was destroyed after the key was grabbed; the shortcut then moves
        // no focus and false is returned.
        QWidget* target = focusControl_;
        if (target && isEnabled() && showAccelChar_ && target->isEnabled() && target->isVisible() &&
            target->focusPolicy() != Qt::NoFocus) {
            target->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return false;
    }
    return QWidget::event(event);
}

void TCustomLabel3D::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Also discards a size found by scaling; the next paint searches for it again.
        drawingFont_ = NameSizeAndStyle(font());
        AdjustBounds();
        update();
    } else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) {
        // The text color and the disabled look are read from the palette at each paint, so a
        // repaint is enough. The background in color_ keeps its value.
        update();
    }
}

// Remembers that the left button went down on the label, since a release counts as a click only
// after such a press.
void TCustomLabel3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedLeft_ = true;
    QWidget::mousePressEvent(event);
}

void TCustomLabel3D::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the press is cleared. Releasing outside the label cancels the click.
    const bool click =
        event->button() == Qt::LeftButton && pressedLeft_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressedLeft_ = false;
    QWidget::mouseReleaseEvent(event);
    // Emitted last, when the press state is already reset and the base class has had the event.
    if (click) Q_EMIT OnClick();
}

void TCustomLabel3D::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt's default handler calls mousePressEvent, so the press is noted again and the second
    // release emits OnClick too: a left double click gives OnClick, OnDblClick, OnClick.
    QWidget::mouseDoubleClickEvent(event);
    Q_EMIT OnDblClick();
}

} // namespace sudoku
