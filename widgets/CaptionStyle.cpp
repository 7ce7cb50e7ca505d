// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CaptionStyle.h"

#include "widgets/SystemColors.h"

#include <algorithm>

namespace sudoku {

// Stores the values of a caption bar's look and reports changes through one signal. The
// constructor takes the two gradient colors from the system, owns the nested picture and text
// settings, and passes their Changed signals on as its own. Most setters go through Store, which
// stays silent when the value is already set.
TCaptionStyle::TCaptionStyle(QObject* parent)
    : QObject(parent), colorBegin_(SystemColor(TSystemColor::ActiveCaption)),
      colorEnd_(SystemColor(TSystemColor::GradientActiveCaption)), pictureContent_(new TPictureContent(this)),
      textSettings_(new TTextSettings(this)) {
    connect(pictureContent_, &TPictureContent::Changed, this, &TCaptionStyle::Changed);
    connect(textSettings_, &TTextSettings::Changed, this, &TCaptionStyle::Changed);
}

// The field is written before the signal, so a connected slot already reads the new value.
template <typename T> void TCaptionStyle::Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Q_EMIT Changed(false);
}

void TCaptionStyle::SetBorderStyle(TBorderStyle value) {
    Store(borderStyle_, value);
}
void TCaptionStyle::SetBorderColor(const QColor& value) {
    Store(borderColor_, value);
}
void TCaptionStyle::SetBorderWidth(int value) {
    // Raised before the comparison: setting 0 while the width is 1 changes and reports nothing.
    Store(borderWidth_, std::max(value, 1));
}
void TCaptionStyle::SetColorBegin(const QColor& value) {
    Store(colorBegin_, value);
}
void TCaptionStyle::SetColorEnd(const QColor& value) {
    Store(colorEnd_, value);
}
void TCaptionStyle::SetGradientTyp(TGradientStyle value) {
    Store(gradientTyp_, value);
}
void TCaptionStyle::SetStretch(bool value) {
    Store(stretch_, value);
}

void TCaptionStyle::SetPicture(const QPixmap& value) {
    picture_ = value;
    Q_EMIT Changed(false);
}

} // namespace sudoku
