// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureContent.h"

namespace sudoku {

// The value is stored before the signal, so a slot reading Left() already gets the new one.
// Negative values are taken as given.
void TPictureContent::SetLeft(int value) {
    left_ = value;
    Q_EMIT Changed(false);
}

void TPictureContent::SetTop(int value) {
    top_ = value;
    Q_EMIT Changed(false);
}

void TPictureContent::SetRight(int value) {
    right_ = value;
    Q_EMIT Changed(false);
}

void TPictureContent::SetBottom(int value) {
    bottom_ = value;
    Q_EMIT Changed(false);
}

} // namespace sudoku
