// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Symbol.h"

#include "widgets/Drawing.h"
#include "widgets/TitleStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace sudoku {

// Draws one caption button and turns mouse input into OnClick. The mouse handlers update hover_
// and pressed_ and repaint at once; paintEvent derives colour, offset and glyph from those flags,
// the enabled state and the owner form. The button starts explicitly hidden, so showing its parent
// does not show it. style is kept as a plain pointer and must outlive the button, whereas
// ownerForm_ becomes null when the form is destroyed.
TSymbol::TSymbol(TSymbolKind kind, QWidget* ownerForm, const TTitleStyle* style, QWidget* parent)
    : QWidget(parent), kind_(kind), ownerForm_(ownerForm), style_(style) {
    resize(TTitleStyle::CaptionButtonWidth() - 5, TTitleStyle::CaptionButtonHeight() - 5);
    hide();
}

void TSymbol::paintEvent(QPaintEvent*) {
    if (!ownerForm_ || !isVisible()) return;
    const int w = width(), h = height();
    // The glyph moves one pixel right and down only while the button is both pressed and hovered.
    // r and b are exclusive limits: at w = 20 the box spans columns 2 to 17, or 3 to 18 when
    // shifted.
    const bool shifted = pressed_ && hover_;
    const int l = shifted ? 3 : 2, t = shifted ? 3 : 2;
    const int r = shifted ? w - 1 : w - 2, b = shifted ? h - 1 : h - 2;
    const QColor color = !isEnabled() ? style_->SymbolDisabled()
                         : hover_     ? style_->SymbolHighlight()
                                      : style_->SymbolNormal();

    QPainter canvas(this);
    auto box = [&](int left, int top, int right, int bottom) {
        // One-pixel box with corners (left, top) and (right, bottom), its top edge doubled.
        if (right < left || bottom < top) return;
        OutlineFrame(canvas, QRect(QPoint(left, top), QPoint(right, bottom)), color);
        FillLTRB(canvas, left, top + 1, right + 1, top + 2, color);
    };
    switch (kind_) {
    case skClose: {
        canvas.setPen(QPen(color, 2));
        canvas.drawLine(QPoint(l, t), QPoint(r - 2, b - 2));
        canvas.drawLine(QPoint(r - 2, t), QPoint(l, b - 2));
        break;
    }
    case skMaximize:
        if (ownerForm_->isMaximized()) {
            const int bw = static_cast<int>(std::nearbyint(0.6 * w));
            const int bh = static_cast<int>(std::nearbyint(0.5 * h));
            // In an unshifted 20 by 20 button the front box is 12 by 10 at (2, 8) and the rear one
            // starts at (6, 3).
            const QRect front(l, b - bh, bw, bh);
            const QRect rear = front.translated(w / 5, -bh / 2);
            canvas.save();
            // Cutting the front box out of the clip hides the rear outline behind it; the clip
            // must be lifted before the front box is drawn.
            canvas.setClipRegion(QRegion(rect()).subtracted(QRegion(front)));
            box(rear.left(), rear.top(), rear.right(), rear.bottom());
            canvas.restore();
            box(front.left(), front.top(), front.right(), front.bottom());
        } else {
            box(l, t, r - 1, b - 1);
        }
        break;
    case skMinimize:
        LineExcludingEnd(canvas, l + 1, b - 2, r - 1, b - 2, color);
        LineExcludingEnd(canvas, l + 1, b - 1, r - 1, b - 1, color);
        break;
    case skHelp:
    case skInfo: {
        QFont glyphFont(QStringLiteral("Tahoma"));
        glyphFont.setBold(true);
        // A point size must be above zero, hence the floor of 1 for very low buttons.
        glyphFont.setPointSize(std::max(1, h - 4));
        glyphFont.setStyleStrategy(QFont::PreferAntialias);
        canvas.setFont(glyphFont);
        canvas.setPen(color);
        canvas.drawText(QRect(QPoint(l, t), QPoint(r - 1, b - 1)), Qt::AlignCenter | Qt::TextSingleLine,
                        kind_ == skHelp ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    }
}

void TSymbol::enterEvent(QEnterEvent* event) {
    hover_ = true;
    repaint();
    QWidget::enterEvent(event);
}

void TSymbol::leaveEvent(QEvent* event) {
    hover_ = false;
    repaint();
    QWidget::leaveEvent(event);
}

void TSymbol::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        pressed_ = true;
        repaint();
    }
}

void TSymbol::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    repaint();
    // Emitted last, so a slot already finds Pressed() false.
    if (click) Q_EMIT OnClick(this);
}

void TSymbol::Click() {
    if (isEnabled()) Q_EMIT OnClick(this);
}

} // namespace sudoku
