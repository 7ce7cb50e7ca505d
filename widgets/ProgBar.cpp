// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ProgBar.h"

#include "widgets/Drawing.h"
#include "widgets/SystemColors.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sudoku {

namespace {

// Round half to even, as the bar's arithmetic asks for (the default rounding mode).
// Values beyond the int range are clamped, so a position far past the maximum stays defined.
int RoundEven(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) return 2147483647;
    if (rounded <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(rounded);
}

// The segment pitch: 0.6 of the bar's thickness, scaled by 10000 first.
void Pitch(int thickness, long long& scaled, int& pitch) {
    scaled = std::llrint(thickness * 0.6 * 10000);
    pitch = RoundEven(scaled / 10000.0);
}

} // namespace

TProgBar::TProgBar(QWidget* parent) : QWidget(parent), barColor_(SystemColor(TSystemColor::ActiveCaption)) {
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, 13);
}

template <typename T> void TProgBar::Store(T& field, T value) {
    if (field == value) return;
    field = value;
    update();
}

void TProgBar::SetBarColor(const QColor& value) {
    Store(barColor_, value);
}
void TProgBar::SetBarStyle(TProgBarBorderStyle value) {
    Store(barStyle_, value);
}
void TProgBar::SetBorderStyle(TProgBarBorderStyle value) {
    Store(borderStyle_, value);
}
void TProgBar::SetMax(int value) {
    Store(max_, value);
}
void TProgBar::SetMin(int value) {
    Store(min_, value);
}
void TProgBar::SetmitOffset(bool value) {
    Store(mitOffset_, value);
}
void TProgBar::SetOrientation(TBarOrientation value) {
    Store(orientation_, value);
}
void TProgBar::SetSmooth(bool value) {
    Store(smooth_, value);
}

void TProgBar::SetPosition(int value) {
    if (position_ == value) return;
    const int before = BarExtent(position_);
    position_ = value;
    // A generation moves the bar by one cell hundreds of times a second; most of those
    // steps end on the same pixel, and a repaint would only draw the same picture again.
    if (BarExtent(value) != before) repaint();
}

int TProgBar::BarExtent(int position) const {
    if (max_ == 0 || position == 0) return std::numeric_limits<int>::min();
    const int k = BarInset();
    if (orientation_ == pbHorizontal)
        return position == max_ ? width() - k : RoundEven(double(width() - k) / max_ * position);
    const int bottom = height() - k;
    return position == max_ ? k : bottom - RoundEven(double(height() - k) / max_ * position);
}

void TProgBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

void TProgBar::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintTo(canvas);
}

void TProgBar::PaintTo(QPainter& canvas) const {
    // Qt's backing store already composes the control off-screen and shows it in one step.
    canvas.fillRect(rect(), palette().color(QPalette::Window));
    if (borderStyle_ != sbsNone) DrawFrame(canvas, 0, 0, width() - 1, height() - 1, borderStyle_);
    if (max_ != 0 && position_ != 0) {
        if (orientation_ == pbHorizontal)
            DrawHorizontalBar(canvas);
        else
            DrawVerticalBar(canvas);
    }
}

// Corner coordinates are inclusive. The two-colour styles are two polylines whose last
// points stay unset, which leaves the top-right corner unpainted.
void TProgBar::DrawFrame(QPainter& canvas, int l, int t, int r, int b, TProgBarBorderStyle style) const {
    const QColor highlight = SystemColor(TSystemColor::BtnHighlight, palette());
    const QColor shadow = SystemColor(TSystemColor::BtnShadow, palette());
    auto twoPolylines = [&](const QColor& first, const QColor& second) {
        LineExcludingEnd(canvas, l, b, r, b, first);
        LineExcludingEnd(canvas, r, b, r, t, first);
        LineExcludingEnd(canvas, l, b, l, t, second);
        LineExcludingEnd(canvas, l, t, r, t, second);
    };
    switch (style) {
    case sbsNone:
        break;
    case sbsSingle:
        if (r >= l && b >= t) OutlineFrame(canvas, QRect(QPoint(l, t), QPoint(r, b)), Qt::black);
        break;
    case sbsLowered:
        twoPolylines(highlight, shadow);
        break;
    case sbsRaised:
        twoPolylines(shadow, highlight);
        break;
    }
}

void TProgBar::DrawHorizontalBar(QPainter& canvas) const {
    const int k = BarInset();
    const int w = width(), h = height();
    const int end = BarExtent(position_);
    if (smooth_) {
        FillLTRB(canvas, k, k, end, h - k, barColor_);
        DrawFrame(canvas, k - 1, k - 1, end, h - k, barStyle_);
        return;
    }
    long long s10000 = 0;
    int pitch = 0;
    Pitch(h, s10000, pitch);
    // Segments starting beyond the right edge only repeat what the first of them drew, so a
    // position far past the maximum does not run through millions of them.
    const int last = std::min(end, w + pitch);
    int s = k;
    do {
        if (static_cast<long long>(s) * 10000 + s10000 - 30000 <= static_cast<long long>(w - k) * 10000) {
            FillLTRB(canvas, s, k, s + pitch - 3, h - k, barColor_);
            DrawFrame(canvas, s - 1, k - 1, s + pitch - 3, h - k, barStyle_);
        } else {
            FillLTRB(canvas, s, k, w - k, h - k, barColor_);
            DrawFrame(canvas, s - 1, k - 1, w - k, h - k, barStyle_);
        }
        s += pitch;
    } while (s <= last && pitch > 0);
}

void TProgBar::DrawVerticalBar(QPainter& canvas) const {
    const int k = BarInset();
    const int w = width(), h = height();
    const int bottom = h - k;
    const int top = BarExtent(position_);
    if (smooth_) {
        FillLTRB(canvas, k, top, w - k, bottom, barColor_);
        DrawFrame(canvas, k - 1, top - 1, w - k, bottom, barStyle_);
        return;
    }
    long long s10000 = 0;
    int pitch = 0;
    Pitch(w, s10000, pitch);
    const int first = std::max(top, -pitch);
    int s = bottom;
    do {
        if (k <= s - pitch) {
            FillLTRB(canvas, k, s - pitch + 3, w - k, s, barColor_);
            DrawFrame(canvas, k - 1, s - pitch + 2, w - k, s, barStyle_);
        } else {
            FillLTRB(canvas, k, k, w - k, s, barColor_);
            DrawFrame(canvas, k - 1, k, w - k, s, barStyle_);
        }
        s -= pitch;
    } while (s >= first && pitch > 0);
}

} // namespace sudoku
