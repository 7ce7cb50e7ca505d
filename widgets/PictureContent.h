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

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }

    // Each setter reports a change, even when the value stays the same.
    void SetLeft(int value);
    void SetTop(int value);
    void SetRight(int value);
    void SetBottom(int value);

Q_SIGNALS:
    void Changed(bool immediately);

private:
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};

} // namespace sudoku
