// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemColors.h"

#include <QGuiApplication>

namespace sudoku {

namespace {

QColor Blend(const QColor& from, const QColor& to, int percent) {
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
    return {};
}

QColor SystemColor(TSystemColor color) {
    return SystemColor(color, QGuiApplication::palette());
}

} // namespace sudoku
