// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SystemColors.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>

namespace sudoku {

namespace {

// Maps the named desktop colours to palette entries and keeps text readable on them. Bevel, text
// and selection colours are looked up in the palette passed in, while caption colours are taken or
// blended from the application palette. Separately, LegibleOn measures contrast through
// ContrastRatio and Luminance and shifts an ink until it passes. The functions keep no state, so a
// palette change shows at the next call.
QColor Blend(const QColor& from, const QColor& to, int percent) {
    // Integer arithmetic drops the fraction. From 240 to 0 at 25 percent gives 240 - 60 = 180.
    auto mix = [percent](int a, int b) { return a + (b - a) * percent / 100; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

} // namespace

QColor SystemColor(TSystemColor color, const QPalette& palette) {
    auto role = [&palette](QPalette::ColorRole r) { return palette.color(QPalette::Active, r); };
    const QPalette app = QGuiApplication::palette();
    const QColor highlight = app.color(QPalette::Active, QPalette::Highlight);
    const QColor window = app.color(QPalette::Active, QPalette::Window);
    const QColor windowText = app.color(QPalette::Active, QPalette::WindowText);
    switch (color) {
    case TSystemColor::BtnFace:
        return role(QPalette::Button);
    case TSystemColor::BtnHighlight:
        return role(QPalette::Light);
    case TSystemColor::BtnShadow:
        return role(QPalette::Dark);
    case TSystemColor::Light3D:
        return role(QPalette::Midlight);
    case TSystemColor::DkShadow3D:
        return role(QPalette::Shadow);
    case TSystemColor::WindowText:
        return role(QPalette::WindowText);
    case TSystemColor::WindowFrame:
        return role(QPalette::WindowText);
    case TSystemColor::Window:
        return role(QPalette::Window);
    case TSystemColor::Highlight:
        return role(QPalette::Highlight);
    // A caption runs from the highlight colour into a paler tint of it while the program is
    // active, and from a dimmed window colour into the window colour while it is not.
    case TSystemColor::ActiveCaption:
        return highlight;
    case TSystemColor::GradientActiveCaption:
        return Blend(highlight, window, 60);
    case TSystemColor::InactiveCaption:
        return Blend(window, windowText, 25);
    case TSystemColor::GradientInactiveCaption:
        return window;
    }
    // Reached only by a value without a case above; the result is then an invalid QColor, so a new
    // enumerator needs its own case.
    return {};
}

QColor SystemColor(TSystemColor color) {
    return SystemColor(color, QGuiApplication::palette());
}

namespace {

double Luminance(const QColor& c) {
    // Undoes the sRGB gamma so that the weighted sum works on linear light. The weights add up to
    // 1, which puts black at 0 and white at 1.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 also
    // keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleOn(const QColor& ink, const QColor& background, double ratio) {
    if (ContrastRatio(ink, background) >= ratio) return ink;
    // Half way between black and white the two directions give the same contrast.
    const QColor target = Luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // Small steps towards the target, stopping at the first that passes, keep as much of the ink's
    // hue as possible. Step 32 is half way, and step 64 is the target itself.
    for (int step = 1; step <= 64; ++step) {
        const double t = step / 64.0;
        const QColor moved =
            QColor::fromRgbF(static_cast<float>(ink.redF() + (target.redF() - ink.redF()) * t),
                             static_cast<float>(ink.greenF() + (target.greenF() - ink.greenF()) * t),
                             static_cast<float>(ink.blueF() + (target.blueF() - ink.blueF()) * t));
        const QColor rounded = moved.toRgb();
        if (ContrastRatio(rounded, background) >= ratio)
            return QColor(rounded.red(), rounded.green(), rounded.blue());
    }
    // Even the pure target fell short, as happens with any ratio above 21; it is still the
    // strongest contrast in the chosen direction.
    return target;
}

} // namespace sudoku
