#include "CaptionStyle.h"

#include "SystemColors.h"

#include <algorithm>

namespace sudoku {

TCaptionStyle::TCaptionStyle(QObject* parent)
    : QObject(parent), m_colorBegin(SystemColor(TSystemColor::ActiveCaption)),
      m_colorEnd(SystemColor(TSystemColor::GradientActiveCaption)),
      m_pictureContent(new TPictureContent(this)), m_textSettings(new TTextSettings(this)) {
    connect(m_pictureContent, &TPictureContent::Changed, this, &TCaptionStyle::Changed);
    connect(m_textSettings, &TTextSettings::Changed, this, &TCaptionStyle::Changed);
}

template <typename T> void TCaptionStyle::Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Q_EMIT Changed(false);
}

void TCaptionStyle::SetBorderStyle(TBorderStyle value) {
    Store(m_borderStyle, value);
}
void TCaptionStyle::SetBorderColor(const QColor& value) {
    Store(m_borderColor, value);
}
void TCaptionStyle::SetBorderWidth(int value) {
    Store(m_borderWidth, std::max(value, 1));
}
void TCaptionStyle::SetColorBegin(const QColor& value) {
    Store(m_colorBegin, value);
}
void TCaptionStyle::SetColorEnd(const QColor& value) {
    Store(m_colorEnd, value);
}
void TCaptionStyle::SetGradientTyp(TGradientStyle value) {
    Store(m_gradientTyp, value);
}
void TCaptionStyle::SetStretch(bool value) {
    Store(m_stretch, value);
}

void TCaptionStyle::SetPicture(const QPixmap& value) {
    m_picture = value;
    Q_EMIT Changed(false);
}

} // namespace sudoku
