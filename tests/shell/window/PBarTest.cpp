// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own progress bar in the status bar: one continuous bar in the selection
// colour inside a black one-pixel outline, after a new game, after a load and after every
// number the keys put in or take out, up to the full bar of a solved board.
#include "BoardText.h"
#include "Form1Probe.h"
#include "files/SavedGame.h"
#include "shell/dialogs/Eingabe.h"
#include "shell/dialogs/Score.h"
#include "shell/window/Form1.h"
#include "widgets/ProgBar.h"
#include "widgets/SystemColors.h"

#include "FakeHost.h"
#include "StartedGame.h"
#include "TestDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

using namespace sudoku;

namespace {

std::string Folder(const test::TestDir& dir) {
    return dir.path().toStdString() + "/";
}

// Checks every pixel of the bar: the outline black, rows 2 to height - 3 from x = 2 up to
// (not including) fillEnd in the highlight colour, everything else the status bar's colour.
void CheckBar(TProgBar& bar, int fillEnd) {
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(100, bar.height()));
    const QRgb outline = qRgb(0, 0, 0);
    const QRgb fill = SystemColor(TSystemColor::Highlight, bar.palette()).rgb();
    const QRgb background = bar.palette().color(QPalette::Window).rgb();
    QVERIFY(fill != background);
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QRgb expected = background;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                expected = outline;
            else if (x >= 2 && x < fillEnd && y >= 2 && y <= h - 3)
                expected = fill;
            const QRgb actual = image.pixel(x, y) | 0xFF000000u;
            if (actual != (expected | 0xFF000000u))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual, 8, 16)
                                     .arg(expected, 8, 16)));
        }
    }
}

} // namespace

class PBarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void afterANewGame();
    void afterALoad();
    void keysMoveTheBar();
    void generationRepaintsOnlyChangedPixels();
};

void PBarTest::afterANewGame() {
    test::TestDir dir;
    test::StartedGame started(Folder(dir));
    TForm1& form = started.Form;
    QCOMPARE(form.Game().CountFilled(), 53);
    QCOMPARE(test::Parts(form).PBar->Max(), 81);
    QCOMPARE(test::Parts(form).PBar->Position(), 53);
    QCOMPARE(test::Parts(form).PBar->geometry().topLeft(), QPoint(3, 2));
    // Round(98 / 81 x 53) = 64: columns 2 to 63 are filled.
    CheckBar(*test::Parts(form).PBar, 64);
}

void PBarTest::afterALoad() {
    test::TestDir dir;
    test::StartedGame started(Folder(dir));
    TForm1& form = started.Form;

    // A "5 x 5" board with 281 of 625 cells given ("mittel") and a few more entered.
    test::FakeHost host;
    TGame saved(host);
    saved.SetSeed(11);
    saved.M_NewClick(7, 1);
    int entered = 0;
    for (int r = 0; r < 25 && entered < 19; ++r)
        for (int c = 0; c < 25 && entered < 19; ++c)
            if (saved.Cells()[r][c].Value == -1 && saved.Cells()[r][c].Candidates.Bits() != 0) {
                saved.SelectCell(c, r);
                const int n = __builtin_ctz(saved.Cells()[r][c].Candidates.Bits()) + 1;
                saved.EnterNumber(n, true);
                if (saved.Cells()[r][c].Value == n) ++entered;
            }
    const int filled = saved.CountFilled();
    QVERIFY(filled > 281);
    const std::string file = Folder(dir) + "Spiel.sav";
    SaveGame(saved.ToSavedGame(), file);

    test::Parts(form).Game.ApplySavedGame(ReadSavedGame(file));
    QCOMPARE(test::Parts(form).PBar->Max(), 625);
    QCOMPARE(test::Parts(form).PBar->Position(), filled);
    CheckBar(*test::Parts(form).PBar, static_cast<int>(std::nearbyint(98.0 / 625 * filled)));
}

// Numbers typed with Ctrl on the window: each value put in or taken out moves the bar at
// once, and the last one fills it before the name of the winner is asked for.
void PBarTest::keysMoveTheBar() {
    test::TestDir dir;
    test::StartedGame started(Folder(dir));
    TForm1& form = started.Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TGame& game = test::Parts(form).Game;
    TProgBar& bar = *test::Parts(form).PBar;
    // A solved "3 x 3" board with two cells left empty: 7 at (1, 1) and 9 at (8, 8).
    std::vector<std::string> rows = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                     "713924856", "961537284", "287419635", "345286179"};
    rows[1][1] = '.';
    rows[8][8] = '.';
    game.ApplySavedGame(test::BoardRecord(1, rows, true));
    QCOMPARE(bar.Position(), 79);

    game.SelectCell(1, 1);
    QTest::keyClick(&form, Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(game.Cells()[1][1].Value, 7);
    QCOMPARE(bar.Position(), 80);
    // Round(98 / 81 x 80) = 97.
    CheckBar(bar, 97);
    QTest::keyClick(&form, Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(game.Cells()[1][1].Value, -1);
    QCOMPARE(bar.Position(), 79);
    QTest::keyClick(&form, Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(bar.Position(), 80);

    // The won game's two dialogs, answered as they come; the bar as the name entry shows.
    int shownWhenAsked = -1;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &form, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* entry = qobject_cast<TEingabe*>(modal); entry != nullptr && entry->isVisible()) {
            shownWhenAsked = bar.Position();
            entry->E_Name->setText(QStringLiteral("Anna"));
            entry->Button1->click();
        } else if (auto* score = qobject_cast<TScore*>(modal); score != nullptr && score->isVisible()) {
            score->done(0);
        }
    });
    answer.start();
    game.SelectCell(8, 8);
    QTest::keyClick(&form, Qt::Key_9, Qt::ControlModifier);
    answer.stop();
    QVERIFY(game.Finished());
    QCOMPARE(shownWhenAsked, 81);
    QCOMPARE(bar.Position(), 81);
    CheckBar(bar, 98);
}

namespace {

// Records where the bar ends at each of its paints.
class TPaintLog : public QObject {
public:
    explicit TPaintLog(TProgBar& bar) : bar_(bar) { bar_.installEventFilter(this); }
    ~TPaintLog() override { bar_.removeEventFilter(this); }
    std::vector<int> Ends;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const int p = bar_.Position(), max = bar_.Max();
            Ends.push_back(p == 0 || max == 0 ? -1
                           : p == max         ? 98
                                              : static_cast<int>(std::nearbyint(98.0 / max * p)));
        }
        return false;
    }

private:
    TProgBar& bar_;
};

} // namespace

// A "5 x 5" game through the window: the bar is painted at once whenever its end moves,
// never twice in a row with the same end, and events posted meanwhile still run while
// the puzzle is generated.
void PBarTest::generationRepaintsOnlyChangedPixels() {
    test::TestDir dir;
    test::StartedGame started(Folder(dir));
    TForm1& form = started.Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();

    bool ranWhileGenerating = false;
    QTimer::singleShot(0, &form, [&] { ranWhileGenerating = form.Game().Generating(); });
    TPaintLog log(*test::Parts(form).PBar);
    test::Parts(form).Game.SetSeed(5);
    test::Parts(form).SizeItems[7]->trigger();
    QVERIFY(ranWhileGenerating);
    QVERIFY(!form.Game().Generating());

    // The end has 98 pixels to move through, and it is shown each time it moves. Only
    // the few repaints of the whole window (board hidden, toolbar disabled, new maximum)
    // may draw an end that was already on the screen.
    QVERIFY2(log.Ends.size() >= 20, qPrintable(QStringLiteral("%1 paints").arg(log.Ends.size())));
    int repeats = 0;
    for (std::size_t i = 1; i < log.Ends.size(); ++i)
        repeats += log.Ends[i] == log.Ends[i - 1];
    QVERIFY2(
        repeats <= 4,
        qPrintable(
            QStringLiteral("%1 of %2 paints repeat the end before them").arg(repeats).arg(log.Ends.size())));
    QVERIFY(form.Game().LastGeneratorStats().Attempts > static_cast<std::int64_t>(log.Ends.size()));
    CheckBar(*test::Parts(form).PBar,
             static_cast<int>(std::nearbyint(98.0 / 625 * form.Game().CountFilled())));
}

QTEST_MAIN(PBarTest)
#include "PBarTest.moc"
