// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ZepCaption.h"

#include "widgets/Drawing.h"
#include "widgets/Gradient.h"
#include "widgets/SystemColors.h"
#include "widgets/TextEffects.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace sudoku {

namespace {

// Paints a caption bar and, in title mode, lets it act as the title bar of its owner form. Style,
// text and focus changes lead to a repaint, where PaintTo layers background, text and border using
// the style that focus_ selects. TitleLayout is the one place that enters or leaves title mode: it
// docks the bar, turns the bits from BorderIcons into visible symbols and manages the activation
// connection. Form resizes come in through eventFilter and move the symbols through resizeEvent,
// while the mouse handlers use asTitle_ and ownerForm_ to decide whether to move or maximize the
// form.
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
    // Reached only by a value outside the three enumerators; such text is aligned left.
    return Qt::AlignLeft;
}

} // namespace

TZepCaption::TZepCaption(QWidget* parent)
    : QWidget(parent), styleActive_(new TCaptionStyle(this)), styleInactive_(new TCaptionStyle(this)),
      styleTitle_(new TTitleStyle(this)), text_([this] { repaint(); }),
      ownerForm_(parent ? parent->window() : nullptr) {
    // Tells Qt not to erase the background before a paint event, so PaintTo has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, 35);
    connect(styleActive_, &TCaptionStyle::Changed, this, &TZepCaption::StyleChanged);
    connect(styleInactive_, &TCaptionStyle::Changed, this, &TZepCaption::StyleChanged);
    // Passing the current mode back lays the symbols out again without switching title mode.
    connect(styleTitle_, &TTitleStyle::Changed, this, [this] { TitleLayout(asTitle_); });
    const int closeWidth = TTitleStyle::CaptionButtonWidth() - 5;
    for (int i = 0; i < 5; ++i) {
        auto* symbol = new TSymbol(static_cast<TSymbol::TSymbolKind>(i), ownerForm_, styleTitle_, this);
        // Positions assume the width of 150 set above. With an offset of 2 and a closeWidth of 25,
        // the symbol at index 0 starts at 123 and the one at index 4 at 23. The index doubles as
        // the symbol kind, which lets symbols_ be indexed by kind elsewhere.
        symbol->move(150 - styleTitle_->SymbolOffsetX() - (i + 1) * closeWidth, styleTitle_->SymbolOffsetY());
        connect(symbol, &TSymbol::OnClick, this, &TZepCaption::SymbolClicked);
        symbols_[i] = symbol;
    }
}

TZepCaption::~TZepCaption() {
    // The handle is empty if title mode is off, and disconnecting it then does nothing.
    disconnect(activation_);
}

void TZepCaption::StyleChanged(bool immediately) {
    // repaint() paints before it returns; update() queues a paint event that Qt can merge with
    // others.
    if (immediately)
        repaint();
    else
        update();
}

void TZepCaption::SetDebug(bool value) {
    if (debug_ == value) return;
    debug_ = value;
    update();
}

// Selects the look and leaves keyboard focus alone. In title mode the next change of application
// state overwrites the value set here.
void TZepCaption::SetFocus(bool value) {
    if (focus_ == value) return;
    focus_ = value;
    update();
}

void TZepCaption::SetText(const QStringList& lines) {
    // Assign does not run the repaint callback given to text_, so the update below is needed.
    text_.Assign(lines);
    update();
}

void TZepCaption::SetCaption(const QString& value) {
    if (caption_ == value) return;
    caption_ = value;
    update();
}

void TZepCaption::SetAsTitle(bool value) {
    // Setting true again is not skipped: it docks the bar anew and picks up changed window flags.
    TitleLayout(value);
}

void TZepCaption::SetOwnerForm(QWidget* form) {
    if (ownerForm_ == form) return;
    if (ownerForm_) ownerForm_->removeEventFilter(this);
    ownerForm_ = form;
    for (TSymbol* symbol : symbols_)
        symbol->SetOwnerForm(form);
    // In title mode the bar moves to the new form at once and takes its buttons from that form's
    // flags. Otherwise the form is just remembered until title mode starts.
    if (asTitle_) TitleLayout(true);
}

int TZepCaption::BorderIcons() const {
    // A missing form or one embedded as a child widget has no border icons, so TitleLayout shows
    // no window buttons for it.
    if (!ownerForm_ || !ownerForm_->isWindow()) return 0;
    const Qt::WindowFlags flags = ownerForm_->windowFlags();
    // Without explicit hints a top-level window gets the usual set of title buttons.
    if (!(flags & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint))) {
        return ownerForm_->windowType() == Qt::Window ? IconSystemMenu | IconMinimize | IconMaximize
                                                      : IconSystemMenu;
    }
    // The form chose its own hints, so each button needs its flag. A frameless form without button
    // hints yields 0.
    int icons = 0;
    if (flags & Qt::WindowSystemMenuHint) icons |= IconSystemMenu;
    if (flags & Qt::WindowMinimizeButtonHint) icons |= IconMinimize;
    if (flags & Qt::WindowMaximizeButtonHint) icons |= IconMaximize;
    if (flags & Qt::WindowContextHelpButtonHint) icons |= IconHelp;
    return icons;
}

void TZepCaption::DockAtTop() {
    if (!ownerForm_) return;
    // Qt hides a widget when its parent changes, hence the show().
    if (parentWidget() != ownerForm_) {
        setParent(ownerForm_);
        show();
    }
    // A layout that holds the bar places it itself; otherwise the bar spans the form's top.
    QLayout* layout = ownerForm_->layout();
    if (layout && layout->indexOf(this) >= 0) return;
    // Repeated layouts do not pile up filters, as Qt keeps a single entry for the same filter
    // object.
    ownerForm_->installEventFilter(this);
    setGeometry(0, 0, ownerForm_->width(), height());
    raise();
}

bool TZepCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ownerForm_ && event->type() == QEvent::Resize && asTitle_) {
        QLayout* layout = ownerForm_->layout();
        // The layout is asked again because the bar may have joined one since it docked. The new
        // width reaches the symbols through resizeEvent.
        if (!layout || layout->indexOf(this) < 0) setGeometry(0, 0, ownerForm_->width(), height());
    }
    // The base returns false, so the form still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TZepCaption::TitleLayout(bool value) {
    const int offsetX = styleTitle_->SymbolOffsetX(), offsetY = styleTitle_->SymbolOffsetY();
    const int symbolWidth = styleTitle_->SymbolWidth(), symbolHeight = styleTitle_->SymbolHeight();
    auto place = [&](TSymbol::TSymbolKind kind, int left) {
        symbols_[kind]->setGeometry(left, offsetY, symbolWidth, symbolHeight);
    };
    // Slot of the next free symbol, counted from the right edge. With a width of 400, an offset of
    // 2 and symbols 25 wide, close starts at 373, maximize at 348, minimize at 323, help at 298
    // and info at 273.
    int count = 1;
    if (value) {
        // Docking can change the width, so it must come before the positions computed from
        // width().
        DockAtTop();
        // Title mode can be laid out many times, and this test keeps it to one connection.
        if (!activation_) {
            activation_ = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                  [this](Qt::ApplicationState state) {
                                      if (asTitle_) SetFocus(state == Qt::ApplicationActive);
                                  });
        }
        // Hiding first removes buttons whose flag has gone since the last layout.
        for (int kind : {TSymbol::skClose, TSymbol::skMaximize, TSymbol::skMinimize, TSymbol::skHelp})
            symbols_[kind]->hide();
        const int icons = BorderIcons();
        // The system menu bit governs the whole group: without it minimize, maximize and help stay
        // hidden too.
        if (icons & IconSystemMenu) {
            place(TSymbol::skClose, width() - offsetX - symbolWidth);
            symbols_[TSymbol::skClose]->show();
            count = 2;
            // Either flag shows both buttons; the one whose flag is absent is disabled instead of
            // hidden.
            if (icons & (IconMinimize | IconMaximize)) {
                place(TSymbol::skMaximize, width() - offsetX - 2 * symbolWidth);
                place(TSymbol::skMinimize, width() - offsetX - 3 * symbolWidth);
                symbols_[TSymbol::skMaximize]->setEnabled(icons & IconMaximize);
                symbols_[TSymbol::skMinimize]->setEnabled(icons & IconMinimize);
                symbols_[TSymbol::skMaximize]->show();
                symbols_[TSymbol::skMinimize]->show();
                count = 4;
            }
            if (icons & IconHelp) {
                place(TSymbol::skHelp, width() - offsetX - count * symbolWidth);
                symbols_[TSymbol::skHelp]->show();
                count = 5;
            }
        }
        asTitle_ = true;
    } else {
        if (!asTitle_) return;
        for (int kind : {TSymbol::skClose, TSymbol::skMaximize, TSymbol::skMinimize, TSymbol::skHelp})
            symbols_[kind]->hide();
        disconnect(activation_);
        // An empty handle lets the next entry into title mode connect again.
        activation_ = {};
        // The bar keeps its present parent and geometry; leaving title mode does not undo the
        // docking.
        if (ownerForm_) ownerForm_->removeEventFilter(this);
        dragging_ = false;
        asTitle_ = false;
        count = 1;
    }
    if (styleTitle_->InfoButton()) place(TSymbol::skInfo, width() - offsetX - count * symbolWidth);
    for (TSymbol* symbol : symbols_)
        symbol->update();
    symbols_[TSymbol::skInfo]->setVisible(styleTitle_->InfoButton());
    update();
}

void TZepCaption::SymbolClicked(TSymbol* symbol) {
    switch (symbol->SymbolKind()) {
    case TSymbol::skClose:
        // close() runs the form's closeEvent, which may refuse.
        if (ownerForm_) ownerForm_->close();
        break;
    case TSymbol::skMaximize:
        if (ownerForm_) {
            if (ownerForm_->isMaximized())
                ownerForm_->showNormal();
            else
                ownerForm_->showMaximized();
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
    // An event without a valid old size gives no usable difference and moves nothing. Widening
    // from 400 to 450 shifts every symbol right by 50, hidden ones included.
    if (event->oldSize().isValid() && delta != 0)
        for (TSymbol* symbol : symbols_)
            symbol->move(symbol->x() + delta, symbol->y());
    QWidget::resizeEvent(event);
}

void TZepCaption::mousePressEvent(QMouseEvent* event) {
    Q_EMIT OnMouseDown(event);
    // Checked after the signal, so a slot that leaves title mode or maximizes the form also
    // prevents the drag.
    if (!asTitle_ || !ownerForm_ || ownerForm_->isMaximized()) return;
    // Any button moves the form, as a press on the window's own title bar would.
    if (ownerForm_->isWindow()) {
        QWindow* window = ownerForm_->windowHandle();
        // startSystemMove returns false where the platform cannot move the window; the bar then
        // drags the form itself.
        if (window && window->startSystemMove()) return;
    }
    dragging_ = true;
    // Global coordinates are needed because the bar travels with the form, which would distort
    // positions relative to the bar.
    dragStartGlobal_ = event->globalPosition().toPoint();
    dragStartForm_ = ownerForm_->pos();
}

void TZepCaption::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT OnMouseMove(event);
    // Adds the total movement since the press, so rounding or lost events do not accumulate. A
    // form at 200,100 pressed at 500,300 and dragged to 520,310 lands at 220,110.
    if (dragging_ && ownerForm_ && asTitle_)
        ownerForm_->move(dragStartForm_ + (event->globalPosition().toPoint() - dragStartGlobal_));
}

void TZepCaption::mouseReleaseEvent(QMouseEvent* event) {
    // buttons() holds those still down after this release, so a drag ends with the last one.
    if (event->buttons() == Qt::NoButton) dragging_ = false;
    Q_EMIT OnMouseUp(event);
}

void TZepCaption::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT OnDblClick();
    // A form that is a child widget has no border icons and is therefore not maximized.
    if (asTitle_ && ownerForm_ && (BorderIcons() & IconMaximize)) {
        if (ownerForm_->isMaximized())
            ownerForm_->showNormal();
        else
            ownerForm_->showMaximized();
    }
    // The second press of a double click arrives here. QWidget's own handler would forward it to
    // mousePressEvent and could start a drag, so it is not called.
    event->accept();
}

void TZepCaption::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintTo(canvas);
}

void TZepCaption::PaintTo(QPainter& canvas) {
    const TCaptionStyle& style = focus_ ? *styleActive_ : *styleInactive_;
    const int w = width(), h = height();
    // The bar has no colour of its own: what the style leaves uncovered shows the parent's.
    canvas.fillRect(rect(), palette().color(QPalette::Window));
    // Drawn before the picture or gradient, which paints over it.
    if (debug_) {
        canvas.save();
        canvas.setCompositionMode(QPainter::RasterOp_NotDestination);
        canvas.setPen(QPen(Qt::black, 0, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        // The pen adds one pixel to the right and bottom, so a rectangle of w - 1 by h - 1 reaches
        // the bar's last column and row.
        canvas.drawRect(QRect(0, 0, w - 1, h - 1));
        canvas.restore();
    }
    // A picture replaces the gradient; where it is transparent the window colour shows, not the
    // gradient.
    if (!style.Picture().isNull())
        DrawPicture(canvas, style);
    else if (style.GradientTyp() != TCaptionStyle::gsNone)
        DrawGradient(canvas, style.GradientTyp(), 0, 0, w, h, style.ColorBegin(), style.ColorEnd());
    if (!caption_.isEmpty() || text_.Count() > 0) DrawCaptionText(canvas, style);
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
        // Drops empty pieces, such as the middle parts when the bar is narrower than its two side
        // margins.
        if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
        canvas.drawPixmap(QRect(dx, dy, dw, dh), picture, QRect(sx, sy, sw, sh));
    };
    // The four corners keep their size, as source and target are equal.
    part(0, 0, l, t, 0, 0, l, t);
    part(w - r, 0, r, t, pw - r, 0, r, t);
    part(0, h - b, l, b, 0, ph - b, l, b);
    part(w - r, h - b, r, b, pw - r, ph - b, r, b);
    // Edges stretch along one axis. With side margins of 10, a picture 100 wide and a bar 400
    // wide, 80 source pixels cover 380.
    part(l, 0, w - l - r, t, l, 0, pw - l - r, t);
    part(l, h - b, w - l - r, b, l, ph - b, pw - l - r, b);
    part(0, t, l, h - t - b, 0, t, l, ph - t - b);
    part(w - r, t, r, h - t - b, pw - r, t, r, ph - t - b);
    const int cw = pw - l - r, ch = ph - t - b;
    // Both must be positive, as the tiling loops step by them and would not end with a step of
    // zero.
    if (cw > 0 && ch > 0) {
        if (style.Stretch()) {
            part(l, t, w - l - r, h - t - b, l, t, cw, ch);
        } else {
            // Tiled unscaled; the last column and row are cut to what is left.
            for (int x = l; x < w - r; x += cw)
                for (int y = t; y < h - b; y += ch) {
                    // With tiles 80 wide between 10 and 390, the last column starts at 330 and is
                    // cut to 60.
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
    // TextShowMnemonic makes an ampersand underline the next character; a literal one has to be
    // doubled.
    const int flags = HorizontalFlag(settings.AlignmentHorz()) | Qt::AlignTop | Qt::TextWordWrap |
                      Qt::TextExpandTabs | Qt::TextShowMnemonic;
    QString text;
    // Any entry in text_, even a blank one, takes precedence over caption_.
    if (text_.Count() > 0) {
        for (const QString& line : text_.Lines())
            text += line + QStringLiteral("\r\n");
    } else {
        text = caption_;
    }
    // Trailing breaks would add empty lines to the measured height and push centred text upwards.
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))))
        text.chop(1);

    int top = settings.OffsetVert(), bottom = h - settings.OffsetVert();
    const QRect measured = MeasureText(font(), rect(), flags, text);
    const int textH = measured.height();
    // For a height of 35, text 15 high and an offset of 4, the text spans 4 to 19 at the top, 16
    // to 31 at the bottom and 10 to 25 centred, where the offset plays no part.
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
    // QRect includes its second point, hence the extra 1. A width of 150 and an offset of 2 give
    // columns 5 to 144, leaving 5 free on each side.
    const QRect area(QPoint(settings.OffsetHorz() + 3, top),
                     QPoint(w - settings.OffsetHorz() - 3 - 1, bottom - 1));
    if (debug_) {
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
    // The cast relies on both enumerations using the same values for the same effects.
    effect.Style = static_cast<TEffectStyle>(settings.Style());
    effect.TextColor = settings.ColorText();
    effect.ShadowColor = settings.ColorShadow();
    effect.ShadowFill = settings.ShadowFill();
    effect.ShadowWidth = settings.ShadowWidth();
    effect.Outline = settings.OutlineStyle();
    DrawEffectText(canvas, area, flags, text, font(), effect);
}

// Runs last in PaintTo, so the frame lies over background and text.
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
        // On a bar of 150 by 35 the inner frame measures 146 by 31.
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
