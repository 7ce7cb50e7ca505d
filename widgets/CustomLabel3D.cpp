#include "CustomLabel3D.h"

#include "Drawing.h"
#include "SystemColors.h"
#include "TextEffects.h"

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

QFont NameSizeAndStyle(const QFont& font) {
    QFont result;
    result.setFamily(font.family());
    if (font.pixelSize() > 0)
        result.setPixelSize(font.pixelSize());
    else
        result.setPointSizeF(font.pointSizeF());
    result.setWeight(font.weight());
    result.setItalic(font.italic());
    result.setUnderline(font.underline());
    result.setStrikeOut(font.strikeOut());
    return result;
}

} // namespace

TCustomLabel3D::TCustomLabel3D(QWidget* parent)
    : QWidget(parent), m_color(SystemColor(TSystemColor::BtnFace, palette())),
      m_outlineStyle(new TOutlineStyle(false, this)), m_drawingFont(NameSizeAndStyle(font())) {
    connect(m_outlineStyle, &TOutlineStyle::Changed, this, [this](bool immediately) {
        if (immediately)
            repaint();
        else
            update();
    });
    resize(100, 20);
}

TCustomLabel3D::~TCustomLabel3D() = default;

template <typename T> void TCustomLabel3D::StoreAndAdjust(T& field, T value) {
    if (field == value) return;
    field = value;
    AdjustBounds();
    update();
}

template <typename T> void TCustomLabel3D::StoreAndUpdate(T& field, T value) {
    if (field == value) return;
    field = value;
    update();
}

void TCustomLabel3D::SetAlignment(TAlignment value) {
    StoreAndUpdate(m_alignment, value);
}
void TCustomLabel3D::SetBorderColor(const QColor& value) {
    StoreAndUpdate(m_borderColor, value);
}
void TCustomLabel3D::SetBorderWidth(int value) {
    StoreAndUpdate(m_borderWidth, std::max(value, 1));
}
void TCustomLabel3D::SetColor(const QColor& value) {
    StoreAndUpdate(m_color, value);
}
void TCustomLabel3D::SetLayout(TTextLayout value) {
    StoreAndUpdate(m_layout, value);
}
void TCustomLabel3D::SetTextShadowColor(const QColor& value) {
    StoreAndUpdate(m_textShadowColor, value);
}
void TCustomLabel3D::SetTransparent(bool value) {
    if (m_transparent == value) return;
    m_transparent = value;
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}
void TCustomLabel3D::SetWordWrap(bool value) {
    StoreAndAdjust(m_wordWrap, value);
}
void TCustomLabel3D::SetBorderStyle(TLabelBorderStyle value) {
    StoreAndAdjust(m_borderStyle, value);
}
void TCustomLabel3D::SetTextOffsetHorz(int value) {
    StoreAndAdjust(m_textOffsetHorz, std::clamp(value, 0, 50));
}
void TCustomLabel3D::SetTextOffsetVert(int value) {
    StoreAndAdjust(m_textOffsetVert, std::clamp(value, 0, 50));
}
void TCustomLabel3D::SetTextShadowWidth(int value) {
    StoreAndAdjust(m_textShadowWidth, std::clamp(value, 1, 15));
}
void TCustomLabel3D::SetTextStyle(TTextStyle value) {
    StoreAndAdjust(m_textStyle, value);
}
void TCustomLabel3D::SetTextShadowFill(bool value) {
    StoreAndAdjust(m_textShadowFill, value);
}
void TCustomLabel3D::SetTextAntialiased(bool value) {
    StoreAndAdjust(m_textAntialiased, value);
}

void TCustomLabel3D::SetTextScale(bool value) {
    if (m_textScale == value) return;
    m_textScale = value;
    if (!value) m_drawingFont = NameSizeAndStyle(font());
    AdjustBounds();
    update();
}

void TCustomLabel3D::SetAutoSize(bool value) {
    if (m_autoSize == value) return;
    m_autoSize = value;
    AdjustBounds();
}

void TCustomLabel3D::SetText(const QStringList& lines) {
    m_text = lines;
    AdjustBounds();
    update();
}

void TCustomLabel3D::SetCaption(const QString& value) {
    if (m_caption == value) return;
    m_caption = value;
    UpdateShortcut();
    AdjustBounds();
    repaint();
}

void TCustomLabel3D::SetShowAccelChar(bool value) {
    if (m_showAccelChar == value) return;
    m_showAccelChar = value;
    UpdateShortcut();
    // The measured width depends on it, so an auto-sized label fits itself again.
    AdjustBounds();
    update();
}

void TCustomLabel3D::SetFocusControl(QWidget* value) {
    if (m_focusControl == value) return;
    m_focusControl = value;
    UpdateShortcut();
}

int TCustomLabel3D::TextFlags() const {
    int flags = Qt::TextExpandTabs;
    switch (m_alignment) {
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
    if (m_wordWrap) flags |= Qt::TextWordWrap;
    return flags;
}

QString TCustomLabel3D::TextSource() const {
    return m_text.isEmpty() ? m_caption : m_text.join(QLatin1Char('\r'));
}

QString TCustomLabel3D::PreparedText(bool measuring) const {
    QString text = TextSource();
    // A measured label never collapses to nothing, even without text.
    if (measuring && (text.isEmpty() || (m_showAccelChar && text == QLatin1String("&"))))
        text.append(QLatin1Char(' '));
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))))
        text.chop(1);
    return text;
}

QRect TCustomLabel3D::Measure(const QRect& rect, int flags) const {
    // Measured as it is drawn: with accelerators off the ampersand takes its place.
    if (m_showAccelChar) flags |= Qt::TextShowMnemonic;
    return MeasureText(WithQuality(m_drawingFont, m_textAntialiased), rect, flags, PreparedText(true));
}

QRect TCustomLabel3D::RenderText(QPainter& canvas, const QRect& rect, int flags) {
    if (flags & CalcRect) return Measure(rect, flags & ~CalcRect);
    const QFont drawFont = WithQuality(m_drawingFont, m_textAntialiased);
    const QString text = PreparedText(false);

    if (m_showAccelChar) flags |= Qt::TextShowMnemonic;
    TTextEffect effect;
    effect.Style = static_cast<TEffectStyle>(m_textStyle);
    effect.TextColor = palette().color(QPalette::WindowText);
    effect.ShadowColor = m_textShadowColor;
    effect.ShadowFill = m_textShadowFill;
    effect.ShadowWidth = m_textShadowWidth;
    effect.Outline = m_outlineStyle;
    effect.Disabled = !isEnabled();
    effect.DisabledLight = SystemColor(TSystemColor::BtnHighlight, palette());
    effect.DisabledDark = SystemColor(TSystemColor::BtnShadow, palette());
    // A failure in the text output must not end the paint.
    try {
        DrawEffectText(canvas, rect, flags, text, drawFont, effect);
    } catch (...) {
    }
    return rect;
}

void TCustomLabel3D::DrawFrame(QPainter& canvas) {
    const QRect r = rect();
    switch (m_borderStyle) {
    case sbsNone:
        break;
    case sbsSingle:
        OutlineFrame(canvas, r, m_borderColor, m_borderWidth);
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

void TCustomLabel3D::PaintTo(QPainter& canvas) {
    const int w = width(), h = height();
    if (!m_transparent) canvas.fillRect(rect(), m_color);
    canvas.setBrush(Qt::NoBrush);
    DrawFrame(canvas);

    const bool framed = m_borderStyle == sbsFrame || m_borderStyle == sbsInFrame;
    const int flags = TextFlags();
    if (m_textScale) {
        QRect area(
            QPoint(m_borderWidth + m_textOffsetHorz, m_borderWidth + m_textOffsetVert),
            QPoint(w - m_textOffsetHorz - m_borderWidth - 1, h - m_textOffsetVert - m_borderWidth - 1));
        if (framed) area.adjust(1, 1, -1, -1);
        const int areaRight = area.left() + area.width(), areaBottom = area.top() + area.height();
        int size = 1;
        m_drawingFont.setPointSize(size);
        QRect measured = RenderText(canvas, area, flags | CalcRect);
        while (measured.left() + measured.width() < areaRight &&
               measured.top() + measured.height() < areaBottom && size < MaxScaledPointSize) {
            m_drawingFont.setPointSize(++size);
            measured = RenderText(canvas, area, flags | CalcRect);
        }
    }

    const QRect measured = RenderText(canvas, rect(), flags | CalcRect);
    const int textW = measured.width(), textH = measured.height();
    const int b = (m_borderWidth < 2 && framed) ? 2 : m_borderWidth;
    const int extra = m_textStyle == taNone ? 0 : m_textStyle == taShadow ? m_textShadowWidth : 2;
    int top = b + m_textOffsetVert;
    if (m_layout == tlCenter)
        top = h / 2 - textH / 2;
    else if (m_layout == tlBottom)
        top = h - textH - b - m_textOffsetVert - extra;
    int left = b + m_textOffsetHorz;
    if (m_alignment == taCenter)
        left = w / 2 - textW / 2;
    else if (m_alignment == taRightJustify)
        left = w - b - textW - m_textOffsetHorz - extra;

    canvas.save();
    canvas.setClipRect(QRect(QPoint(b + m_textOffsetHorz, b + m_textOffsetVert),
                             QPoint(w - b - m_textOffsetHorz - 1, h - b - m_textOffsetVert - 1)),
                       Qt::IntersectClip);
    RenderText(canvas, QRect(left, top, textW, textH), flags);
    canvas.restore();
}

void TCustomLabel3D::AdjustBounds() {
    if (m_autoSize) {
        // With word wrapping the text breaks within the label's current width.
        const QRect measured = Measure(QRect(0, 0, width(), 0), TextFlags());
        int grow = 2;
        if (m_borderStyle != sbsNone) grow += 4;
        if (m_borderStyle == sbsFrame || m_borderStyle == sbsInFrame) grow += 1;
        if (m_textStyle == taShadow) grow += m_textShadowWidth;
        if (m_textStyle == taOuter || m_textStyle == taInner) grow += 2;
        resize(measured.width() + grow + 2 * m_textOffsetHorz,
               measured.height() + grow + 2 * m_textOffsetVert);
    }
    Q_EMIT OnPaint();
}

void TCustomLabel3D::UpdateShortcut() {
    if (m_shortcutId != 0) {
        releaseShortcut(m_shortcutId);
        m_shortcutId = 0;
    }
    if (!m_showAccelChar || !m_focusControl) return;
    const QKeySequence sequence = QKeySequence::mnemonic(m_caption);
    if (!sequence.isEmpty()) m_shortcutId = grabShortcut(sequence);
}

bool TCustomLabel3D::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == m_shortcutId && m_shortcutId != 0) {
        QWidget* target = m_focusControl;
        if (target && isEnabled() && m_showAccelChar && target->isEnabled() && target->isVisible() &&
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
        m_drawingFont = NameSizeAndStyle(font());
        AdjustBounds();
        update();
    } else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) {
        update();
    }
}

void TCustomLabel3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressedLeft = true;
    QWidget::mousePressEvent(event);
}

void TCustomLabel3D::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        event->button() == Qt::LeftButton && m_pressedLeft && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_pressedLeft = false;
    QWidget::mouseReleaseEvent(event);
    if (click) Q_EMIT OnClick();
}

void TCustomLabel3D::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    Q_EMIT OnDblClick();
}

} // namespace sudoku
