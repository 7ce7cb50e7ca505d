#include "TextSettings.h"

#include <algorithm>

namespace sudoku {

TTextSettings::TTextSettings(QObject* parent)
    : QObject(parent), m_outlineStyle(new TOutlineStyle(true, this)) {
    connect(m_outlineStyle, &TOutlineStyle::Changed, this, &TTextSettings::Changed);
}

template <typename T> void TTextSettings::Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Q_EMIT Changed(false);
}

void TTextSettings::SetAlignmentHorz(TAlignmentHorz value) {
    Store(m_alignmentHorz, value);
}
void TTextSettings::SetAlignmentVert(TAlignmentVert value) {
    Store(m_alignmentVert, value);
}
void TTextSettings::SetOffsetHorz(int value) {
    Store(m_offsetHorz, value);
}
void TTextSettings::SetOffsetVert(int value) {
    Store(m_offsetVert, value);
}
void TTextSettings::SetShadowFill(bool value) {
    Store(m_shadowFill, value);
}
void TTextSettings::SetShadowWidth(int value) {
    Store(m_shadowWidth, std::clamp(value, 0, 255));
}
void TTextSettings::SetStyle(TTextStyle value) {
    Store(m_style, value);
}

void TTextSettings::SetColorText(const QColor& value) {
    m_colorText = value;
    Q_EMIT Changed(false);
}

void TTextSettings::SetColorShadow(const QColor& value) {
    m_colorShadow = value;
    Q_EMIT Changed(false);
}

} // namespace sudoku
