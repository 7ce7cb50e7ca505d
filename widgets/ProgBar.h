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

    QColor BarColor() const { return m_barColor; }
    TProgBarBorderStyle BarStyle() const { return m_barStyle; }
    TProgBarBorderStyle BorderStyle() const { return m_borderStyle; }
    int Max() const { return m_max; }
    int Min() const { return m_min; }
    bool mitOffset() const { return m_mitOffset; }
    TBarOrientation Orientation() const { return m_orientation; }
    int Position() const { return m_position; }
    bool Smooth() const { return m_smooth; }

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
    int BarInset() const { return (m_mitOffset ? 2 : 1) + (m_barStyle != sbsNone ? 1 : 0); }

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

    QColor m_barColor;
    TProgBarBorderStyle m_barStyle = sbsNone;
    TProgBarBorderStyle m_borderStyle = sbsLowered;
    int m_max = 100;
    int m_min = 0;
    bool m_mitOffset = true;
    TBarOrientation m_orientation = pbHorizontal;
    int m_position = 0;
    bool m_smooth = false;
};

} // namespace sudoku
