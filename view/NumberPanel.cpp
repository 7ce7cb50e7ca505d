// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/NumberPanel.h"

#include "core/Game.h"
#include "view/BoardGeometry.h"
#include "view/GlyphPainter.h"
#include "widgets/Drawing.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

namespace sudoku {

namespace {

// Turns the panel into two rows of number buttons that exist only as geometry: painting, hit
// testing and the red frame all derive from the strip computed for the current size. A mouse press
// stores the button under the pointer and frames it, and moves keep or drop the frame by comparing
// with that stored button. The release hands the button under the pointer to the game, which does
// the actual work. The frame is state painted on top of the strip, so it is shown through a
// repaint, not drawn at once.
const QColor StripBackground(255, 255, 200);
const QColor ActiveRow(255, 255, 125);
const QColor StripLine(128, 128, 64);
const QColor PressedFrame(255, 0, 0);

QFont PanelFont() {
    return GlyphFont(QStringLiteral("Tahoma"), QFont::SansSerif, 8, true);
}

} // namespace

TNumberStrip NumberStrip(int gridSize, int width) {
    TNumberStrip strip;
    if (gridSize <= 0) return strip;
    strip.Count = gridSize;
    // The 20 keeps a margin around the strip, and whatever rounding leaves over is split between
    // both sides. Width 400 with 9 numbers gives 380 / 9 = 42.2, so buttons of 42, a strip of 378
    // and a left edge of 11. A width of 20 or less gives no positive button width, which Empty()
    // reports.
    strip.ButtonWidth = RoundHalfEven(static_cast<double>(width - 20) / gridSize);
    strip.StripLeft = (width - gridSize * strip.ButtonWidth) / 2;
    return strip;
}

TPoint NumberHitTest(const TNumberStrip& strip, int height, int x, int y) {
    TPoint hit;
    // Empty() guards the division against a zero button width. The left edge must be tested first
    // because integer division truncates towards zero: with the strip at 11 and buttons of 42, x =
    // 5 would give -6 / 42 = 0, the first column.
    if (!strip.Empty() && x >= strip.StripLeft) hit.X = (x - strip.StripLeft) / strip.ButtonWidth;
    const int middle = height / 2;
    if (y > 0 && y < middle)
        hit.Y = 1;
    else if (y > middle && y < height)
        hit.Y = 2;
    return hit;
}

TNumberPanel::TNumberPanel(TGame& game, QWidget* parent) : TPanel3D(parent), game_(game) {
    setObjectName(QStringLiteral("P_Zahlen"));
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetColor(QColor(255, 255, 255));
    SetDoublebuffered(true);
    connect(this, &TPanel3D::OnPaint, this, [this](QPainter* canvas) {
        P_ZahlenPaint(*canvas);
        // Painted after the strip, so that the frame is not covered by the row colours.
        if (const std::optional<QRect> frame = PressFrame()) OutlineFrame(*canvas, *frame, PressedFrame);
    });
    // A resize repaints the whole panel, which takes any frame away.
    connect(this, &TPanel3D::OnResize, this, [this] { framed_.reset(); });
    connect(this, &TPanel3D::OnMouseDown, this, [this](QMouseEvent* event) {
        const QPoint pos = event->position().toPoint();
        P_ZahlenMouseDown(pos.x(), pos.y());
    });
    connect(this, &TPanel3D::OnMouseMove, this, [this](QMouseEvent* event) {
        const QPoint pos = event->position().toPoint();
        P_ZahlenMouseMove(pos.x(), pos.y());
    });
    connect(this, &TPanel3D::OnMouseUp, this, [this](QMouseEvent* event) {
        const QPoint pos = event->position().toPoint();
        P_ZahlenMouseUp(event->button(), pos.x(), pos.y());
    });
    connect(this, &TPanel3D::OnMouseLeave, this, &TNumberPanel::P_ZahlenMouseLeave);
}

int TNumberPanel::GridSizeOrZero() const {
    return game_.GridSize() > 0 ? game_.GridSize() : 0;
}

void TNumberPanel::P_ZahlenPaint(QPainter& p) {
    const TNumberStrip strip = Strip();
    if (strip.Empty()) return;
    const int h = height();
    const int middle = h / 2;
    const int left = strip.StripLeft;
    const int right = strip.Right();
    const int bw = strip.ButtonWidth;

    p.save();
    p.setFont(PanelFont());
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Later fills cover earlier ones: the whole strip first, then the active row, then the lines,
    // then the glyphs.
    FillLTRB(p, left, 0, right, h, StripBackground);
    if (game_.ValueActive())
        FillLTRB(p, left, 0, right, middle, ActiveRow);
    else
        FillLTRB(p, left, middle, right, h, ActiveRow);

    for (int i = 0; i < strip.Count; ++i)
        LineExcludingEnd(p, left + i * bw, 1, left + i * bw, h, StripLine);
    LineExcludingEnd(p, left, middle, right, middle, StripLine);
    // The outline's right edge lies one pixel right of the last button.
    OutlineFrame(p, QRect(left, 0, right + 1 - left, h), StripLine);

    p.setBackgroundMode(Qt::TransparentMode);
    for (int i = 0; i < strip.Count; ++i) {
        const int x = left + i * bw;
        p.setPen(ValueGlyph);
        DrawGlyph(p, QRect(x, 0, bw, middle), i + 1);
        p.setPen(MarkGlyph);
        // The lower row takes the odd pixel: a height of 51 splits into 25 and 26.
        DrawGlyph(p, QRect(x, middle, bw, h - middle), i + 1);
    }
    p.restore();
}

std::optional<QRect> TNumberPanel::FrameRect(TPoint button) const {
    const TNumberStrip strip = Strip();
    const int h = height();
    // The frame lies inside the separator lines. With the strip at 11 and buttons of 42, column 1
    // has lines at 53 and 95 and its frame runs from 54 to 94, since QRect includes both corner
    // points.
    const int left = strip.StripLeft + button.X * strip.ButtonWidth + 1;
    const int right = strip.StripLeft + (button.X + 1) * strip.ButtonWidth;
    if (button.Y == 1) return QRect(QPoint(left, 1), QPoint(right - 1, h / 2 - 1));
    if (button.Y == 2) return QRect(QPoint(left, h / 2 + 1), QPoint(right - 1, h - 2));
    return std::nullopt;
}

std::optional<QRect> TNumberPanel::PressFrame() const {
    if (!framed_) return std::nullopt;
    return FrameRect(*framed_);
}

void TNumberPanel::DrawPressFrame(bool on) {
    if (!on) {
        // The repaint takes away any frame, whichever button it was drawn on.
        framed_.reset();
        update();
        return;
    }
    // No frame for a point off both rows; one drawn before stays as it is.
    if (!FrameRect(PressedButton)) return;
    // The button is remembered, not its rectangle, which PressFrame computes from the strip of the
    // moment.
    framed_ = PressedButton;
    update();
}

void TNumberPanel::P_ZahlenMouseDown(int x, int y) {
    // Must be stored before DrawPressFrame, which reads it.
    PressedButton = HitTest(x, y);
    DrawPressFrame(true);
}

void TNumberPanel::P_ZahlenMouseMove(int x, int y) {
    // Without a pending press the comparison is with (-1, -1), so moving over a button takes away
    // a frame left from the last release.
    DrawPressFrame(HitTest(x, y) == PressedButton);
}

void TNumberPanel::P_ZahlenMouseLeave() {
    DrawPressFrame(false);
}

void TNumberPanel::ClickButton(TPoint button) {
    // Goes straight to the game, leaving PressedButton and the frame untouched.
    game_.ReleaseOnNumberPanel(button, TMouseButton::Left);
}

void TNumberPanel::P_ZahlenMouseUp(Qt::MouseButton button, int x, int y) {
    // The release position decides, not the press position.
    const TMouseButton mouseButton = button == Qt::LeftButton    ? TMouseButton::Left
                                     : button == Qt::RightButton ? TMouseButton::Right
                                                                 : TMouseButton::Other;
    // The hit is passed on unfiltered, so the game also receives a half of -1 and columns past the
    // last number.
    game_.ReleaseOnNumberPanel(HitTest(x, y), mouseButton);
    ClearPressedButton();
}

} // namespace sudoku
