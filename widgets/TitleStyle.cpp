// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TitleStyle.h"

#include <QApplication>
#include <QStyle>

namespace sudoku {

// Qt offers one title bar height; the desktop's caption buttons are square at that size.
int TTitleStyle::CaptionButtonWidth() {
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}
int TTitleStyle::CaptionButtonHeight() {
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

// Reads the size from the application's style, so a QApplication should exist first. A 30-pixel
// title bar gives 25 by 25 symbols; a later change of style does not alter a size already stored
// here.
TTitleStyle::TTitleStyle(QObject* parent)
    : QObject(parent), symbolHeight_(CaptionButtonHeight() - 5), symbolWidth_(CaptionButtonWidth() - 5) {}

// Assigns before emitting, so a directly connected slot that reads the getters already sees the
// new value. It does not compare, so a setter that must stay silent on an equal value checks
// before calling, as SetInfoButton does.
template <typename T> void TTitleStyle::Store(T& field, T value) {
    field = value;
    Q_EMIT Changed();
}

void TTitleStyle::SetSymbolNormal(const QColor& value) {
    Store(symbolNormal_, value);
}
void TTitleStyle::SetSymbolHighlight(const QColor& value) {
    Store(symbolHighlight_, value);
}
void TTitleStyle::SetSymbolDisabled(const QColor& value) {
    Store(symbolDisabled_, value);
}
void TTitleStyle::SetSymbolOffsetX(int value) {
    Store(symbolOffsetX_, value);
}
void TTitleStyle::SetSymbolOffsetY(int value) {
    Store(symbolOffsetY_, value);
}
void TTitleStyle::SetSymbolHeight(int value) {
    Store(symbolHeight_, value);
}
void TTitleStyle::SetSymbolWidth(int value) {
    Store(symbolWidth_, value);
}

void TTitleStyle::SetInfoButton(bool value) {
    if (infoButton_ == value) return;
    Store(infoButton_, value);
}

} // namespace sudoku
