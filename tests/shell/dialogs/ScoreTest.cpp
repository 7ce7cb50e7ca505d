// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore dialog: row order, tabs, columns and dates, "Score.lst" read at creation
// and written at destruction, damaged and unwritable files, layout and position.
#include "shell/dialogs/Score.h"

#include "ModalTools.h"
#include "TestDir.h"
#include "files/HighscoreFile.h"
#include "shell/common/ToolbarPictures.h"

#include <QAccessible>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>

#include <unistd.h>

using namespace sudoku;
using namespace sudoku::test;

// Drives the real TScore dialog from creation to destruction and compares its widgets, its message
// boxes and the bytes of its file with fixed expectations. A test function takes its rows from the
// function of the same name ending in _data, and the metatype declared here lets whole highscore
// lists be such row values. The usual path is a fresh AppFolder, perhaps a prepared file, then a
// TScore on that path, and, where the file matters, the end of the TScore before the bytes are
// read back. Message boxes are guarded around every row, and a test that expects some puts an
// ErrorBoxCatcher in place first. Texts depend on German regional formats, which main fixes before
// the application object exists.
Q_DECLARE_METATYPE(sudoku::THighscoreLists)

namespace {

// 24.12.2007 18:30:05
constexpr double ChristmasEve = 39440.0 + (18 * 3600 + 30 * 60 + 5) / 86400.0;
// Both stand for dates that a damaged file could deliver, since any eight bytes can be read as a
// double.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A file that cannot be opened gives the same empty string as an empty file, so a test that
// expects an empty file has to check for its existence separately.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is closed when the function returns, so a TScore
// created afterwards finds all the bytes.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds the file's integers byte by byte, lowest first, whatever the byte order of the machine:
// 99 becomes 63 00 00 00. The value is made unsigned before shifting, so a negative number yields
// its two's complement: -4 becomes FC FF FF FF.
std::string Le32(std::int32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
    return bytes;
}

// A fresh folder as the program's directory, with its trailing separator.
struct AppFolder {
    // Declare the AppFolder before the TScore that uses it. Locals are destroyed in reverse order,
    // so the dialog can still write its file while the folder object exists.
    test::TestDir dir;
    std::string Path() const { return dir.path().toStdString() + "/"; }
    std::string ScoreFile() const { return Path() + "Score.lst"; }
};

QStringList Column(const QTableWidget& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

// In each entry the first field repeats the index of the list that holds it. The lists cover the
// first and the last shape, with empty ones between, and include a name with umlauts, an empty
// name and zero points. List 1 has the lower score first, so its stored order differs from the
// order on screen.
THighscoreLists SampleLists() {
    THighscoreLists lists;
    lists[0] = {{0, 50, 40000.25, "Carla"}};
    lists[1] = {{1, 120, ChristmasEve, "Anna"}, {1, 300, ChristmasEve + 1, "Bernd"}};
    lists[7] = {{7, 9000, 40001.5, "Dora Müßig"}, {7, 0, 40002.0, ""}};
    return lists;
}

} // namespace

// QtTest finds the tests as private slots and runs init and cleanup around each data row, so no
// state passes from one row to the next through this object. A new test needs its slot declared
// here, and its _data function too if it has one.
class ScoreTest : public QObject {
    Q_OBJECT
    // Every test fails at once on a message box it does not expect.
    std::unique_ptr<UnexpectedBoxGuard> boxGuard_;

private Q_SLOTS:
    void init() { boxGuard_ = std::make_unique<UnexpectedBoxGuard>(); }
    // The guard is released here and not left to the next init: the assignment there would
    // construct the new guard before destroying the old one, and two would exist at once.
    void cleanup() { boxGuard_.reset(); }
    void lvCompare_data();
    void lvCompare();
    void rowsByPoints_data();
    void rowsByPoints();
    void tabChangeRefills_data();
    void tabChangeRefills();
    void addEntryGoesToItsShape();
    void columns();
    void tabs();
    void tabsAndListAreNamedByShape_data();
    void tabsAndListAreNamedByShape();
    void dateText_data();
    void dateText();
    void dateColumn_data();
    void dateColumn();
    void writtenAtDestruction_data();
    void writtenAtDestruction();
    void readAtCreation_data();
    void readAtCreation();
    void damagedFileKeepsGoodRecords_data();
    void damagedFileKeepsGoodRecords();
    void damagedFileThatCannotMoveAsideStays();
    void unwritableFileIsReported();
    void layout_data();
    void layout();
    void centredOverParentEachTime();
    void closeButtonEndsTheDialog();
};

// A result of 1 puts the second item first, so higher points come out on top: 120 against 300
// gives 1. In the rows with extremes a comparison by subtraction would overflow int, which is
// undefined, so the sign must come from comparing.
void ScoreTest::lvCompare_data() {
    QTest::addColumn<int>("points1");
    QTest::addColumn<int>("points2");
    QTest::addColumn<int>("compare");
    QTest::newRow("second has more") << 120 << 300 << 1;
    QTest::newRow("second has fewer") << 300 << 120 << -1;
    QTest::newRow("equal") << 77 << 77 << 0;
    QTest::newRow("zero and zero") << 0 << 0 << 0;
    QTest::newRow("extremes, no overflow")
        << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << 1;
    QTest::newRow("extremes reversed")
        << std::numeric_limits<int>::max() << std::numeric_limits<int>::min() << -1;
}

// The names differ in every row while shape and date are the same. The rows with equal points
// therefore also show that the name does not break a tie.
void ScoreTest::lvCompare() {
    QFETCH(int, points1);
    QFETCH(int, points2);
    QFETCH(int, compare);
    const THighscore item1{0, points1, 0.0, "a"};
    const THighscore item2{0, points2, 0.0, "b"};
    QCOMPARE(TScore::LVCompare(item1, item2), compare);
}

// The row order is given as indexes into the list, not as points, because only an index can tell
// entries with equal points apart.
void ScoreTest::rowsByPoints_data() {
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QList<int>>("rowOrder"); // list indexes, top row first
    QTest::newRow("empty list") << QList<int>{} << QList<int>{};
    QTest::newRow("one zero entry") << QList<int>{0} << QList<int>{0};
    QTest::newRow("later game has more") << QList<int>{120, 300} << QList<int>{1, 0};
    QTest::newRow("later game has fewer") << QList<int>{300, 120} << QList<int>{0, 1};
    QTest::newRow("equal points keep list order") << QList<int>{50, 50, 50} << QList<int>{0, 1, 2};
    // 1000 stands at index 5, the two 70s at 1 and 3, the two 10s at 0 and 2, and the 0 at 4.
    // Within each tie the lower index comes first.
    QTest::newRow("ties among others") << QList<int>{10, 70, 10, 70, 0, 1000} << QList<int>{5, 1, 3, 0, 2, 4};
    // Enough rows that an unstable sort would show itself.
    QList<int> many, manyOrder;
    // The points run 0, 10, 20, 0, 10, 20 and so on. The expected order is collected by one pass
    // over the list per value, 20 first (indexes 2, 5, 8, ...), then 10 (1, 4, 7, ...), then 0 (0,
    // 3, 6, ...), so it does not rest on a sort of its own.
    for (int i = 0; i < 40; ++i)
        many << (i % 3) * 10;
    for (int points = 20; points >= 0; points -= 10)
        for (int i = 0; i < 40; ++i)
            if (many[i] == points) manyOrder << i;
    QTest::newRow("many ties keep list order") << many << manyOrder;
    QTest::newRow("negative points from a file") << QList<int>{-5, 3, 0} << QList<int>{1, 2, 0};
}

// Each name carries the index at which its entry was added. The name column thus reveals the order
// even where all points are equal.
void ScoreTest::rowsByPoints() {
    QFETCH(QList<int>, points);
    QFETCH(QList<int>, rowOrder);
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    for (int i = 0; i < points.size(); ++i)
        score.AddEntry({5, points[i], ChristmasEve, "Spieler " + std::to_string(i)});
    // FillList shows the list of the selected tab, so the tab has to be chosen first.
    score.SelectTab(5);
    score.FillList();

    QStringList names, pointTexts;
    for (const int index : rowOrder) {
        names << QStringLiteral("Spieler %1").arg(index);
        pointTexts << QString::number(points[index]);
    }
    QCOMPARE(Column(*score.LV(), 0), names);
    QCOMPARE(Column(*score.LV(), 1), pointTexts);
    // Each row is bound to its own entry in the list, not to a copy.
    for (int row = 0; row < rowOrder.size(); ++row)
        QCOMPARE(score.RowEntry(row), &score.HighscoreLists[5][rowOrder[row]]);
    // One row past the end gives null instead of a stray entry. For the empty list that is already
    // row 0.
    QCOMPARE(score.RowEntry(static_cast<int>(rowOrder.size())), nullptr);
    // Ordering is only a matter of the display.
    for (int i = 0; i < points.size(); ++i)
        QCOMPARE(score.HighscoreLists[5][i].Points, points[i]);
}

void ScoreTest::tabChangeRefills_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The start tab is three further on, wrapping round at the end: for tab 6 of eight it is tab
    // 1. It never equals the target, because a click on the tab already selected would cause no
    // change to react to.
    for (int to = 0; to < ShapeCount; ++to)
        QTest::addRow("to tab %d", to) << (to + 3) % ShapeCount << to;
}

// The number of rows equals the number of the shape, so the row count alone tells which list is on
// display.
void ScoreTest::tabChangeRefills() {
    QFETCH(int, from);
    QFETCH(int, to);
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    // Shape s has s entries (the first shape none), each named after its shape.
    for (int shape = 0; shape < ShapeCount; ++shape)
        for (int i = 0; i < shape; ++i)
            score.AddEntry({shape, 100 * i, ChristmasEve, "Form " + std::to_string(shape)});
    score.SelectTab(from);
    score.FillList();
    // Makes sure the starting list is really shown, otherwise the count after the click would
    // prove no change.
    QCOMPARE(score.LV()->rowCount(), from);

    // As the player does it: a click on the tab bar.
    QTabBar* bar = score.Tab()->tabBar();
    // The tab rectangles and the mouse position are only dependable once the window is laid out
    // and on screen.
    score.show();
    QVERIFY(QTest::qWaitForWindowExposed(&score));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(to).center());
    QCOMPARE(score.Tab()->currentIndex(), to);
    QCOMPARE(score.LV()->rowCount(), to);
    // The list constructor with a count repeats the name that many times. For tab 0 this is an
    // empty list, matching a table without rows.
    QCOMPARE(Column(*score.LV(), 0), QStringList(QList<QString>(to, QStringLiteral("Form %1").arg(to))));
}

// Shapes run from 0 to 7, so the entries with 8 and -1 lie just outside at either end and have to
// be dropped without a message.
void ScoreTest::addEntryGoesToItsShape() {
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    score.AddEntry({3, 10, ChristmasEve, "erst"});
    score.AddEntry({6, 20, ChristmasEve, "mitte"});
    score.AddEntry({3, 30, ChristmasEve, "dann"});
    score.AddEntry({8, 40, ChristmasEve, "keine Form"});
    score.AddEntry({-1, 50, ChristmasEve, "auch keine"});
    THighscoreLists expected;
    expected[3] = {{3, 10, ChristmasEve, "erst"}, {3, 30, ChristmasEve, "dann"}};
    expected[6] = {{6, 20, ChristmasEve, "mitte"}};
    // All lists are compared at once, so an entry that landed under a wrong shape would show up as
    // well.
    QVERIFY(score.HighscoreLists == expected);

    score.SelectTab(3);
    score.FillList();
    QCOMPARE(Column(*score.LV(), 0), (QStringList{"dann", "erst"}));
    // No shape of that number: the selected tab stays.
    score.SelectTab(8);
    // The tab selected before is 3 and not 0, so a fall back to the first tab would be noticed.
    QCOMPARE(score.Tab()->currentIndex(), 3);
}

// FillList is called without choosing a tab, because a new dialog starts on tab 0, the shape of
// the entry added here.
void ScoreTest::columns() {
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    score.AddEntry({0, 1234, ChristmasEve, "Jürgen"});
    score.FillList();
    QTableWidget& lv = *score.LV();
    QCOMPARE(lv.columnCount(), 3);
    const QStringList captions{"Name", "Punkte", "Datum"};
    // Together 340 pixels, in a list that is 370 wide.
    const QList<int> widths{140, 80, 120};
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(lv.horizontalHeaderItem(column)->text(), captions[column]);
        QCOMPARE(lv.columnWidth(column), widths[column]);
    }
    // Cuts off the vertical part of the alignment. Without the mask, a cell aligned right and
    // centred vertically would not equal AlignRight.
    const auto horizontal = [](const QTableWidgetItem* item) {
        return Qt::Alignment(item->textAlignment()) & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(horizontal(lv.horizontalHeaderItem(1)), Qt::AlignRight);
    QCOMPARE(horizontal(lv.item(0, 1)), Qt::AlignRight);
    // Text columns may have an explicit left alignment or none at all, so the check only rules out
    // the right side.
    QVERIFY(!horizontal(lv.item(0, 0)).testFlag(Qt::AlignRight));
    QVERIFY(!horizontal(lv.item(0, 2)).testFlag(Qt::AlignRight));
    QCOMPARE(lv.item(0, 0)->text(), QStringLiteral("Jürgen"));
    QCOMPARE(lv.item(0, 1)->text(), QStringLiteral("1234"));
    QCOMPARE(lv.item(0, 2)->text(), QStringLiteral("24.12.2007 18:30:05"));

    // Report style: read-only, whole rows, grid lines, no row numbers, no sorting by header.
    QCOMPARE(lv.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(lv.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(lv.showGrid());
    QVERIFY(lv.verticalHeader()->isHidden());
    QVERIFY(!lv.horizontalHeader()->sectionsClickable());
    lv.show();
    // A double click, typing and Return are the usual ways into a cell editor. An open editor
    // would appear as a QLineEdit below the table, and a finished one would have changed the name.
    QTest::mouseDClick(lv.viewport(), Qt::LeftButton, {}, lv.visualItemRect(lv.item(0, 0)).center());
    QTest::keyClicks(lv.viewport(), QStringLiteral("Otto"));
    QTest::keyClick(lv.viewport(), Qt::Key_Return);
    QVERIFY(lv.findChildren<QLineEdit*>().isEmpty());
    QCOMPARE(lv.item(0, 0)->text(), QStringLiteral("Jürgen"));
}

// Icons are compared as rendered 16 by 16 images, since two QIcon objects cannot be compared by
// what they show.
void ScoreTest::tabs() {
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    QCOMPARE(score.Tab()->count(), ShapeCount);
    QCOMPARE(score.Tab()->currentIndex(), 0);
    QCOMPARE(score.Tab()->iconSize(), QSize(16, 16));
    for (int shape = 0; shape < ShapeCount; ++shape) {
        QCOMPARE(score.Tab()->tabText(shape), QString());
        // Each tab shows the picture that spells its shape.
        const QImage shown = score.Tab()->tabIcon(shape).pixmap(16, 16).toImage();
        const QImage picture = score.ImageList1[shape].pixmap(16, 16).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, picture);
        // Ties the list of pictures to the shared toolbar pictures, where the shapes follow one
        // another from PictureFirstShape on. Comparing the tab with ImageList1 alone would also
        // pass if both held the wrong picture.
        QCOMPARE(picture, ToolbarIcon(PictureFirstShape + shape).pixmap(16, 16).toImage());
        // Neighbours must differ, otherwise one picture repeated on all tabs could pass.
        if (shape > 0) QVERIFY(picture != score.ImageList1[shape - 1].pixmap(16, 16).toImage());
    }
}

// A screen reader finds the picture-only tabs named by their shapes, and the list named
// by the shape whose entries it shows.
void ScoreTest::tabsAndListAreNamedByShape_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("caption");
    // The position in this array is the shape number, so the order matters: index 0 is "2 x 4" and
    // index 7 is "5 x 5".
    const char* captions[] = {"2 x 4", "3 x 3", "2 x 5", "3 x 4", "3 x 5", "4 x 4", "4 x 5", "5 x 5"};
    for (int shape = 0; shape < ShapeCount; ++shape)
        QTest::newRow(captions[shape]) << shape << QString::fromLatin1(captions[shape]);
}

void ScoreTest::tabsAndListAreNamedByShape() {
    QFETCH(int, shape);
    QFETCH(QString, caption);
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(score.Tab()->tabBar());
    QVERIFY(bar != nullptr);
    // The tabs come first, the bar's scroll buttons after them.
    QAccessibleInterface* tab = bar->child(shape);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), caption);
    // Picked by the player, as a click on the tab does.
    score.Tab()->tabBar()->setCurrentIndex(shape);
    // For shape 0 the call above changes nothing, as that tab is already selected, so the list
    // must carry its name from creation on.
    QCOMPARE(QAccessible::queryAccessibleInterface(score.LV())->text(QAccessible::Name),
             QStringLiteral("Highscoreliste ") + caption);
}

// A date counts days from 30.12.1899, with the time of day as the fraction. Day 39440 is
// 24.12.2007, and 18:30:05 is 66605 of the day's 86400 seconds, about 0.771.
void ScoreTest::dateText_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("evening") << ChristmasEve << "de_DE"
                             << "24.12.2007 18:30:05";
    QTest::newRow("evening, US") << ChristmasEve << "en_US"
                                 << "12/24/2007 6:30:05 PM";
    QTest::newRow("midnight leaves the time out") << 39440.0 << "de_DE"
                                                  << "24.12.2007";
    QTest::newRow("one second past midnight") << 39440.0 + 1 / 86400.0 << "de_DE"
                                              << "24.12.2007 00:00:01";
    // This is less than a hundred-thousandth of a second before midnight. Rounded to whole seconds
    // it becomes 00:00:00 of the following day, so the date moves on and the time is left out.
    QTest::newRow("rounds up into the next day") << 39440.9999999999 << "de_DE"
                                                 << "25.12.2007";
    QTest::newRow("day zero") << 0.0 << "de_DE"
                              << "30.12.1899";
    QTest::newRow("noon of day zero") << 0.5 << "de_DE"
                                      << "30.12.1899 12:00:00";
    // The whole part -1 gives 29.12.1899 and the fraction 0.25 is added as 06:00. Treating the
    // number as a plain negative offset would lead to 18:00 on the 28th.
    QTest::newRow("before day zero, time counts forward") << -1.25 << "de_DE"
                                                          << "29.12.1899 06:00:00";
    QTest::newRow("first day") << -693593.0 << "de_DE"
                               << "01.01.0001";
    QTest::newRow("last day") << 2958465.5 << "de_DE"
                              << "31.12.9999 12:00:00";
    // The bare C and POSIX locales have no regional formats of their own: German ones.
    QTest::newRow("C locale") << ChristmasEve << "C"
                              << "24.12.2007 18:30:05";
    QTest::newRow("POSIX locale") << ChristmasEve << "POSIX"
                                  << "24.12.2007 18:30:05";
    QTest::newRow("C locale at midnight") << 39440.0 << "C"
                                          << "24.12.2007";
    QTest::newRow("British, year widened") << ChristmasEve << "en_GB"
                                           << "24/12/2007 18:30:05";
    // One day beyond either end of the range gives an empty text. The last valid day is 2958465
    // with any time on it, the first is -693593.
    QTest::newRow("after the last day") << 2958466.0 << "de_DE"
                                        << "";
    QTest::newRow("before the first day") << -693594.0 << "de_DE"
                                          << "";
    // NaN makes every ordered comparison false, so a check that only asks whether the date is too
    // small or too large would let it through. Converting NaN, an infinity or 1e300 to an integer
    // is undefined in C++, so these have to be sorted out before any conversion.
    QTest::newRow("NaN") << NaN << "de_DE"
                         << "";
    QTest::newRow("infinite") << Inf << "de_DE"
                              << "";
    QTest::newRow("minus infinite") << -Inf << "de_DE"
                                    << "";
    QTest::newRow("huge") << 1e300 << "de_DE"
                          << "";
    QTest::newRow("hugely negative") << -1e300 << "de_DE"
                                     << "";
}

void ScoreTest::dateText() {
    QFETCH(double, date);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QCOMPARE(OleDateText(date, QLocale(locale)), text);
}

void ScoreTest::dateColumn_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("regular") << "" << ChristmasEve << "24.12.2007 18:30:05";
    // 38 days after 24.12.2007: seven lead to 31.12. and 31 more to 31.01.2008.
    QTest::newRow("widest digits") << "" << 39440.0 + 38 + (18 * 3600 + 58 * 60 + 58) / 86400.0
                                   << "31.01.2008 18:58:58";
    QTest::newRow("C locale: German formats") << "C" << ChristmasEve << "24.12.2007 18:30:05";
    QTest::newRow("NaN from a damaged file") << "" << NaN << "";
    QTest::newRow("absurd") << "" << -1e18 << "";
}

// The column follows the user's regional formats (German for this test program, or the bare
// C locale) and survives dates no calendar has. The text fits its column whole.
void ScoreTest::dateColumn() {
    QFETCH(QString, locale);
    QFETCH(double, date);
    QFETCH(QString, text);
    // Keeps a copy of the default locale. It is put back right after the dialog is built, before
    // the first check, because a failing QCOMPARE leaves the function at once and would carry the
    // changed locale into later tests.
    const QLocale before;
    if (!locale.isEmpty()) QLocale::setDefault(QLocale(locale));
    AppFolder folder;
    THighscoreLists lists;
    lists[0] = {{0, 7, date, "x"}};
    // The date goes through the file and not through AddEntry, so it takes the way a damaged value
    // would: read and displayed by the constructor.
    WriteBytes(folder.ScoreFile(), HighscoreBytes(lists));
    TScore score(folder.ScoreFile(), nullptr);
    QLocale::setDefault(before);
    QCOMPARE(score.LV()->rowCount(), 1);
    QCOMPARE(score.LV()->item(0, 2)->text(), text);
    score.show();
    // Grabbing paints the whole dialog, so odd dates have to get through drawing as well as
    // formatting.
    QVERIFY(!score.grab().isNull());
    // Rebuilds the style option a view passes to its delegate. The delegate's size hint then
    // includes the cell's margins, which the bare width of the text would miss.
    QStyleOptionViewItem option;
    option.initFrom(score.LV()->viewport());
    option.font = score.LV()->font();
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QModelIndex cell = score.LV()->model()->index(0, 2);
    const int needed = score.LV()->itemDelegate()->sizeHint(option, cell).width();
    QVERIFY2(needed <= score.LV()->columnWidth(2),
             qPrintable(QStringLiteral("%1 needs %2 pixels").arg(text).arg(needed)));
}

void ScoreTest::writtenAtDestruction_data() {
    QTest::addColumn<THighscoreLists>("before"); // the file at start; none if all empty
    QTest::addColumn<THighscoreLists>("added");  // the games of this run
    QTest::addColumn<THighscoreLists>("expected");

    THighscoreLists none;
    THighscoreLists twoGames;
    twoGames[1] = {{1, 120, ChristmasEve, "Anna"}, {1, 300, ChristmasEve + 1, "Bernd"}};
    THighscoreLists oneMore;
    oneMore[1] = {{1, 500, ChristmasEve + 2, "Ülrich"}};
    oneMore[4] = {{4, 0, ChristmasEve + 3, ""}};
    // The new game goes to the end of list 1 although its 500 points are the highest, because the
    // file keeps list order and not the order on screen.
    THighscoreLists merged = SampleLists();
    merged[1].push_back(oneMore[1][0]);
    merged[4] = oneMore[4];

    QTest::newRow("no file, no games: empty file") << none << none << none;
    QTest::newRow("two games of one shape in list order") << none << twoGames << twoGames;
    QTest::newRow("old file, no games: written back") << SampleLists() << none << SampleLists();
    QTest::newRow("new games join the old ones") << SampleLists() << oneMore << merged;
}

void ScoreTest::writtenAtDestruction() {
    QFETCH(THighscoreLists, before);
    QFETCH(THighscoreLists, added);
    QFETCH(THighscoreLists, expected);
    AppFolder folder;
    if (before != THighscoreLists{}) WriteHighscores(folder.ScoreFile(), before);
    // Collects the texts and icons of error boxes, so the test can require that reading and
    // writing raise none.
    ErrorBoxCatcher errors;
    {
        TScore score(folder.ScoreFile(), nullptr);
        for (const auto& list : added)
            for (const THighscore& entry : list)
                score.AddEntry(entry);
        // Displays a list whose rows appear in another order than they are stored, 300 above 120,
        // to show that filling the table does not reorder what is written at the end of this
        // block.
        score.SelectTab(1);
        score.FillList();
    }
    QCOMPARE(errors.Texts, QStringList());
    // Needed for the empty case, where the byte comparison alone would also accept a missing file.
    QVERIFY(QFileInfo::exists(QString::fromStdString(folder.ScoreFile())));
    QCOMPARE(ReadBytes(folder.ScoreFile()), HighscoreBytes(expected));
    // Reading back checks the other direction too: the bytes turn into the same lists again.
    THighscoreLists read;
    ReadHighscores(folder.ScoreFile(), read);
    QVERIFY(read == expected);
}

void ScoreTest::readAtCreation_data() {
    QTest::addColumn<THighscoreLists>("lists");
    QTest::addColumn<QStringList>("firstTab");
    THighscoreLists onlyLater;
    onlyLater[6] = {{6, 1, 2.0, "sechs"}};
    QTest::newRow("several shapes") << SampleLists() << QStringList{"Carla"};
    // The only entry belongs to shape 6. The dialog must still open on tab 0 with an empty table
    // and not jump to the first shape that has games.
    QTest::newRow("first shape empty") << onlyLater << QStringList{};
    QTest::newRow("zero-byte file") << THighscoreLists{} << QStringList{};
}

void ScoreTest::readAtCreation() {
    QFETCH(THighscoreLists, lists);
    QFETCH(QStringList, firstTab);
    AppFolder folder;
    WriteHighscores(folder.ScoreFile(), lists);
    ErrorBoxCatcher errors;
    // Held by a pointer so the dialog can be destroyed in the middle of the test, with the catcher
    // still in place for the writing. FillList is not called, so the rows must come from the
    // constructor.
    auto score = std::make_unique<TScore>(folder.ScoreFile(), nullptr);
    QVERIFY(score->HighscoreLists == lists);
    // Shown right after start, the first tab already holds its list.
    QCOMPARE(score->Tab()->currentIndex(), 0);
    QCOMPARE(Column(*score->LV(), 0), firstTab);
    score.reset();
    QCOMPARE(errors.Texts, QStringList());
    QCOMPARE(ReadBytes(folder.ScoreFile()), HighscoreBytes(lists));
}

void ScoreTest::damagedFileKeepsGoodRecords_data() {
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("message");
    // A record is shape, points, an eight-byte date, name length and name. This is a valid one up
    // to the date, so the rows append a faulty length or name. The zero bytes are made by count,
    // as a literal of zeros would end at its first one.
    const std::string good = Le32(2) + Le32(99) + std::string(8, '\0');
    QTest::newRow("ends inside the name")
        << QByteArray::fromStdString(good + Le32(5) + "Ot") << "Stream-Lesefehler.";
    QTest::newRow("ends inside the points")
        << QByteArray::fromStdString(Le32(2) + "\x01\x02") << "Stream-Lesefehler.";
    QTest::newRow("ends inside the name length")
        << QByteArray::fromStdString(good + "\x03") << "Stream-Lesefehler.";
    // The length claims 1073741824 bytes where four follow. It must end in the same read error as
    // a name that is merely cut short.
    QTest::newRow("name length beyond the end")
        << QByteArray::fromStdString(good + Le32(1 << 30) + "Otto") << "Stream-Lesefehler.";
    // This record is complete, and only its shape is wrong: 8 where 0 to 7 are valid. Hence the
    // message about the content and not the one about reading.
    QTest::newRow("shape outside the eight")
        << QByteArray::fromStdString(Le32(8) + Le32(99) + std::string(8, '\0') + Le32(1) + "x")
        << "enthält keine gültige Highscore-Liste.";
    QTest::newRow("negative name length")
        << QByteArray::fromStdString(good + Le32(-4) + "Otto") << "enthält keine gültige Highscore-Liste.";
}

void ScoreTest::damagedFileKeepsGoodRecords() {
    QFETCH(QByteArray, tail);
    QFETCH(QString, message);
    AppFolder folder;
    // The damage follows the intact records, so everything in SampleLists has been read by the
    // time the error is met.
    const std::string damaged = HighscoreBytes(SampleLists()) + tail.toStdString();
    WriteBytes(folder.ScoreFile(), damaged);
    ErrorBoxCatcher errors;
    auto score = std::make_unique<TScore>(folder.ScoreFile(), nullptr);
    QCOMPARE(errors.Texts.size(), 1);
    // The error, the file it concerns and where that file will be kept.
    const QString file = QString::fromStdString(folder.ScoreFile());
    QVERIFY2(errors.Texts[0].contains(message), qPrintable(errors.Texts[0]));
    // Named on its own, not just as the beginning of the backup's name.
    QVERIFY2(errors.Texts[0].contains(QStringLiteral("\"%1\"").arg(file)) ||
                 errors.Texts[0].contains(QStringLiteral("Die Datei %1 ").arg(file)),
             qPrintable(errors.Texts[0]));
    QVERIFY2(errors.Texts[0].endsWith(QStringLiteral("Beim Beenden wird die Datei als \"%1.bak\" "
                                                     "aufbewahrt und neu geschrieben.")
                                          .arg(file)),
             qPrintable(errors.Texts[0]));
    QCOMPARE(errors.Icons[0], QMessageBox::Critical);
    QVERIFY(score->HighscoreLists == SampleLists());
    QCOMPARE(Column(*score->LV(), 0), QStringList{"Carla"});

    // The run goes on, and the file at exit holds the good records and this run's game.
    score->AddEntry({2, 10, ChristmasEve, "Neu"});
    score.reset();
    // Still just the message from creation: keeping the backup and writing the new file raise no
    // further one.
    QCOMPARE(errors.Texts.size(), 1);
    THighscoreLists expected = SampleLists();
    expected[2] = {{2, 10, ChristmasEve, "Neu"}};
    QCOMPARE(ReadBytes(folder.ScoreFile()), HighscoreBytes(expected));
    // What could not be read stays, untouched, beside the new list.
    QCOMPARE(ReadBytes(folder.ScoreFile() + ".bak"), damaged);
}

void ScoreTest::damagedFileThatCannotMoveAsideStays() {
    AppFolder folder;
    // A single extra byte ends inside the shape number of a further record, enough to make the
    // file count as damaged.
    const std::string damaged = HighscoreBytes(SampleLists()) + "\x01";
    WriteBytes(folder.ScoreFile(), damaged);
    // A folder of the backup's name that holds something: nothing can be renamed onto it.
    const std::string backup = folder.ScoreFile() + ".bak";
    QVERIFY(QDir().mkpath(QString::fromStdString(backup + "/voll")));
    ErrorBoxCatcher errors;
    {
        TScore score(folder.ScoreFile(), nullptr);
        score.AddEntry({2, 10, ChristmasEve, "Neu"});
    }
    // The first message comes from reading at creation, the second from the failed renaming at
    // destruction.
    QCOMPARE(errors.Texts.size(), 2);
    QCOMPARE(errors.Texts[1],
             QStringLiteral("Datei \"%1\" kann nicht in \"%2\" umbenannt werden. "
                            "Zugriff verweigert.")
                 .arg(QString::fromStdString(folder.ScoreFile()), QString::fromStdString(backup)));
    // If the backup cannot be made, the old file is not overwritten. The game added in this run is
    // not saved then, and what could not be read is kept.
    QCOMPARE(ReadBytes(folder.ScoreFile()), damaged);
}

void ScoreTest::unwritableFileIsReported() {
    AppFolder folder;
    // This folder is never created, so the file can neither be found at the start nor created at
    // the end.
    const std::string missing = folder.Path() + "fehlt/";
    ErrorBoxCatcher errors;
    {
        TScore score(missing + "Score.lst", nullptr);
        // A missing file is the normal first start and is no error. The message may come only with
        // the attempt to write.
        QCOMPARE(errors.Texts, QStringList());
        score.AddEntry({0, 1, ChristmasEve, "verloren"});
    }
    QCOMPARE(errors.Texts.size(), 1);
    // Only the beginning is compared, leaving open what the message says after it.
    QVERIFY2(errors.Texts[0].startsWith(QStringLiteral("Datei \"%1Score.lst\" kann nicht erstellt werden.")
                                            .arg(QString::fromStdString(missing))),
             qPrintable(errors.Texts[0]));
    QCOMPARE(errors.Icons[0], QMessageBox::Critical);
}

void ScoreTest::layout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Tab") << "Tab" << QRect(15, 12, 390, 321);
    // Relative to the tab control, the list's parent. In the dialog it starts at 15 + 9 = 24
    // across and 12 + 29 = 41 down.
    QTest::newRow("LV") << "LV" << QRect(9, 29, 370, 281);
    QTest::newRow("B_Close") << "B_Close" << QRect(327, 340, 75, 25);
}

void ScoreTest::layout() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    // Turns the name in the data row into the widget. A name without an entry here makes at()
    // throw, so a new row needs its control added.
    const std::map<QString, QWidget*> controls{
        {"Tab", score.Tab()}, {"LV", score.LV()}, {"B_Close", score.B_Close()}};
    QCOMPARE(controls.at(control)->geometry(), geometry);
    // The list is a child of the tab control itself and not of one page, so the same table serves
    // all the shapes.
    QCOMPARE(score.LV()->parentWidget(), score.Tab());
    QCOMPARE(score.windowTitle(), QStringLiteral("Highscore"));
    QCOMPARE(score.size(), QSize(416, 374));
    // Equal limits mean that the user cannot resize the dialog, which the fixed positions rely on.
    QCOMPARE(score.minimumSize(), score.maximumSize());
    QCOMPARE(score.B_Close()->text(), QStringLiteral("Schließen"));
    QVERIFY(score.B_Close()->isDefault());
    const int captionWidth = score.B_Close()->fontMetrics().horizontalAdvance(score.B_Close()->text());
    // The caption must fit with at least four pixels to spare, measured in the font actually in
    // use.
    QVERIFY2(captionWidth <= score.B_Close()->width() - 4, qPrintable(QString::number(captionWidth)));
    const Qt::WindowFlags flags = score.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The list lies on the tabs' page, below the tab row.
    score.show();
    QVERIFY(QTest::qWaitForWindowExposed(&score));
    // Both rectangles are relative to the tab control, so they can be compared directly.
    QVERIFY(score.Tab()->tabBar()->geometry().bottom() < score.LV()->geometry().top());
    QVERIFY(score.LV()->isVisible());
}

void ScoreTest::centredOverParentEachTime() {
    QWidget mainWindow;
    mainWindow.setGeometry(40, 30, 700, 520);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    AppFolder folder;
    // The dialog is declared after its parent and so is destroyed first, which takes it off the
    // parent's list of children. The other way round the parent would try to delete an object on
    // the stack.
    TScore score(folder.ScoreFile(), &mainWindow);
    for (int showing = 0; showing < 2; ++showing) {
        score.show();
        QVERIFY(QTest::qWaitForWindowExposed(&score));
        QCOMPARE(score.size(), QSize(416, 374));
        const QPoint offset = score.frameGeometry().center() - mainWindow.frameGeometry().center();
        // The halves of odd and even sizes round differently, so a deviation of up to two pixels
        // in total is accepted.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(
                     QStringLiteral("showing %1 off by %2,%3").arg(showing).arg(offset.x()).arg(offset.y())));
        // Moves the dialog away before the second round. Had it stayed in place, that round would
        // pass even if centring happened only at the first showing.
        score.move(0, 0);
        score.hide();
    }
}

void ScoreTest::closeButtonEndsTheDialog() {
    AppFolder folder;
    TScore score(folder.ScoreFile(), nullptr);
    // Carried out of the callback by reference, because a failing QVERIFY inside it would only
    // leave the callback and not the test.
    bool wasVisible = false;
    // Set up before exec, which blocks until the dialog closes. The object is kept in a variable
    // so that it lives through that call.
    const auto modal = InModal<TScore>([&wasVisible](TScore* dialog) {
        wasVisible = dialog->isVisible();
        QTest::mouseClick(dialog->B_Close(), Qt::LeftButton);
    });
    const int result = score.exec();
    QVERIFY(wasVisible);
    QVERIFY(!score.isVisible());
    QCOMPARE(result, int(QDialog::Rejected)); // closed by the button, not by the safety net (-1)
}

int main(int argc, char** argv) {
    // The date column follows the user's regional formats; fix them for the test. Qt may
    // have read the environment before main, so the test starts itself once more.
    if (qgetenv("LC_ALL") != "de_DE.UTF-8") {
        // The variable is inherited by the restarted program, which then skips this block, so the
        // restart happens only once. The arguments are passed on unchanged, so a choice of tests
        // on the command line still applies.
        qputenv("LC_ALL", "de_DE.UTF-8");
        ::execv("/proc/self/exe", argv);
        // Reached only if the restart failed, as a successful execv does not return.
        return 1;
    }
    QApplication app(argc, argv);
    // Stops with a clear message if the system lacks this locale. Otherwise the date tests would
    // fail one by one with puzzling differences.
    if (QLocale::system().name() != QStringLiteral("de_DE")) qFatal("no German regional formats");
    ScoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScoreTest.moc"
