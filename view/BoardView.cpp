// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/BoardView.h"

#include "core/Game.h"
#include "view/GlyphPainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace sudoku {

namespace {

const QColor BoardBackground(255, 255, 255);
const QColor TintedBox(255, 255, 205);
const QColor CellLine(192, 192, 192);
const QColor BoxLine(0, 0, 0);
const QColor DeadEnd(255, 128, 128);
const QColor GroupedCell(255, 255, 128);
const QColor SelectedCell(255, 255, 0);
const QColor SelectionFrame(0, 64, 128);
const QColor GivenNumber(0, 0, 0);

QRect ToQRect(const TRectI& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// One-pixel lines that leave out their end point.
void HorizontalLine(QPainter& p, int x1, int x2, int y, const QColor& color) {
    p.fillRect(QRect(x1, y, x2 - x1, 1), color);
}
void VerticalLine(QPainter& p, int x, int y1, int y2, const QColor& color) {
    p.fillRect(QRect(x, y1, 1, y2 - y1), color);
}

// A two-pixel pen centred on the outline of r: on the left and top it covers the pixel
// row just outside r and r's first one, on the right and bottom r's last two. With r
// widened by one pixel, the frame sits evenly on the cell's own lines.
void Frame2(QPainter& p, const TRectI& r, const QColor& color) {
    const int w = r.Right - r.Left + 1;
    const int h = r.Bottom - r.Top + 1;
    p.fillRect(QRect(r.Left - 1, r.Top - 1, w, 2), color);
    p.fillRect(QRect(r.Left - 1, r.Bottom - 2, w, 2), color);
    p.fillRect(QRect(r.Left - 1, r.Top - 1, 2, h), color);
    p.fillRect(QRect(r.Right - 2, r.Top - 1, 2, h), color);
}

} // namespace

TBoardView::TBoardView(TGame& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("PB"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TBoardView::CellWidth() const {
    return game_.GridSize() > 0 ? (width() - 10) / game_.GridSize() : 0;
}
int TBoardView::CellHeight() const {
    return game_.GridSize() > 0 ? (height() - 10) / game_.GridSize() : 0;
}

void TBoardView::PBPaintBuffer() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (buffer_.size() != pixels) {
        buffer_ = QImage(pixels, QImage::Format_RGB32);
        buffer_.setDevicePixelRatio(ratio);
    }
    buffer_.fill(BoardBackground);
    if (game_.GridSize() <= 0) return;
    const QSize cellSize(CellWidth(), CellHeight());
    if (cellSize != cachedCellSize_ || ratio != cachedRatio_) {
        glyphCache_.Clear();
        cachedCellSize_ = cellSize;
        cachedRatio_ = ratio;
    }
    QPainter painter(&buffer_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    DrawGrid(painter);
    if (game_.Generating()) return;
    DrawCells(painter);
    if (game_.ShowPossibilities())
        DrawCandidates(painter);
    else
        DrawMarks(painter);
}

void TBoardView::DrawGrid(QPainter& p) {
    const int g = game_.GridSize();
    if (g <= 0) return;
    const int cw = CellWidth();
    const int ch = CellHeight();
    p.fillRect(QRect(0, 0, width(), height()), BoardBackground);
    for (int r = 0; r < g; ++r)
        for (int c = 0; c < g; ++c)
            if ((c / game_.BoxWidth() + r / game_.BoxHeight()) % 2 == 1)
                p.fillRect(ToQRect(CellRect(c, r, cw, ch)), TintedBox);
    const int right = g * cw + 5;
    const int bottom = g * ch + 5;
    for (int i = 0; i <= g; ++i)
        HorizontalLine(p, 5, right, i * ch + 5, CellLine);
    for (int i = 0; i <= g; ++i)
        VerticalLine(p, i * cw + 5, 5, bottom, CellLine);
    for (int i = 0; i <= game_.BoxWidth(); ++i)
        HorizontalLine(p, 5, right, i * game_.BoxHeight() * ch + 5, BoxLine);
    for (int i = 0; i <= game_.BoxHeight(); ++i)
        VerticalLine(p, i * game_.BoxWidth() * cw + 5, 5, bottom, BoxLine);
}

void TBoardView::DrawCells(QPainter& p) {
    const int g = game_.GridSize();
    const int cw = CellWidth();
    const int ch = CellHeight();
    const int size = NumberFontSize(ch);
    p.setFont(GlyphFont(QStringLiteral("Courier New"), QFont::TypeWriter, size, true));
    for (int r = 0; r < g; ++r) {
        for (int c = 0; c < g; ++c) {
            const TCell& cell = game_.Cells()[r][c];
            TRectI rect = InnerRect(c, r, cw, ch);
            const bool deadEnd = cell.Candidates.Bits() == 0 && cell.Value == -1;
            if (deadEnd) p.fillRect(ToQRect(rect), DeadEnd);
            if (cell.Grouped) p.fillRect(ToQRect(rect), GroupedCell);
            if (game_.Selected().X == c && game_.Selected().Y == r) {
                if (!cell.Given) p.fillRect(ToQRect(rect), deadEnd ? DeadEnd : SelectedCell);
                rect.Right += 1;
                rect.Bottom += 1;
                Frame2(p, rect, SelectionFrame);
            }
            if (cell.Value != -1 && size > 0) {
                p.setPen(cell.Given ? GivenNumber : ValueGlyph);
                Glyph(p, ToQRect(rect), cell.Value);
            }
        }
    }
}

void TBoardView::DrawCandidates(QPainter& p) {
    DrawSmallGlyphs(p, true);
}

void TBoardView::DrawMarks(QPainter& p) {
    DrawSmallGlyphs(p, false);
}

void TBoardView::DrawSmallGlyphs(QPainter& p, bool candidates) {
    const int g = game_.GridSize();
    const int cw = CellWidth();
    const int ch = CellHeight();
    const int size = SmallFontSize(ch);
    if (size <= 0) return;
    // The face is fitted to the cells when the first glyph needs it: a board without marks,
    // as every new game starts, draws none, and its first paint loads no face for them.
    bool faceSet = false;
    for (int r = 0; r < g; ++r) {
        for (int c = 0; c < g; ++c) {
            const TCell& cell = game_.Cells()[r][c];
            if (cell.Value != -1) continue;
            const TBoolArray& set = candidates ? cell.Candidates : cell.Marks;
            for (int j = 0; j < g; ++j) {
                if (!set[j]) continue;
                if (!faceSet) {
                    p.setFont(SmallGlyphFont());
                    p.setPen(candidates ? CandidateGlyph : MarkGlyph);
                    faceSet = true;
                }
                Glyph(p, ToQRect(SmallGlyphRect(c, r, j, cw, ch, g)), j + 1);
            }
        }
    }
}

QFont TBoardView::SmallGlyphFont() const {
    const int g = game_.GridSize();
    const int ch = CellHeight();
    const int size = SmallFontSize(ch);
    // "Small Fonts" is a Windows bitmap face; any small sans-serif face stands in for it.
    const QString family = size > 7 ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans");
    const QFont font = GlyphFont(family, QFont::SansSerif, size, false);
    if (g <= 0 || size <= 0) return font;
    // Every small glyph rectangle of a board has the same size.
    const TRectI slot = SmallGlyphRect(0, 0, 0, CellWidth(), ch, g);
    return FitGlyphFont(font, QSize(slot.Width(), slot.Height()), g, devicePixelRatioF());
}

void TBoardView::Glyph(QPainter& p, const QRect& rect, int number) {
    if (glyphCacheEnabled_)
        glyphCache_.Draw(p, rect, number);
    else
        DrawGlyph(p, rect, number);
}

void TBoardView::paintEvent(QPaintEvent*) {
    PBPaintBuffer();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), buffer_);
}

void TBoardView::PBMouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
    // The cell under the pointer; off the grid (or with no cells yet) it names none.
    TPoint cell{-1, -1};
    const int cw = CellWidth();
    const int ch = CellHeight();
    if (cw > 0 && ch > 0) {
        // Truncation toward zero: the margin left of and above the grid counts as column and row 0.
        cell = {(x - 5) / cw, (y - 5) / ch};
    }
    game_.PressOnBoard(cell, modifiers.testFlag(Qt::ControlModifier), buttons.testFlag(Qt::RightButton));
}

void TBoardView::PBMouseUp() {
    game_.ReleaseOnBoard();
}

void TBoardView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    PBMouseDown(event->buttons(), event->modifiers(), pos.x(), pos.y());
}

void TBoardView::mouseReleaseEvent(QMouseEvent*) {
    PBMouseUp();
}

} // namespace sudoku
