// SPDX-License-Identifier: GPL-3.0-or-later
// A small progress bar drawn entirely by itself: a frame in one of four styles and a
// continuous or segmented bar growing left to right or bottom to top. Its background is
// the palette's window colour, which it takes from its parent unless given its own.
#pragma once

#include <QColor>
#include <QWidget>

namespace sudoku {

class TProgBar : public QWidget {
    Q_OBJECT

public:
    enum TProgBarBorderStyle { sbsNone, sbsSingle, sbsLowered, sbsRaised };
    Q_ENUM(TProgBarBorderStyle)
    enum TBarOrientation { pbHorizontal, pbVertikal };
    Q_ENUM(TBarOrientation)

    Q_PROPERTY(QColor BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(TProgBarBorderStyle BarStyle READ BarStyle WRITE SetBarStyle)
    Q_PROPERTY(TProgBarBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(bool mitOffset READ mitOffset WRITE SetmitOffset)
    Q_PROPERTY(TBarOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)

public:
    explicit TProgBar(QWidget* parent = nullptr);

    QColor BarColor() const { return barColor_; }
    TProgBarBorderStyle BarStyle() const { return barStyle_; }
    TProgBarBorderStyle BorderStyle() const { return borderStyle_; }
    int Max() const { return max_; }
    int Min() const { return min_; }
    bool mitOffset() const { return mitOffset_; }
    TBarOrientation Orientation() const { return orientation_; }
    int Position() const { return position_; }
    bool Smooth() const { return smooth_; }

    void SetBarColor(const QColor& value);
    void SetBarStyle(TProgBarBorderStyle value);
    void SetBorderStyle(TProgBarBorderStyle value);
    void SetMax(int value);
    // Stored only; the bar always starts at 0.
    void SetMin(int value);
    void SetmitOffset(bool value);
    void SetOrientation(TBarOrientation value);
    // Repaints before returning, so the bar moves even while a long task keeps the event
    // loop busy; a new position that ends the bar on the same pixel draws nothing new.
    void SetPosition(int value);
    void SetSmooth(bool value);

    // The margin between the control's edge and the bar.
    int BarInset() const { return (mitOffset_ ? 2 : 1) + (barStyle_ != sbsNone ? 1 : 0); }

    QSize sizeHint() const override { return QSize(150, 13); }

    // Draws the whole control as it appears, into a canvas of the control's size.
    void PaintTo(QPainter& canvas) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DrawFrame(QPainter& canvas, int l, int t, int r, int b, TProgBarBorderStyle style) const;
    void DrawHorizontalBar(QPainter& canvas) const;
    void DrawVerticalBar(QPainter& canvas) const;
    template <typename T> void Store(T& field, T value);
    // Where the bar ends for a position: the end x of a horizontal bar, the top y of a
    // vertical one; the lowest int when no bar is drawn. Equal extents draw equal pixels.
    int BarExtent(int position) const;

    QColor barColor_;
    TProgBarBorderStyle barStyle_ = sbsNone;
    TProgBarBorderStyle borderStyle_ = sbsLowered;
    int max_ = 100;
    int min_ = 0;
    bool mitOffset_ = true;
    TBarOrientation orientation_ = pbHorizontal;
    int position_ = 0;
    bool smooth_ = false;
};

} // namespace sudoku
