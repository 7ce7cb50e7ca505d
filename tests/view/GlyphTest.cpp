// SPDX-License-Identifier: GPL-3.0-or-later
// The board's glyphs: copied from the glyph cache they draw exactly the pixels of direct
// text drawing, and no small glyph ever loses ink to the clipping of its slot, on the
// board or on the floating panel, from the design size up to a 4K window.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"
#include "core/Game.h"
#include "view/BoardGeometry.h"
#include "view/BoardView.h"
#include "view/Form2.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace sudoku;
using sudoku::test::BoolsOf;
using sudoku::test::FakeHost;
using sudoku::test::LoadBoard;

namespace {

// Window sizes: the design size, a large window and a 4K screen. The board gets the
// client area less menu bar and frame (8 x 51 at the design size), the toolbar (24),
// the number panel (32) and the status bar (19).
const QSize WindowSizes[] = {{462, 455}, {1600, 1000}, {3840, 2160}};

QSize BoardSize(int gridSize, QSize window, QSize frame = QSize(8, 51)) {
    const TBoardLayout l =
        LayoutBoard(gridSize, window.width() - frame.width(), window.height() - frame.height(), 24, 32, 19);
    return {l.Bounds.Width(), l.Bounds.Height()};
}

// A generated game with something of everything: given and entered numbers, marks,
// grouped cells, a dead end, a selected empty cell. What the player adds goes in as a
// saved game of the generated one; false if the dead end could not be made.
bool SetUpGame(TGame& game, int shape, std::uint64_t seed) {
    game.SetSeed(seed);
    game.M_NewClick(shape, 1);
    const int g = game.GridSize();
    TSavedGame board = game.ToSavedGame();
    std::vector<TPoint> grouped;
    int k = 0;
    for (int r = 0; r < g; ++r)
        for (int c = 0; c < g; ++c) {
            TCell& cell = board.Cells[r][c];
            const std::uint32_t candidates = game.Cells()[r][c].Candidates.Bits();
            ++k;
            if (cell.Value != -1) continue;
            if (k % 7 == 0 && candidates != 0) {
                cell.Value = __builtin_ctz(candidates) + 1;
                cell.Entered = true;
            } else {
                cell.Marks = BoolsOf(g, k % 3 == 0 ? ~0u : 0x55555555u >> (k % 2));
                if (k % 11 == 0) grouped.push_back({c, r});
            }
        }
    game.ApplySavedGame(board);

    // A dead end with marks: the light red background under red glyphs. The last empty
    // cell of the last column loses what it has left to numbers in the other empty cells
    // of its row and column.
    int deadRow = -1;
    for (int r = g - 1; r >= 0 && deadRow < 0; --r)
        if (board.Cells[r][g - 1].Value == -1) deadRow = r;
    if (deadRow < 0) return false;
    auto isGrouped = [&](TPoint p) { return std::find(grouped.begin(), grouped.end(), p) != grouped.end(); };
    std::uint32_t left = game.Cells()[deadRow][g - 1].Candidates.Bits();
    for (int i = 0; i < 2 * g && left != 0; ++i) {
        const TPoint peer = i < g ? TPoint{i, deadRow} : TPoint{g - 1, i - g};
        TCell& cell = board.Cells[peer.Y][peer.X];
        if (peer == TPoint{g - 1, deadRow} || cell.Value != -1 || isGrouped(peer)) continue;
        cell.Value = __builtin_ctz(left) + 1;
        cell.Entered = true;
        left &= left - 1;
    }
    game.ApplySavedGame(board);
    if (test::TGameProbe::CandidateCount(game, deadRow, g - 1) != 0) return false;

    // Ctrl-clicks put each cell selected so far into the group.
    for (const TPoint p : grouped) {
        game.SelectCell(p.X, p.Y);
        game.PressOnBoard({-1, -1}, true, false);
    }
    // An empty cell selected, where a number can still go.
    game.SelectCell(-1, -1);
    for (int r = 0; r < g && game.Selected().X < 0; ++r)
        for (int c = 0; c < g; ++c)
            if (game.Cells()[r][c].Value == -1 && test::TGameProbe::CandidateCount(game, r, c) > 0) {
                game.SelectCell(c, r);
                break;
            }
    return game.Selected().X >= 0;
}

// Draws each glyph into its slot on a transparent image with room around it, once
// clipped to the slot and once not; any difference is ink the clipping cuts off.
QString CutGlyphs(const QFont& font, QSize slot, int count, qreal ratio) {
    QString cut;
    for (int n = 1; n <= count; ++n) {
        QImage images[2];
        for (int clipped = 0; clipped < 2; ++clipped) {
            QImage& image = images[clipped];
            image = QImage(QSize(slot.width() + 64, slot.height() + 64) * ratio,
                           QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setFont(font);
            p.setPen(Qt::black);
            const QRect rect(QPoint(32, 32), slot);
            if (clipped) p.setClipRect(rect);
            p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(GlyphOf(n))));
        }
        if (images[0] != images[1]) cut += QChar(GlyphOf(n));
    }
    return cut;
}

// Rows of ink of a glyph drawn in a big enough rectangle.
int InkHeight(const QFont& font, int number) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter, QString(QChar(GlyphOf(number))));
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64) {
                if (top < 0) top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// How many pixels of the first row of ink of a glyph, drawn centred in its slot, are at
// least half covered: a flat top ("7", "E", "F") smeared over two rows has none.
int SolidTopPixels(const QFont& font, QSize slot, int number, qreal ratio) {
    QImage image(QSize(slot.width() + 64, slot.height() + 64) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(32, 32), slot), Qt::AlignCenter | Qt::TextSingleLine,
                   QString(QChar(GlyphOf(number))));
    }
    for (int y = 0; y < image.height(); ++y) {
        int any = 0, solid = 0;
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            any += a > 0;
            solid += a >= 128;
        }
        if (any > 0) return solid;
    }
    return 0;
}

QByteArray Caption(int shape) {
    return QByteArray(Shapes[shape].Caption.data(), static_cast<qsizetype>(Shapes[shape].Caption.size()));
}

} // namespace

class GlyphTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cacheDrawsTheSamePixels_data();
    void cacheDrawsTheSamePixels();
    void cacheIsRebuiltWhenTheCellsChangeSize();
    void smallGlyphsAreNeverCut_data();
    void smallGlyphsAreNeverCut();
    void floatingPanelGlyphsAreNeverCut();
};

void GlyphTest::cacheDrawsTheSamePixels_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("candidates");
    for (int shape = 0; shape < ShapeCount; ++shape)
        for (const QSize window : {WindowSizes[0], WindowSizes[1]})
            for (const bool candidates : {false, true})
                QTest::addRow("%s at %dx%d, %s", Caption(shape).constData(), window.width(), window.height(),
                              candidates ? "candidates" : "marks")
                    << shape << window << candidates;
}

void GlyphTest::cacheDrawsTheSamePixels() {
    QFETCH(int, shape);
    QFETCH(QSize, window);
    QFETCH(bool, candidates);
    FakeHost host;
    TGame game(host);
    QVERIFY(SetUpGame(game, shape, 100 + shape));
    game.SetShowPossibilities(candidates);
    TBoardView view(game);
    view.resize(BoardSize(game.GridSize(), window));

    view.SetGlyphCacheEnabled(false);
    view.PBPaintBuffer();
    const QImage direct = view.Buffer().copy();
    view.SetGlyphCacheEnabled(true);
    view.PBPaintBuffer(); // renders every glyph once
    QCOMPARE(view.Buffer(), direct);
    view.PBPaintBuffer(); // copies them all
    QCOMPARE(view.Buffer(), direct);
    // Most glyphs are copies; numbers too large for the painter's glyph cache are drawn.
    QVERIFY2(view.GlyphCache().Copies() > view.GlyphCache().DirectDraws(),
             qPrintable(QStringLiteral("%1 copies, %2 drawn directly")
                            .arg(view.GlyphCache().Copies())
                            .arg(view.GlyphCache().DirectDraws())));

    // A changed cell: the copies still match the direct drawing.
    const TPoint s = game.Selected();
    game.EnterNumber(test::TGameProbe::LastCandidate(game, s.Y, s.X) + 1, true);
    QVERIFY(game.Cells()[s.Y][s.X].Value != -1);
    view.PBPaintBuffer();
    const QImage cached = view.Buffer().copy();
    view.SetGlyphCacheEnabled(false);
    view.PBPaintBuffer();
    QCOMPARE(cached, view.Buffer());
}

void GlyphTest::cacheIsRebuiltWhenTheCellsChangeSize() {
    FakeHost host;
    TGame game(host);
    QVERIFY(SetUpGame(game, 1, 7));
    TBoardView view(game);
    view.resize(BoardSize(9, WindowSizes[0]));
    view.PBPaintBuffer();
    view.PBPaintBuffer();
    const int copies = view.GlyphCache().Copies();
    QVERIFY(copies > 0);
    // Two pixels more leave the cells as they are: the renderings stay.
    view.resize(view.size() + QSize(2, 2));
    view.PBPaintBuffer();
    QVERIFY(view.GlyphCache().Copies() > copies);
    // Bigger cells start afresh, and draw the same pixels as the text itself.
    view.resize(BoardSize(9, WindowSizes[1]));
    view.PBPaintBuffer();
    QVERIFY(view.GlyphCache().Copies() < copies);
    const QImage cached = view.Buffer().copy();
    view.SetGlyphCacheEnabled(false);
    view.PBPaintBuffer();
    QCOMPARE(cached, view.Buffer());
}

void GlyphTest::smallGlyphsAreNeverCut_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("frame");
    for (int shape = 0; shape < ShapeCount; ++shape) {
        for (const QSize window : WindowSizes)
            QTest::addRow("%s at %dx%d", Caption(shape).constData(), window.width(), window.height())
                << shape << window << QSize(8, 51);
        // The whole 1600 x 1000 for the client area: "5 x 5" gets cells 63 x 35.
        QTest::addRow("%s in a 1600x1000 client area", Caption(shape).constData())
            << shape << QSize(1600, 1000) << QSize(0, 0);
    }
}

void GlyphTest::smallGlyphsAreNeverCut() {
    QFETCH(int, shape);
    QFETCH(QSize, window);
    QFETCH(QSize, frame);
    FakeHost host;
    TGame game(host);
    LoadBoard(game, shape, {});
    const int g = game.GridSize();
    TBoardView view(game);
    view.resize(BoardSize(g, window, frame));
    const int cw = view.CellWidth();
    const int ch = view.CellHeight();
    const TRectI slot = SmallGlyphRect(0, 0, 0, cw, ch, g);
    const QFont font = view.SmallGlyphFont();
    const QString cut = CutGlyphs(font, QSize(slot.Width(), slot.Height()), g, view.devicePixelRatioF());
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cells %1 x %2, slots %3 x %4, %5 pixels: %6 cut off")
                                           .arg(cw)
                                           .arg(ch)
                                           .arg(slot.Width())
                                           .arg(slot.Height())
                                           .arg(QFontInfo(font).pixelSize())
                                           .arg(cut)));
    // Where the glyphs are meant to be read on the board (the floating panel stays
    // hidden), they stay legible: capitals at least five pixels high.
    if (SmallFontSize(ch) >= 6) {
        QVERIFY(InkHeight(font, g >= 15 ? 14 : 8) >= 5);
        const qreal ratio = view.devicePixelRatioF();
        const QSize size(slot.Width(), slot.Height());
        QVERIFY2(SolidTopPixels(font, size, 7, ratio) >= 2, "the top of the 7 is blurred");
        if (g >= 15) QVERIFY2(SolidTopPixels(font, size, 14, ratio) >= 2, "the top of the E is blurred");
    }
}

void GlyphTest::floatingPanelGlyphsAreNeverCut() {
    for (int shape = 0; shape < ShapeCount; ++shape) {
        FakeHost host;
        TGame game(host);
        LoadBoard(game, shape, {});
        QWidget main;
        TForm2 panel(game, QPoint(20, 20), &main);
        const QString cut = CutGlyphs(panel.PanelGlyphFont(), panel.GlyphSlot(0).size(), game.GridSize(),
                                      panel.devicePixelRatioF());
        QVERIFY2(
            cut.isEmpty(),
            qPrintable(QStringLiteral("%1: %2 cut off").arg(QString::fromLatin1(Caption(shape))).arg(cut)));
        QVERIFY(InkHeight(panel.PanelGlyphFont(), game.GridSize() >= 15 ? 14 : 8) >= 5);
        QVERIFY(SolidTopPixels(panel.PanelGlyphFont(), panel.GlyphSlot(0).size(), 7,
                               panel.devicePixelRatioF()) >= 2);
    }
}

QTEST_MAIN(GlyphTest)
#include "GlyphTest.moc"
