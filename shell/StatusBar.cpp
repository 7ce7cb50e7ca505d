// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusBar.h"

#include "ShellAccessible.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace sudoku {

// Qt fills the background before paintEvent runs, so paintEvent draws only edges and text.
TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SB"));
    setFixedHeight(BarHeight);
    setAutoFillBackground(true);
}

// Setting the same text again returns early, without a repaint or a second announcement. An index
// outside 0 to 3 is ignored.
void TStatusBar::SetPanelText(TStatusPanel panel, const QString& text) {
    const int index = static_cast<int>(panel);
    if (index < 0 || index >= 4 || texts_[index] == text) return;
    texts_[index] = text;
    update(PanelRect(index));
    AnnounceStatusText(this, index);
}

QRect TStatusBar::PanelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel; ++i)
        left += PanelWidths[i];
    // The last panel takes what the bar has left. In a bar narrower than the first three panels
    // that would be negative, so the width stops at 0.
    const int right = panel == 3 ? width() : left + PanelWidths[panel];
    return QRect(left, 0, std::max(0, right - left), height());
}

namespace {

// Where a panel's text goes: inside the sunken field, two pixels from its sides.
QRect TextRect(const QRect& panel) {
    // The first step repeats the field's inset from paintEvent, the second adds the padding: a
    // panel 100 pixels wide leaves 94 for text.
    return panel.adjusted(0, 2, -2, 0).adjusted(2, 0, -2, 0);
}

} // namespace

QString TStatusBar::ShownText(int panel) const {
    if (panel < 0 || panel >= 4) return {};
    return fontMetrics().elidedText(texts_[panel], Qt::ElideRight, TextRect(PanelRect(panel)).width());
}

QString TStatusBar::PanelToolTip(int panel) const {
    if (panel < 0 || panel >= 4 || ShownText(panel) == texts_[panel]) return {};
    return texts_[panel];
}

bool TStatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // A shortened text is never lost: its panel offers the whole of it.
        const auto* help = static_cast<QHelpEvent*>(event);
        // Starts at 1 because paintEvent draws no text in panel 0.
        for (int i = 1; i < 4; ++i) {
            if (!PanelRect(i).contains(help->pos())) continue;
            const QString tip = PanelToolTip(i);
            if (tip.isEmpty()) break;
            QToolTip::showText(help->globalPos(), tip, this, PanelRect(i));
            return true;
        }
        // Over panel 0 or a text shown in full, a tip left from another panel must go.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    for (int i = 0; i < 4; ++i) {
        // Each panel is a sunken field with a two-pixel gap to the next.
        const QRect r = PanelRect(i).adjusted(0, 2, -2, 0);
        // Dark above and left, light below and right look sunken; the light lines come second and
        // keep the shared corners.
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        if (i == 0 || texts_[i].isEmpty()) continue;
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(TextRect(PanelRect(i)), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   ShownText(i));
    }
}

} // namespace sudoku
