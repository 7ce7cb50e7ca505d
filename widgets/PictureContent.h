// SPDX-License-Identifier: GPL-3.0-or-later
// The four margins, in picture pixels, that split a caption picture into corners, edges
// and centre.
#pragma once

#include <QObject>

namespace sudoku {

class TPictureContent : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)

public:
    explicit TPictureContent(QObject* parent = nullptr) : QObject(parent) {}

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Right() const { return right_; }
    int Bottom() const { return bottom_; }

    // Each setter reports a change, even when the value stays the same.
    void SetLeft(int value);
    void SetTop(int value);
    void SetRight(int value);
    void SetBottom(int value);

Q_SIGNALS:
    void Changed(bool immediately);

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

} // namespace sudoku
