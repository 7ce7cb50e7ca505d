// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/StatusBar.h"

#include "shell/common/EventWatch.h"
#include "widgets/AccessibleParts.h"
#include "widgets/DesignFaces.h"
#include "widgets/ProgBar.h"
#include "widgets/SystemColors.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace sudoku {

namespace {

// The panel widths were made for "Tahoma" at 8 points on a 96 dpi screen, beside window
// text of the usual 9 points (12 pixels). A player who sets a bigger desktop font, or a
// higher font resolution, gets bigger panel text, and the panels and the bar grow by the
// same factor, so what fits at the design size fits then.
constexpr qreal DesignPoints = 8.0;
constexpr qreal DesignDpi = 96.0;
constexpr qreal UsualDesktopPixels = 12.0;
// Two pixels of padding on either side of the text, and the two-pixel gap to the next panel.
constexpr int TextPadding = 6;

qreal DesktopScale(const QWidget& bar) {
    // The size the player asked for, not the nearest whole pixel size the face offers.
    const QFont font = QApplication::font();
    const qreal pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * bar.logicalDpiY() / 72.0;
    return std::max(1.0, pixels / UsualDesktopPixels);
}

QFont PanelFont(qreal scale, const QWidget& bar) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(DesignPoints * scale * DesignDpi / bar.logicalDpiY());
    return font;
}

// The factor the bar's font has grown by.
qreal PanelScale(const QWidget& bar) {
    return bar.font().pointSizeF() * bar.logicalDpiY() / (DesignPoints * DesignDpi);
}

// Where a panel's text goes: inside the sunken field, two pixels from its sides.
QRect TextRect(const QRect& panel) {
    return panel.adjusted(0, 2, -2, 0).adjusted(2, 0, -2, 0);
}

void PlaceChildren(TStatusBar& bar) {
    // What the owner puts into the bar (the progress bar) lies in the first panel's field.
    const QRect field(3, 2, bar.PanelRect(TStatusPanel::Progress).width() - TextPadding, bar.height() - 4);
    for (QObject* child : bar.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow())
            widget->setGeometry(field);
    }
}

void FollowDesktopFont(TStatusBar& bar) {
    const qreal scale = DesktopScale(bar);
    bar.setFont(PanelFont(scale, bar));
    bar.setFixedHeight(
        std::max({TStatusBar::BarHeight, static_cast<int>(std::lround(TStatusBar::BarHeight * scale)),
                  bar.fontMetrics().height() + TextPadding}));
    PlaceChildren(bar);
    bar.update();
}

} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SB"));
    setAutoFillBackground(true);
    LoadDesignFaces();
    FollowDesktopFont(*this);
    // A widget with a font of its own hears nothing when the desktop font changes; the
    // application does.
    new TEventWatch(
        qApp, QEvent::ApplicationFontChange, [this] { FollowDesktopFont(*this); }, this);
}

TProgBar* TStatusBar::PlaceProgressBar() {
    auto* bar = new TProgBar(this);
    bar->setObjectName(QStringLiteral("PBar"));
    bar->setGeometry(3, 2, 100, BarHeight - 4);
    // On the status bar's own colour.
    bar->SetBarColor(SystemColor(TSystemColor::Highlight, bar->palette()));
    bar->SetBorderStyle(TProgBar::sbsSingle);
    bar->SetSmooth(true);
    return bar;
}

void TStatusBar::SetPanelText(TStatusPanel panel, const QString& text) {
    QString& shown = texts_[static_cast<int>(panel)];
    if (shown == text) return;
    const QRect before = PanelRect(panel);
    shown = text;
    // A panel that grows or shrinks moves the ones right of it.
    if (PanelRect(panel) != before) {
        update();
    } else {
        update(before);
    }
    // The accessible parts are the three text panels; the first panel holds only the bar.
    if (panel == TStatusPanel::Progress) return;
    const int part = static_cast<int>(panel) - 1;
    NotifyPartChanged(this, part, QAccessible::NameChanged);
    // A message is news: it is read out even though the focus stays on the board.
    if (panel == TStatusPanel::Message && !text.isEmpty()) NotifyPartChanged(this, part, QAccessible::Alert);
}

QRect TStatusBar::PanelRect(TStatusPanel which) const {
    const int panel = static_cast<int>(which);
    const qreal scale = PanelScale(*this);
    std::array<int, StatusPanelCount> widths{};
    for (int i = 0; i < StatusPanelCount; ++i)
        widths[i] = static_cast<int>(std::lround(PanelWidths[i] * scale));
    // The score and the clock panels widen for a text that would not fit them, as far as
    // the message panel keeps its own width; the clock gives way first.
    std::array<int, StatusPanelCount> extra{};
    const QFontMetricsF metrics(font());
    for (int i = 1; i < 3; ++i) {
        const int text = static_cast<int>(std::ceil(metrics.horizontalAdvance(texts_[i])));
        extra[i] = std::max(0, text + TextPadding - widths[i]);
    }
    int room = width() - widths[0] - widths[1] - widths[2] - widths[3];
    for (int i : {1, 2})
        room -= extra[i];
    for (int i : {2, 1}) {
        if (room >= 0) break;
        const int cut = std::min(extra[i], -room);
        extra[i] -= cut;
        room += cut;
    }
    int left = 0;
    for (int i = 0; i < panel; ++i)
        left += widths[i] + extra[i];
    const int right = panel == 3 ? width() : left + widths[panel] + extra[panel];
    return QRect(left, 0, std::max(0, right - left), height());
}

QString TStatusBar::ShownText(TStatusPanel panel) const {
    return fontMetrics().elidedText(PanelText(panel), Qt::ElideRight, TextRect(PanelRect(panel)).width());
}

QString TStatusBar::PanelToolTip(TStatusPanel panel) const {
    if (ShownText(panel) == PanelText(panel)) return {};
    return PanelText(panel);
}

bool TStatusBar::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        // A shortened text is never lost: its panel offers the whole of it.
        const auto* help = static_cast<QHelpEvent*>(event);
        for (TStatusPanel panel : Panels) {
            if (panel == TStatusPanel::Progress || !PanelRect(panel).contains(help->pos())) continue;
            const QString tip = PanelToolTip(panel);
            if (tip.isEmpty()) break;
            QToolTip::showText(help->globalPos(), tip, this, PanelRect(panel));
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    case QEvent::Resize:
    case QEvent::Show:
        PlaceChildren(*this);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    for (TStatusPanel panel : Panels) {
        // Each panel is a sunken field with a two-pixel gap to the next.
        const QRect r = PanelRect(panel).adjusted(0, 2, -2, 0);
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        if (panel == TStatusPanel::Progress || PanelText(panel).isEmpty()) continue;
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(TextRect(PanelRect(panel)), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   ShownText(panel));
    }
}

} // namespace sudoku
