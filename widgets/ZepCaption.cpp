#include "ZepCaption.h"

#include "Drawing.h"
#include "Gradient.h"
#include "SystemColors.h"
#include "TextEffects.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace sudoku {

namespace {

constexpr int IconSystemMenu = 0x1;
constexpr int IconMinimize = 0x2;
constexpr int IconMaximize = 0x4;
constexpr int IconHelp = 0x8;

int HorizontalFlag(TTextSettings::TAlignmentHorz alignment) {
    switch (alignment) {
    case TTextSettings::tahLeft:
        return Qt::AlignLeft;
    case TTextSettings::tahCenter:
        return Qt::AlignHCenter;
    case TTextSettings::tahRight:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

} // namespace

TZepCaption::TZepCaption(QWidget* parent)
    : QWidget(parent), m_styleActive(new TCaptionStyle(this)), m_styleInactive(new TCaptionStyle(this)),
      m_styleTitle(new TTitleStyle(this)), m_text([this] { repaint(); }),
      m_ownerForm(parent ? parent->window() : nullptr) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, 35);
    connect(m_styleActive, &TCaptionStyle::Changed, this, &TZepCaption::StyleChanged);
    connect(m_styleInactive, &TCaptionStyle::Changed, this, &TZepCaption::StyleChanged);
    connect(m_styleTitle, &TTitleStyle::Changed, this, [this] { TitleLayout(m_asTitle); });
    const int closeWidth = TTitleStyle::CaptionButtonWidth() - 5;
    for (int i = 0; i < 5; ++i) {
        auto* symbol = new TSymbol(static_cast<TSymbol::TSymbolKind>(i), m_ownerForm, m_styleTitle, this);
        symbol->move(150 - m_styleTitle->SymbolOffsetX() - (i + 1) * closeWidth,
                     m_styleTitle->SymbolOffsetY());
        connect(symbol, &TSymbol::OnClick, this, &TZepCaption::SymbolClicked);
        m_symbols[i] = symbol;
    }
}

TZepCaption::~TZepCaption() {
    disconnect(m_activation);
}

void TZepCaption::StyleChanged(bool immediately) {
    if (immediately)
        repaint();
    else
        update();
}

void TZepCaption::SetDebug(bool value) {
    if (m_debug == value) return;
    m_debug = value;
    update();
}

void TZepCaption::SetFocus(bool value) {
    if (m_focus == value) return;
    m_focus = value;
    update();
}

void TZepCaption::SetText(const QStringList& lines) {
    m_text.Assign(lines);
    update();
}

void TZepCaption::SetCaption(const QString& value) {
    if (m_caption == value) return;
    m_caption = value;
    update();
}

void TZepCaption::SetAsTitle(bool value) {
    TitleLayout(value);
}

void TZepCaption::SetOwnerForm(QWidget* form) {
    if (m_ownerForm == form) return;
    if (m_ownerForm) m_ownerForm->removeEventFilter(this);
    m_ownerForm = form;
    for (TSymbol* symbol : m_symbols)
        symbol->SetOwnerForm(form);
    if (m_asTitle) TitleLayout(true);
}

int TZepCaption::BorderIcons() const {
    if (!m_ownerForm || !m_ownerForm->isWindow()) return 0;
    const Qt::WindowFlags flags = m_ownerForm->windowFlags();
    // Without explicit hints a top-level window gets the usual set of title buttons.
    if (!(flags & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint))) {
        return m_ownerForm->windowType() == Qt::Window ? IconSystemMenu | IconMinimize | IconMaximize
                                                       : IconSystemMenu;
    }
    int icons = 0;
    if (flags & Qt::WindowSystemMenuHint) icons |= IconSystemMenu;
    if (flags & Qt::WindowMinimizeButtonHint) icons |= IconMinimize;
    if (flags & Qt::WindowMaximizeButtonHint) icons |= IconMaximize;
    if (flags & Qt::WindowContextHelpButtonHint) icons |= IconHelp;
    return icons;
}

void TZepCaption::DockAtTop() {
    if (!m_ownerForm) return;
    if (parentWidget() != m_ownerForm) {
        setParent(m_ownerForm);
        show();
    }
    // A layout that holds the bar places it itself; otherwise the bar spans the form's top.
    QLayout* layout = m_ownerForm->layout();
    if (layout && layout->indexOf(this) >= 0) return;
    m_ownerForm->installEventFilter(this);
    setGeometry(0, 0, m_ownerForm->width(), height());
    raise();
}

bool TZepCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ownerForm && event->type() == QEvent::Resize && m_asTitle) {
        QLayout* layout = m_ownerForm->layout();
        if (!layout || layout->indexOf(this) < 0) setGeometry(0, 0, m_ownerForm->width(), height());
    }
    return QWidget::eventFilter(watched, event);
}

void TZepCaption::TitleLayout(bool value) {
    const int offsetX = m_styleTitle->SymbolOffsetX(), offsetY = m_styleTitle->SymbolOffsetY();
    const int symbolWidth = m_styleTitle->SymbolWidth(), symbolHeight = m_styleTitle->SymbolHeight();
    auto place = [&](TSymbol::TSymbolKind kind, int left) {
        m_symbols[kind]->setGeometry(left, offsetY, symbolWidth, symbolHeight);
    };
    int count = 1;
    if (value) {
        DockAtTop();
        if (!m_activation) {
            m_activation = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                   [this](Qt::ApplicationState state) {
                                       if (m_asTitle) SetFocus(state == Qt::ApplicationActive);
                                   });
        }
        for (int kind : {TSymbol::skClose, TSymbol::skMaximize, TSymbol::skMinimize, TSymbol::skHelp})
            m_symbols[kind]->hide();
        const int icons = BorderIcons();
        if (icons & IconSystemMenu) {
            place(TSymbol::skClose, width() - offsetX - symbolWidth);
            m_symbols[TSymbol::skClose]->show();
            count = 2;
            if (icons & (IconMinimize | IconMaximize)) {
                place(TSymbol::skMaximize, width() - offsetX - 2 * symbolWidth);
                place(TSymbol::skMinimize, width() - offsetX - 3 * symbolWidth);
                m_symbols[TSymbol::skMaximize]->setEnabled(icons & IconMaximize);
                m_symbols[TSymbol::skMinimize]->setEnabled(icons & IconMinimize);
                m_symbols[TSymbol::skMaximize]->show();
                m_symbols[TSymbol::skMinimize]->show();
                count = 4;
            }
            if (icons & IconHelp) {
                place(TSymbol::skHelp, width() - offsetX - count * symbolWidth);
                m_symbols[TSymbol::skHelp]->show();
                count = 5;
            }
        }
        m_asTitle = true;
    } else {
        if (!m_asTitle) return;
        for (int kind : {TSymbol::skClose, TSymbol::skMaximize, TSymbol::skMinimize, TSymbol::skHelp})
            m_symbols[kind]->hide();
        disconnect(m_activation);
        m_activation = {};
        if (m_ownerForm) m_ownerForm->removeEventFilter(this);
        m_dragging = false;
        m_asTitle = false;
        count = 1;
    }
    if (m_styleTitle->InfoButton()) place(TSymbol::skInfo, width() - offsetX - count * symbolWidth);
    for (TSymbol* symbol : m_symbols)
        symbol->update();
    m_symbols[TSymbol::skInfo]->setVisible(m_styleTitle->InfoButton());
    update();
}

void TZepCaption::SymbolClicked(TSymbol* symbol) {
    switch (symbol->SymbolKind()) {
    case TSymbol::skClose:
        if (m_ownerForm) m_ownerForm->close();
        break;
    case TSymbol::skMaximize:
        if (m_ownerForm) {
            if (m_ownerForm->isMaximized())
                m_ownerForm->showNormal();
            else
                m_ownerForm->showMaximized();
        }
        break;
    case TSymbol::skMinimize:
        // Minimizing the application puts all its windows away, not only this form.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->showMinimized();
        break;
    case TSymbol::skHelp:
        Q_EMIT OnHelp(symbol);
        break;
    case TSymbol::skInfo:
        Q_EMIT OnInfo(symbol);
        break;
    }
}

void TZepCaption::resizeEvent(QResizeEvent* event) {
    // The title buttons keep their distance from the right edge.
    const int delta = event->size().width() - event->oldSize().width();
    if (event->oldSize().isValid() && delta != 0)
        for (TSymbol* symbol : m_symbols)
            symbol->move(symbol->x() + delta, symbol->y());
    QWidget::resizeEvent(event);
}

void TZepCaption::mousePressEvent(QMouseEvent* event) {
    Q_EMIT OnMouseDown(event);
    if (!m_asTitle || !m_ownerForm || m_ownerForm->isMaximized()) return;
    // Any button moves the form, as a press on the window's own title bar would.
    if (m_ownerForm->isWindow()) {
        QWindow* window = m_ownerForm->windowHandle();
        if (window && window->startSystemMove()) return;
    }
    m_dragging = true;
    m_dragStartGlobal = event->globalPosition().toPoint();
    m_dragStartForm = m_ownerForm->pos();
}

void TZepCaption::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT OnMouseMove(event);
    if (m_dragging && m_ownerForm && m_asTitle)
        m_ownerForm->move(m_dragStartForm + (event->globalPosition().toPoint() - m_dragStartGlobal));
}

void TZepCaption::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) m_dragging = false;
    Q_EMIT OnMouseUp(event);
}

void TZepCaption::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT OnDblClick();
    if (m_asTitle && m_ownerForm && (BorderIcons() & IconMaximize)) {
        if (m_ownerForm->isMaximized())
            m_ownerForm->showNormal();
        else
            m_ownerForm->showMaximized();
    }
    event->accept();
}

void TZepCaption::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintTo(canvas);
}

void TZepCaption::PaintTo(QPainter& canvas) {
    const TCaptionStyle& style = m_focus ? *m_styleActive : *m_styleInactive;
    const int w = width(), h = height();
    // The bar has no colour of its own: what the style leaves uncovered shows the parent's.
    canvas.fillRect(rect(), palette().color(QPalette::Window));
    if (m_debug) {
        canvas.save();
        canvas.setCompositionMode(QPainter::RasterOp_NotDestination);
        canvas.setPen(QPen(Qt::black, 0, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(QRect(0, 0, w - 1, h - 1));
        canvas.restore();
    }
    if (!style.Picture().isNull())
        DrawPicture(canvas, style);
    else if (style.GradientTyp() != TCaptionStyle::gsNone)
        DrawGradient(canvas, style.GradientTyp(), 0, 0, w, h, style.ColorBegin(), style.ColorEnd());
    if (!m_caption.isEmpty() || m_text.Count() > 0) DrawCaptionText(canvas, style);
    DrawBorder(canvas, style);
}

void TZepCaption::DrawPicture(QPainter& canvas, const TCaptionStyle& style) {
    const QPixmap& picture = style.Picture();
    const TPictureContent& margins = *style.PictureContent();
    const int l = margins.Left(), t = margins.Top(), r = margins.Right(), b = margins.Bottom();
    const int pw = picture.width(), ph = picture.height();
    const int w = width(), h = height();
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    auto part = [&](int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
        if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
        canvas.drawPixmap(QRect(dx, dy, dw, dh), picture, QRect(sx, sy, sw, sh));
    };
    part(0, 0, l, t, 0, 0, l, t);
    part(w - r, 0, r, t, pw - r, 0, r, t);
    part(0, h - b, l, b, 0, ph - b, l, b);
    part(w - r, h - b, r, b, pw - r, ph - b, r, b);
    part(l, 0, w - l - r, t, l, 0, pw - l - r, t);
    part(l, h - b, w - l - r, b, l, ph - b, pw - l - r, b);
    part(0, t, l, h - t - b, 0, t, l, ph - t - b);
    part(w - r, t, r, h - t - b, pw - r, t, r, ph - t - b);
    const int cw = pw - l - r, ch = ph - t - b;
    if (cw > 0 && ch > 0) {
        if (style.Stretch()) {
            part(l, t, w - l - r, h - t - b, l, t, cw, ch);
        } else {
            // Tiled unscaled; the last column and row are cut to what is left.
            for (int x = l; x < w - r; x += cw)
                for (int y = t; y < h - b; y += ch) {
                    const int dw = std::min(cw, w - r - x), dh = std::min(ch, h - b - y);
                    part(x, y, dw, dh, l, t, dw, dh);
                }
        }
    }
    canvas.restore();
}

void TZepCaption::DrawCaptionText(QPainter& canvas, const TCaptionStyle& style) {
    const TTextSettings& settings = *style.TextSettings();
    const int w = width(), h = height();
    const int flags = HorizontalFlag(settings.AlignmentHorz()) | Qt::AlignTop | Qt::TextWordWrap |
                      Qt::TextExpandTabs | Qt::TextShowMnemonic;
    QString text;
    if (m_text.Count() > 0) {
        for (const QString& line : m_text.Lines())
            text += line + QStringLiteral("\r\n");
    } else {
        text = m_caption;
    }
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))))
        text.chop(1);

    int top = settings.OffsetVert(), bottom = h - settings.OffsetVert();
    const QRect measured = MeasureText(font(), rect(), flags, text);
    const int textH = measured.height();
    switch (settings.AlignmentVert()) {
    case TTextSettings::tavTop:
        bottom = top + textH;
        break;
    case TTextSettings::tavBottom:
        top = h - textH - settings.OffsetVert();
        break;
    case TTextSettings::tavCenter:
        top = (h - textH) / 2;
        bottom = top + textH;
        break;
    }
    const QRect area(QPoint(settings.OffsetHorz() + 3, top),
                     QPoint(w - settings.OffsetHorz() - 3 - 1, bottom - 1));
    if (m_debug) {
        canvas.save();
        canvas.setPen(Qt::yellow);
        canvas.setBrush(Qt::yellow);
        canvas.drawRect(area.adjusted(0, 0, -1, -1));
        canvas.setPen(Qt::red);
        canvas.setBrush(Qt::red);
        canvas.drawRect(measured.adjusted(0, 0, -1, -1));
        canvas.restore();
    }
    TTextEffect effect;
    effect.Style = static_cast<TEffectStyle>(settings.Style());
    effect.TextColor = settings.ColorText();
    effect.ShadowColor = settings.ColorShadow();
    effect.ShadowFill = settings.ShadowFill();
    effect.ShadowWidth = settings.ShadowWidth();
    effect.Outline = settings.OutlineStyle();
    DrawEffectText(canvas, area, flags, text, font(), effect);
}

void TZepCaption::DrawBorder(QPainter& canvas, const TCaptionStyle& style) {
    const QRect r = rect();
    switch (style.BorderStyle()) {
    case TCaptionStyle::bsNone:
        break;
    case TCaptionStyle::bsSingle:
        // A pen centred on the edge puts half its width (rounded up) inside the bar.
        OutlineFrame(canvas, r, style.BorderColor(), (style.BorderWidth() + 1) / 2);
        break;
    case TCaptionStyle::bsFlat:
        OutlineFrame(canvas, r, SystemColor(TSystemColor::BtnShadow, palette()));
        break;
    case TCaptionStyle::bsDouble: {
        const QColor frame = SystemColor(TSystemColor::WindowFrame, palette());
        OutlineFrame(canvas, r, frame);
        OutlineFrame(canvas, r.adjusted(2, 2, -2, -2), frame);
        break;
    }
    case TCaptionStyle::bsRaisedPanel:
        DrawEdge(canvas, r, EdgeRaisedInner, palette());
        break;
    case TCaptionStyle::bsSunkenPanel:
        DrawEdge(canvas, r, EdgeSunkenOuter, palette());
        break;
    case TCaptionStyle::bsRaised3d:
        DrawEdge(canvas, r, EdgeRaised, palette());
        break;
    case TCaptionStyle::bsSunken3d:
        DrawEdge(canvas, r, EdgeSunken, palette());
        break;
    case TCaptionStyle::bsEtched:
        DrawEdge(canvas, r, EdgeEtched, palette());
        break;
    case TCaptionStyle::bsEmbossed:
        DrawEdge(canvas, r, EdgeBump, palette());
        break;
    }
}

} // namespace sudoku
