// SPDX-License-Identifier: GPL-3.0-or-later
// The number panel "P_Zahlen" below the board: one button per number in two rows, the
// upper row entering values, the lower one toggling marks; the mouse alternative to the
// number keys.
#pragma once

#include "core/Board.h"
#include "widgets/Panel3D.h"

#include <QRect>

#include <optional>

class QMouseEvent;
class QPainter;

namespace sudoku {

class TGame;

// The strip of buttons for a panel width, computed afresh at every use because the
// window's width and the board's shape both change it.
struct TNumberStrip {
    int ButtonWidth = 0;
    int StripLeft = 0;
    int Count = 0; // buttons, one per number

    int Right() const { return StripLeft + Count * ButtonWidth; }
    // No room for a single pixel per button (or no board): nothing to draw or to hit.
    bool Empty() const { return Count <= 0 || ButtonWidth <= 0; }
};

TNumberStrip NumberStrip(int gridSize, int width);

// (column, half) under a point: column counts from the strip's left without an upper
// bound, -1 left of it; half is 1 for the upper row, 2 for the lower, -1 on the middle
// line, the top edge or outside the panel.
TPoint NumberHitTest(const TNumberStrip& strip, int height, int x, int y);

class TNumberPanel : public TPanel3D {
    Q_OBJECT
public:
    explicit TNumberPanel(TGame& game, QWidget* parent = nullptr);

    const TGame& Game() const { return game_; }

    // (column, half) of the button held down; (-1, -1) when no press is pending.
    TPoint PressedButton{-1, -1};
    void ClearPressedButton() { PressedButton = {-1, -1}; }

    TNumberStrip Strip() const { return NumberStrip(GridSizeOrZero(), width()); }
    TPoint HitTest(int x, int y) const { return NumberHitTest(Strip(), height(), x, y); }
    // The red frame around the pressed button, if one is showing.
    std::optional<QRect> PressFrame() const;

    // Draws the strip after the panel has painted its white background.
    void P_ZahlenPaint(QPainter& canvas);
    // Frames the button in PressedButton in red (on), or takes any frame away (off).
    void DrawPressFrame(bool on);

    // Does what a left click on the button (column, half) does, for a screen reader's press.
    void ClickButton(TPoint button);

    void P_ZahlenMouseDown(int x, int y);
    void P_ZahlenMouseMove(int x, int y);
    void P_ZahlenMouseUp(Qt::MouseButton button, int x, int y);
    void P_ZahlenMouseLeave();

private:
    int GridSizeOrZero() const;

    // The outline of a button's row cell; nothing for a half other than 1 or 2.
    std::optional<QRect> FrameRect(TPoint button) const;

    TGame& game_;
    // The button framed in red. The frame stays until a move off the button, a leave or
    // a resize takes it away, also after the release: the release does not repaint.
    std::optional<TPoint> framed_;
};

} // namespace sudoku
