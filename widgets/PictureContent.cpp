#include "PictureContent.h"

namespace sudoku {

void TPictureContent::SetLeft(int value) {
    m_left = value;
    Q_EMIT Changed(false);
}

void TPictureContent::SetTop(int value) {
    m_top = value;
    Q_EMIT Changed(false);
}

void TPictureContent::SetRight(int value) {
    m_right = value;
    Q_EMIT Changed(false);
}

void TPictureContent::SetBottom(int value) {
    m_bottom = value;
    Q_EMIT Changed(false);
}

} // namespace sudoku
