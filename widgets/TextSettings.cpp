// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextSettings.h"

#include <algorithm>

namespace sudoku {

// Stores the caption text settings and announces changes through Changed. Most setters go through
// Store, which stays silent when the value is the same, while the colour setters emit regardless.
// The outline style is a child object whose own Changed signal is forwarded, so listeners need
// only one connection.
TTextSettings::TTextSettings(QObject* parent)
    : QObject(parent), outlineStyle_(new TOutlineStyle(true, this)) {
    connect(outlineStyle_, &TOutlineStyle::Changed, this, &TTextSettings::Changed);
}

template <typename T> void TTextSettings::Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Q_EMIT Changed(false);
}

void TTextSettings::SetAlignmentHorz(TAlignmentHorz value) {
    Store(alignmentHorz_, value);
}
void TTextSettings::SetAlignmentVert(TAlignmentVert value) {
    Store(alignmentVert_, value);
}
void TTextSettings::SetOffsetHorz(int value) {
    Store(offsetHorz_, value);
}
void TTextSettings::SetOffsetVert(int value) {
    Store(offsetVert_, value);
}
void TTextSettings::SetShadowFill(bool value) {
    Store(shadowFill_, value);
}
void TTextSettings::SetShadowWidth(int value) {
    // Clamping comes before the comparison, so setting 300 when the width is already 255 emits
    // nothing.
    Store(shadowWidth_, std::clamp(value, 0, 255));
}
void TTextSettings::SetStyle(TTextStyle value) {
    Store(style_, value);
}

void TTextSettings::SetColorText(const QColor& value) {
    colorText_ = value;
    Q_EMIT Changed(false);
}

void TTextSettings::SetColorShadow(const QColor& value) {
    colorShadow_ = value;
    Q_EMIT Changed(false);
}

} // namespace sudoku
