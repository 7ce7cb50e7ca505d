#include "StatusBar.h"

#include <QPainter>

namespace sudoku {

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SB"));
    setFixedHeight(BarHeight);
    setAutoFillBackground(true);
}

void TStatusBar::SetPanelText(TStatusPanel panel, const QString& text) {
    const int index = static_cast<int>(panel);
    if (index < 0 || index >= 4 || texts_[index] == text) return;
    texts_[index] = text;
    update(PanelRect(index));
}

QRect TStatusBar::PanelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel; ++i)
        left += PanelWidths[i];
    const int right = panel == 3 ? width() : left + PanelWidths[panel];
    return QRect(left, 0, std::max(0, right - left), height());
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    for (int i = 0; i < 4; ++i) {
        // Each panel is a sunken field with a two-pixel gap to the next.
        const QRect r = PanelRect(i).adjusted(0, 2, -2, 0);
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        if (i == 0 || texts_[i].isEmpty()) continue;
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, texts_[i]);
    }
}

} // namespace sudoku
