#include "TitleStyle.h"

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

TTitleStyle::TTitleStyle(QObject* parent)
    : QObject(parent), m_symbolHeight(CaptionButtonHeight() - 5), m_symbolWidth(CaptionButtonWidth() - 5) {}

template <typename T> void TTitleStyle::Store(T& field, T value) {
    field = value;
    Q_EMIT Changed();
}

void TTitleStyle::SetSymbolNormal(const QColor& value) {
    Store(m_symbolNormal, value);
}
void TTitleStyle::SetSymbolHighlight(const QColor& value) {
    Store(m_symbolHighlight, value);
}
void TTitleStyle::SetSymbolDisabled(const QColor& value) {
    Store(m_symbolDisabled, value);
}
void TTitleStyle::SetSymbolOffsetX(int value) {
    Store(m_symbolOffsetX, value);
}
void TTitleStyle::SetSymbolOffsetY(int value) {
    Store(m_symbolOffsetY, value);
}
void TTitleStyle::SetSymbolHeight(int value) {
    Store(m_symbolHeight, value);
}
void TTitleStyle::SetSymbolWidth(int value) {
    Store(m_symbolWidth, value);
}

void TTitleStyle::SetInfoButton(bool value) {
    if (m_infoButton == value) return;
    Store(m_infoButton, value);
}

} // namespace sudoku
