// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in a folder of its own: start-up from the files, commands of menu and
// toolbar, keys, layout, the refusal of "Default.sav", and shutdown writing the files.
#include "shell/window/Form1.h"
#include "Form1Probe.h"
#include "GameProbe.h"
#include "files/FileIo.h"
#include "files/IniFile.h"
#include "files/SavedGame.h"
#include "shell/dialogs/Eingabe.h"
#include "shell/window/GameFiles.h"
#include "shell/window/ShellAccessible.h"
#include "shell/window/StatusBar.h"
#include "view/BoardGeometry.h"
#include "view/BoardView.h"
#include "view/Form2.h"
#include "view/NumberPanel.h"
#include "widgets/AccessibleParts.h"
#include "widgets/ProgBar.h"

#include "BoardText.h"
#include "FakeHost.h"
#include "ModalTools.h"
#include "StartedGame.h"
#include "TestDir.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>

using namespace sudoku;

namespace {

std::string Folder(const test::TestDir& dir) {
    return dir.path().toStdString() + "/";
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The character after a single ampersand, in lower case; none without one.
QString AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

std::unique_ptr<test::StartedGame> StartIn(const test::TestDir& dir) {
    return std::make_unique<test::StartedGame>(Folder(dir));
}

// A "3 x 3" board filled from a solved pattern: a finished game.
TSavedGame SolvedBoard() {
    std::vector<std::string> rows;
    for (int r = 0; r < 9; ++r) {
        std::string row;
        for (int c = 0; c < 9; ++c)
            row += GlyphOf((r * 3 + r / 3 + c) % 9 + 1);
        rows.push_back(row);
    }
    return test::BoardRecord(1, rows);
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintCounter() override { widget_.removeEventFilter(this); }
    int Paints = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }

private:
    QWidget& widget_;
};

} // namespace

class Form1Test : public QObject {
    Q_OBJECT
    // Every test fails at once on a message box it does not expect.
    std::unique_ptr<test::UnexpectedBoxGuard> boxGuard_;

private Q_SLOTS:
    void init() { boxGuard_ = std::make_unique<test::UnexpectedBoxGuard>(); }
    void cleanup() { boxGuard_.reset(); }
    void firstRunInAnEmptyFolder();
    void toolbarAndMenuStayInStep_data();
    void toolbarAndMenuStayInStep();
    void showPossibilitiesMenuAndButton();
    void copyAndPasteFollowTheSelection();
    void numberPanelReleaseReachesEveryPart();
    void keysReachTheGame();
    void ctrlChordFromTheKeyEvents_data();
    void ctrlChordFromTheKeyEvents();
    void boardIsCentredBetweenTheBars();
    void toolbarButtonsEdgeToEdgeInGroups();
    void defaultSavIsRefusedInTheGamesFolder();
    void aFileThatCannotBeLoadedIsNamed();
    void proposedSaveName_data();
    void proposedSaveName();
    void closingDuringGenerationIsRefused();
    void eventsRunAgainAndAgainDuringGeneration();
    void boardAndFloatingPanelComeToRest();
    void floatingPanelFollowsTheCellSize_data();
    void floatingPanelFollowsTheCellSize();
    void nameEntryBelongsToTheWindow();
    void minimizingStopsTheClock();
    void shutdownKeepsOrDeletesTheAutomaticSave();
    void startupContinuesTheSavedGame();
    void damagedAutomaticSaveStartsANewGame();
    void damagedAutomaticSaveThatCannotMoveAsideStays();
    void unreadableSettingsAreKeptAside_data();
    void unreadableSettingsAreKeptAside();
    void leftoversOfAKilledSaveAreRemovedAtStart();
    void settingsAreRestored();
    void floatingPanelCountsFromBelowTheMenuBar();
    void startUpPositionOnASmallScreen();
    void windowSystemMovesAreNotKept_data();
    void windowSystemMovesAreNotKept();
    void knownSettingsFollowTheWindow();
    void screenReaderFollowsTheWindow();
    void everyControlIsNamed();
    void valueModeSwitchIsReadOut();
    void desktopKeys_data();
    void desktopKeys();
    void everyMenuItemHasAnAccessLetter();
    void glyphKeysAreNoShortcuts();
    void installedGameKeepsItsFilesInThePlayersFolders();
    void unusableFolderIsNamedOnceAtStart();
};

void Form1Test::firstRunInAnEmptyFolder() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    TGame& game = test::Parts(form).Game;
    QCOMPARE(game.GameSize(), 1);
    QCOMPARE(int(game.GameMode()), 0);
    QCOMPARE(game.CountFilled(), 53);
    QVERIFY(game.ClockRunning());
    QVERIFY(test::Parts(form).Timer1->isActive());
    QVERIFY(test::Parts(form).SizeItems[1]->isChecked());
    QVERIFY(test::Parts(form).SizeButtons[1]->isChecked());
    QVERIFY(test::Parts(form).LevelItems[0]->isChecked());
    QVERIFY(test::Parts(form).LevelButtons[0]->isChecked());
    // The design bounds need a screen 910 pixels high; on a smaller one the window moves up.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(form.geometry(), QRect(323, std::min(455, available.bottom() + 1 - 4 - 455), 462, 455));
    game.Timer1Timer();
    QCOMPARE(test::Parts(form).SB->PanelText(TStatusPanel::Points), QStringLiteral("0 Punkte"));
    QCOMPARE(test::Parts(form).SB->PanelText(TStatusPanel::Time), QStringLiteral("Spielzeit:00:00:01"));

    started->Finish();
    const QString folder = dir.path() + QLatin1Char('/');
    QCOMPARE(ReadAll(folder + "Default.sav").size(), 1312);
    TIniFile ini(Folder(dir) + "Sudoku.ini");
    const char* keys[] = {
        "GameSize", "GameMode", "ShowPossibilities", "Panik", "ValueActive", "Left", "Top", "Width", "Height",
        "Left_I",   "Top_I",    "WindowState"};
    const QList<QByteArray> lines = ReadAll(folder + "Sudoku.ini").split('\n');
    QCOMPARE(lines.value(0).trimmed(), QByteArray("[Sudoku]"));
    for (int i = 0; i < 12; ++i)
        QVERIFY2(lines.value(i + 1).startsWith(QByteArray(keys[i]) + '='), keys[i]);
    QCOMPARE(ini.ReadInteger("Sudoku", "Left", 0), 323);
    QCOMPARE(ini.ReadInteger("Sudoku", "Top", 0), 455);
    QCOMPARE(ini.ReadInteger("Sudoku", "Height", 0), 455);
    QCOMPARE(ini.ReadInteger("Sudoku", "Left_I", 0), 20);
    QCOMPARE(ini.ReadInteger("Sudoku", "WindowState", -1), 0);
}

void Form1Test::toolbarAndMenuStayInStep_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("5 x 5 button") << 107 << 7 << 0;
    QTest::newRow("2 x 4 button") << 100 << 0 << 0;
    QTest::newRow("hard button") << 202 << 1 << 2;
    QTest::newRow("empty button") << 203 << 1 << 3;
}

void Form1Test::toolbarAndMenuStayInStep() {
    QFETCH(int, tag);
    QFETCH(int, size);
    QFETCH(int, mode);
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.TB_Click(tag);
    TGame& game = test::Parts(form).Game;
    QCOMPARE(game.GameSize(), size);
    QCOMPARE(int(game.GameMode()), mode);
    QCOMPARE(game.CountFilled(), KeepCount(size, mode));
    for (int i = 0; i < ShapeCount; ++i) {
        QCOMPARE(test::Parts(form).SizeItems[i]->isChecked(), i == size);
        QCOMPARE(test::Parts(form).SizeButtons[i]->isChecked(), i == size);
    }
    for (int i = 0; i < LevelCount; ++i) {
        QCOMPARE(test::Parts(form).LevelItems[i]->isChecked(), i == mode);
        QCOMPARE(test::Parts(form).LevelButtons[i]->isChecked(), i == mode);
    }
    QVERIFY(test::Parts(form).TB->isEnabled());
    QVERIFY(test::Parts(form).PB->isVisible());
    // A menu item starts its game at once too, and the toolbar follows.
    test::Parts(form).SizeItems[6]->trigger();
    QCOMPARE(game.GridSize(), 20);
    QVERIFY(test::Parts(form).SizeButtons[6]->isChecked());
}

void Form1Test::showPossibilitiesMenuAndButton() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    test::Parts(form).M_ShowPossibilities->trigger();
    QVERIFY(test::Parts(form).M_ShowPossibilities->isChecked());
    QVERIFY(test::Parts(form).TB_Zeigen->isChecked());
    QVERIFY(form.Game().ShowPossibilities());
    test::Parts(form).TB_Zeigen->trigger();
    QVERIFY(!test::Parts(form).M_ShowPossibilities->isChecked());
    QVERIFY(!test::Parts(form).TB_Zeigen->isChecked());
    QVERIFY(!form.Game().ShowPossibilities());
}

void Form1Test::copyAndPasteFollowTheSelection() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    TGame& game = test::Parts(form).Game;
    int emptyRow = -1, emptyColumn = -1, givenRow = -1, givenColumn = -1;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (game.Cells()[r][c].Given) {
                givenRow = r;
                givenColumn = c;
            } else {
                emptyRow = r;
                emptyColumn = c;
            }
        }
    }
    game.SelectCell(givenColumn, givenRow);
    QVERIFY(!test::Parts(form).A_Copy->isEnabled());
    QVERIFY(!test::Parts(form).A_Paste->isEnabled());
    game.SelectCell(emptyColumn, emptyRow);
    QVERIFY(test::Parts(form).A_Copy->isEnabled());
    QVERIFY(!test::Parts(form).A_Paste->isEnabled());
    test::Parts(form).A_Copy->trigger();
    QCOMPARE(test::TGameProbe::CopySource(game), (TPoint{emptyColumn, emptyRow}));
    game.SelectCell(emptyColumn, emptyRow);
    QVERIFY(test::Parts(form).A_Paste->isEnabled());
}

// A value from the number panel reaches every part of the window that shows it: the board,
// painted once for the whole release, the copy command, no longer offered for the filled
// cell, and the progress bar, one cell further.
void Form1Test::numberPanelReleaseReachesEveryPart() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TGame& game = test::Parts(form).Game;
    const TPoint empty = test::FirstEmptyCell(game);
    game.SelectCell(empty.X, empty.Y);
    QVERIFY(test::Parts(form).A_Copy->isEnabled());
    QCOMPARE(test::Parts(form).PBar->Position(), 53);
    const int n = test::TGameProbe::LastCandidate(game, empty.Y, empty.X) + 1;
    QVERIFY(n >= 1);
    QCoreApplication::processEvents();

    PaintCounter board(*test::Parts(form).PB);
    const TNumberStrip strip = test::Parts(form).P_Zahlen->Strip();
    const QPoint upperRow(strip.StripLeft + (n - 1) * strip.ButtonWidth + strip.ButtonWidth / 2,
                          test::Parts(form).P_Zahlen->height() / 4);
    QTest::mouseClick(test::Parts(form).P_Zahlen, Qt::LeftButton, Qt::NoModifier, upperRow);
    QCOMPARE(game.Cells()[empty.Y][empty.X].Value, n);
    QVERIFY(!test::Parts(form).A_Copy->isEnabled());
    QCOMPARE(test::Parts(form).PBar->Position(), 54);
    QCOMPARE(test::Parts(form).SB->PanelText(TStatusPanel::Points), QStringLiteral("20 Punkte"));
    QTRY_COMPARE(board.Paints, 1);
    QCoreApplication::processEvents();
    QCOMPARE(board.Paints, 1);
}

void Form1Test::keysReachTheGame() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TGame& game = test::Parts(form).Game;
    game.SelectCell(0, 0);
    QTest::keyClick(&form, Qt::Key_Right);
    QTest::keyClick(&form, Qt::Key_Down);
    QCOMPARE(game.Selected(), (TPoint{1, 1}));
    QVERIFY(!game.ValueActive());
    QTest::keyClick(&form, Qt::Key_Tab);
    QVERIFY(game.ValueActive());
    // Find an empty cell and one of its candidates, then type it as a value.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (game.Cells()[r][c].Value == -1 && game.Selected() == TPoint{1, 1}) game.SelectCell(c, r);
    const TPoint s = game.Selected();
    const int candidate = test::TGameProbe::LastCandidate(game, s.Y, s.X) + 1;
    QTest::keyClick(&form, static_cast<Qt::Key>(Qt::Key_0 + candidate));
    QCOMPARE(game.Cells()[s.Y][s.X].Value, candidate);
    QCOMPARE(game.Points(), 20);
    QCOMPARE(test::Parts(form).SB->PanelText(TStatusPanel::Points), QStringLiteral("20 Punkte"));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(test::TGameProbe::AbortRequested(game));

    // Ctrl+C copies on an empty cell of a "3 x 4" board, and its "C" never becomes the 12.
    form.TB_Click(103);
    QTest::keyClick(&form, Qt::Key_Tab);
    QVERIFY(!game.ValueActive());
    TPoint target{-1, -1};
    for (int r = 0; r < 12 && target.X < 0; ++r)
        for (int c = 0; c < 12 && target.X < 0; ++c)
            if (game.Cells()[r][c].Value == -1 && game.Cells()[r][c].Candidates[11]) target = {c, r};
    QVERIFY(target.X >= 0);
    game.SelectCell(target.X, target.Y);
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(test::TGameProbe::CopySource(game), target);
    QCOMPARE(game.Cells()[target.Y][target.X].Value, -1);
    QCOMPARE(game.Cells()[target.Y][target.X].Marks.Count(), 0);
    // Without Ctrl the same key toggles the mark 12 as usual.
    QTest::keyClick(&form, Qt::Key_C);
    QVERIFY(game.Cells()[target.Y][target.X].Marks[11]);
}

// A number with Ctrl enters the value, without it toggles the mark (the value mode off).
// Ctrl counts as the key events tell it: held as the number went down (StickyKeys latches
// it for the next key only; a player may let go of it a moment early) or still held as the
// number comes up, even where the number's own release event no longer says so, as with
// a quick chord whose events the window system hands over late.
void Form1Test::ctrlChordFromTheKeyEvents_data() {
    QTest::addColumn<QString>("keys"); // "C+" Ctrl down, "C-" Ctrl up, "N+" / "N^+" number down
                                       // without / with Ctrl in its event, "N-" / "N^-" up
    QTest::addColumn<bool>("value");
    QTest::newRow("plain number: mark") << "N+ N-" << false;
    QTest::newRow("held throughout") << "C+ N^+ N^- C-" << true;
    QTest::newRow("quick chord, release event without Ctrl") << "C+ N^+ N- C-" << true;
    QTest::newRow("Ctrl let go a moment early") << "C+ N^+ C- N-" << true;
    QTest::newRow("StickyKeys: Ctrl latched for the number") << "C+ C- N^+ N-" << true;
    QTest::newRow("latched Ctrl without its own key events") << "N^+ N-" << true;
    QTest::newRow("Ctrl pressed after the number, held at its release") << "N+ C+ N- C-" << true;
    QTest::newRow("Ctrl only while the number was down") << "N+ C+ C- N-" << false;
    QTest::newRow("Ctrl of an earlier chord is over") << "C+ C- N+ N-" << false;
}

void Form1Test::ctrlChordFromTheKeyEvents() {
    QFETCH(QString, keys);
    QFETCH(bool, value);
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TGame& game = test::Parts(form).Game;
    QVERIFY(!game.ValueActive());
    TPoint target{-1, -1};
    for (int r = 0; r < 9 && target.X < 0; ++r)
        for (int c = 0; c < 9 && target.X < 0; ++c)
            if (game.Cells()[r][c].Value == -1) target = {c, r};
    game.SelectCell(target.X, target.Y);
    const int number = test::TGameProbe::LastCandidate(game, target.Y, target.X) + 1;
    const auto numberKey = static_cast<Qt::Key>(Qt::Key_0 + number);
    for (const QString& step : keys.split(QLatin1Char(' '))) {
        const bool down = step.endsWith(QLatin1Char('+'));
        const QEvent::Type type = down ? QEvent::KeyPress : QEvent::KeyRelease;
        QWidget* to = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
        if (step.startsWith(QLatin1Char('C'))) {
            QKeyEvent ctrl(type, Qt::Key_Control, down ? Qt::ControlModifier : Qt::NoModifier);
            QApplication::sendEvent(to, &ctrl);
        } else {
            const Qt::KeyboardModifiers mods =
                step.contains(QLatin1Char('^')) ? Qt::ControlModifier : Qt::NoModifier;
            QKeyEvent digit(type, numberKey, mods, QString::number(number));
            QApplication::sendEvent(to, &digit);
        }
    }
    const TCell& cell = game.Cells()[target.Y][target.X];
    QCOMPARE(cell.Value, value ? number : -1);
    QCOMPARE(bool(cell.Marks[number - 1]), !value);
}

void Form1Test::boardIsCentredBetweenTheBars() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QWidget* area = test::Parts(form).PB->parentWidget();
    const TBoardLayout expected = LayoutBoard(9, area->width(), area->height(), 0, 0, 0);
    QCOMPARE(test::Parts(form).PB->geometry(), QRect(expected.Bounds.Left, expected.Bounds.Top,
                                                     expected.Bounds.Width(), expected.Bounds.Height()));
    const QSize before = area->size();
    form.resize(700, 600);
    QTRY_VERIFY(area->size() != before);
    const TBoardLayout grown = LayoutBoard(9, area->width(), area->height(), 0, 0, 0);
    QTRY_COMPARE(test::Parts(form).PB->geometry().size(), QSize(grown.Bounds.Width(), grown.Bounds.Height()));
    QVERIFY(grown.CellWidth > expected.CellWidth);
}

// Classic spacing: the buttons of a group touch, an 8-pixel gap parts the groups, and one
// pixel of frame lies around the bar, at every style the desktop may pick.
void Form1Test::toolbarButtonsEdgeToEdgeInGroups() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.resize(600, 500);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int expectedLeft = 1;
    int buttons = 0;
    for (QAction* a : test::Parts(form).TB->actions()) {
        QWidget* w = test::Parts(form).TB->widgetForAction(a);
        QVERIFY(w != nullptr);
        QVERIFY2(w->isVisible(), qPrintable(a->objectName()));
        if (a->isSeparator()) {
            QCOMPARE(w->width(), 8);
            expectedLeft += 8;
            continue;
        }
        QCOMPARE(w->geometry(), QRect(expectedLeft, 1, 23, 22));
        expectedLeft += 23;
        ++buttons;
    }
    QCOMPARE(buttons, 18);
    QCOMPARE(test::Parts(form).TB->height(), 24);
}

void Form1Test::defaultSavIsRefusedInTheGamesFolder() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        test::ErrorBoxCatcher boxes;
        form.SaveUnder(folder + QStringLiteral("DEFAULT.SAV"));
        QCOMPARE(boxes.Texts,
                 QStringList{QStringLiteral("Der Dateiname \"Default.sav\" darf nicht benutzt werden.\n\n"
                                            "Das Spiel wird nicht gesichert!")});
        QCOMPARE(boxes.Titles, QStringList{QStringLiteral("Fehler")});
        QCOMPARE(boxes.Buttons, QStringList{QStringLiteral("&Abbrechen")});
    }
    QVERIFY(!QFile::exists(folder + "DEFAULT.SAV"));
    QVERIFY(!QFile::exists(folder + "Default.sav"));
    // Anywhere else the name is fine, and so is any other name here.
    QVERIFY(QDir(folder).mkdir(QStringLiteral("other")));
    form.SaveUnder(folder + QStringLiteral("other/Default.sav"));
    QCOMPARE(ReadAll(folder + "other/Default.sav").size(), 1312);
    form.SaveUnder(folder + QStringLiteral("mein Spiel"));
    QCOMPARE(ReadAll(folder + "mein Spiel").size(), 1312);
}

// "Laden" with a file that cannot be read: the box says which file, the game stays.
void Form1Test::aFileThatCannotBeLoadedIsNamed() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    const TBoard before = form.Game().Cells();
    const QString cut = dir.path() + QStringLiteral("/kurz.sav");
    const QString foreign = dir.path() + QStringLiteral("/fremd.sav");
    {
        QFile file(cut);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x01\x00\x00\x00\x00", 5));
    }
    {
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(12, '\x09'));
    }
    test::ErrorBoxCatcher boxes;
    form.LoadFrom(cut);
    form.LoadFrom(foreign);
    QCOMPARE(boxes.Texts.size(), 2);
    QCOMPARE(boxes.Texts[0],
             QStringLiteral("Stream-Lesefehler.\n\nBetroffen ist die Datei \"%1\".").arg(cut));
    // An error that names the file already says it once.
    QCOMPARE(boxes.Texts[1].count(foreign), 1);
    QVERIFY2(!boxes.Texts[1].contains(QStringLiteral("Betroffen")), qPrintable(boxes.Texts[1]));
    QVERIFY(form.Game().Cells() == before);
}

void Form1Test::proposedSaveName_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("name");
    QTest::newRow("evening") << QDateTime(QDate(2007, 12, 24), QTime(18, 30, 5))
                             << QStringLiteral("Game vom 24.12.2007 18-30-05.sav");
    QTest::newRow("midnight") << QDateTime(QDate(2007, 12, 24), QTime(0, 0))
                              << QStringLiteral("Game vom 24.12.2007.sav");
    // The year always has four digits, also where two would be ambiguous.
    QTest::newRow("new century") << QDateTime(QDate(2001, 1, 2), QTime(9, 5, 7))
                                 << QStringLiteral("Game vom 02.01.2001 09-05-07.sav");
    QTest::newRow("far future") << QDateTime(QDate(2107, 3, 4), QTime(0, 0))
                                << QStringLiteral("Game vom 04.03.2107.sav");
}

void Form1Test::proposedSaveName() {
    QFETCH(QDateTime, now);
    QFETCH(QString, name);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString proposed = ProposedSaveName(now);
    QLocale::setDefault(before);
    QCOMPARE(proposed, name);
    // Where the short date has slashes, the name stays a name and not a path.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString american = ProposedSaveName(now);
    QLocale::setDefault(before);
    QVERIFY2(!american.contains(QLatin1Char('/')), qPrintable(american));
    QVERIFY2(american.startsWith(QStringLiteral("Game vom ") + QString::number(now.date().month()) +
                                 QLatin1Char('-')),
             qPrintable(american));
    // The bare C locale has no regional formats and writes English month names: German ones.
    QLocale::setDefault(QLocale::c());
    const QString bare = ProposedSaveName(now);
    QLocale::setDefault(before);
    QCOMPARE(bare, name);
}

void Form1Test::closingDuringGenerationIsRefused() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    TGame& game = test::Parts(form).Game;
    bool refused = false;
    // The close request arrives while the generator lets events run.
    QTimer::singleShot(0, &form, [&] { refused = game.Generating() && !form.close(); });
    test::Parts(form).SizeItems[7]->trigger();
    QVERIFY(refused);
    QVERIFY(form.isVisible());
    QVERIFY(!game.Generating());
    QVERIFY(form.close());
}

// Not just the first attempt lets the events run: the window keeps reacting for as long
// as a large board takes, which is many times the fifth of a millisecond between passes.
void Form1Test::eventsRunAgainAndAgainDuringGeneration() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    TGame& game = test::Parts(form).Game;
    // A timer without an interval is due at every pass through the event loop.
    int passes = 0;
    QTimer everyPass;
    connect(&everyPass, &QTimer::timeout, this, [&] { passes += game.Generating() ? 1 : 0; });
    everyPass.start(0);
    test::Parts(form).SizeItems[7]->trigger();
    everyPass.stop();
    QVERIFY2(
        passes > 1,
        qPrintable(
            QStringLiteral("%1 passes in %2 attempts").arg(passes).arg(game.LastGeneratorStats().Attempts)));
}

// The floating panel lies translucent over the board, so repainting the panel repaints
// the board beneath it; that repaint must not ask for the panel once more, or the two keep
// each other busy while the player does nothing.
void Form1Test::boardAndFloatingPanelComeToRest() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // "5 x 5" at the size of a first run: the glyphs are too small, the panel shows.
    test::Parts(form).SizeItems[7]->trigger();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(form.Form2().isVisible());
    PaintCounter board(*test::Parts(form).PB);
    PaintCounter panel(form.Form2());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(board.Paints + panel.Paints, 0);
    // A change the panel shows still reaches it, also where it does not lie over the board.
    form.Form2().move(test::Parts(form).P_Zahlen->geometry().topLeft());
    QVERIFY(!form.Form2().geometry().intersects(
        QRect(test::Parts(form).PB->mapTo(form.centralWidget(), QPoint()), test::Parts(form).PB->size())));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    board.Paints = panel.Paints = 0;
    test::Parts(form).M_ShowPossibilities->trigger();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(board.Paints > 0);
    QVERIFY(panel.Paints > 0);
}

void Form1Test::floatingPanelFollowsTheCellSize_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("visible");
    // At the design size the "3 x 3" cells are 35 pixels high and their small glyphs
    // readable; the "5 x 5" cells 12 pixels, too small; a big window makes them large again.
    QTest::newRow("3 x 3, design size") << 1 << QSize(462, 455) << false;
    QTest::newRow("5 x 5, design size") << 7 << QSize(462, 455) << true;
    QTest::newRow("5 x 5, large window") << 7 << QSize(1000, 1000) << false;
}

// The panel is settled with the board's layout, before any paint: the board's paint
// decides nothing.
void Form1Test::floatingPanelFollowsTheCellSize() {
    QFETCH(int, shape);
    QFETCH(QSize, window);
    QFETCH(bool, visible);
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.resize(window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    test::Parts(form).SizeItems[shape]->trigger();
    QTRY_COMPARE(test::Parts(form).PB->size().isValid(), true);
    const int cellHeight = test::Parts(form).PB->CellHeight();
    QCOMPARE(SmallFontSize(cellHeight) < 6, visible);
    QCOMPARE(form.Form2().isVisible(), visible);
    QCOMPARE(form.Form2().width(), 9 * form.Game().GridSize() + 5);
    // The other way round after a resize that changes the cells, with no paint between:
    // the board's paint decides nothing.
    QCoreApplication::processEvents();
    PaintCounter board(*test::Parts(form).PB);
    form.resize(visible ? QSize(1000, 1000) : QSize(462, 455));
    QCOMPARE(board.Paints, 0);
    const int resized = test::Parts(form).PB->CellHeight();
    QCOMPARE(form.Form2().isVisible(), SmallFontSize(resized) < 6);
    // The "5 x 5" cells cross the line both ways.
    if (shape == 7) QCOMPARE(form.Form2().isVisible(), !visible);
}

// The name entry is built when a won game first asks for a name, as a window of the main
// window's own, and the next game asks in the same one.
void Form1Test::nameEntryBelongsToTheWindow() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Bernd")}) {
        QTimer::singleShot(0, &form, [&form, name] {
            form.Eingabe().E_Name->setText(name);
            form.Eingabe().Button1->click();
        });
        QCOMPARE(QString::fromStdString(form.AskPlayerName()), name);
    }
    QCOMPARE(form.Eingabe().parent(), &form);
    QCOMPARE(form.findChildren<TEingabe*>().size(), 1);
}

// The window's own wiring: minimizing stops the clock, restoring starts it again, unless
// the game is over by then.
void Form1Test::minimizingStopsTheClock() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TGame& game = test::Parts(form).Game;
    QVERIFY(game.ClockRunning());
    form.showMinimized();
    QTRY_VERIFY(!game.ClockRunning());
    QVERIFY(!test::Parts(form).Timer1->isActive());
    form.showNormal();
    QTRY_VERIFY(game.ClockRunning());
    QVERIFY(test::Parts(form).Timer1->isActive());

    game.ApplySavedGame(SolvedBoard());
    QVERIFY(game.Finished());
    QVERIFY(game.ClockRunning());
    form.showMinimized();
    QTRY_VERIFY(!game.ClockRunning());
    form.showNormal();
    QTRY_VERIFY(!form.isMinimized());
    QCoreApplication::processEvents();
    QVERIFY(!game.ClockRunning());
    QVERIFY(!test::Parts(form).Timer1->isActive());
}

void Form1Test::shutdownKeepsOrDeletesTheAutomaticSave() {
    test::TestDir dir;
    const QString autosave = dir.path() + QStringLiteral("/Default.sav");
    {
        auto started = StartIn(dir);
        started->Finish();
        QVERIFY(QFile::exists(autosave));
    }
    {
        auto started = StartIn(dir);
        TForm1& form = started->Form;
        // A board filled from a solved pattern: the game is finished.
        TGame& game = test::Parts(form).Game;
        game.ApplySavedGame(SolvedBoard());
        QVERIFY(game.Finished());
        started->Finish();
        QVERIFY(!QFile::exists(autosave));
    }
}

void Form1Test::startupContinuesTheSavedGame() {
    test::TestDir dir;
    test::FakeHost host;
    TGame generated(host);
    generated.SetSeed(8);
    generated.M_NewClick(4, 2);
    TSavedGame saved = generated.ToSavedGame();
    saved.Points = 345;
    saved.PlayTime = 600;
    SaveGame(saved, Folder(dir) + "Default.sav");

    auto started = StartIn(dir);
    TForm1& form = started->Form;
    TGame& game = test::Parts(form).Game;
    QCOMPARE(game.GameSize(), 4);
    QCOMPARE(int(game.GameMode()), 2);
    QCOMPARE(game.Points(), 345);
    QCOMPARE(game.PlayTime(), 601);
    QCOMPARE(game.Selected(), (TPoint{1, 1}));
    QVERIFY(test::Parts(form).SizeItems[4]->isChecked());
    QVERIFY(test::Parts(form).LevelButtons[2]->isChecked());
    QCOMPARE(test::Parts(form).SB->PanelText(TStatusPanel::Points), QStringLiteral("345 Punkte"));
    QCOMPARE(test::Parts(form).SB->PanelText(TStatusPanel::Time), QStringLiteral("Spielzeit:00:10:01"));
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            QCOMPARE(game.Cells()[r][c].Value, saved.Cells[r][c].Value);
}

namespace {

// Starts the game in dir with the bytes of a damaged "Default.sav" and returns the text
// of the error boxes shown while it starts.
QString StartWithDamagedSave(const test::TestDir& dir, std::unique_ptr<test::StartedGame>& started) {
    QFile bad(dir.path() + QStringLiteral("/Default.sav"));
    if (!bad.open(QIODevice::WriteOnly)) return {};
    bad.write(QByteArray("\x01\x00\x00\x00\x00", 5));
    bad.close();
    test::ErrorBoxCatcher boxes;
    started = StartIn(dir);
    return boxes.Texts.join(QLatin1Char('|'));
}

} // namespace

void Form1Test::damagedAutomaticSaveStartsANewGame() {
    test::TestDir dir;
    std::unique_ptr<test::StartedGame> started;
    const QString text = StartWithDamagedSave(dir, started);
    TForm1& form = started->Form;
    const QString autosave = dir.path() + QStringLiteral("/Default.sav");
    QCOMPARE(text,
             QStringLiteral(
                 "Stream-Lesefehler.\n\nBetroffen ist die Datei \"%1\".\n\nDie Datei wurde als \"%1.bak\" "
                 "aufbewahrt; ein neues Spiel beginnt.")
                 .arg(autosave));
    QCOMPARE(form.Game().CountFilled(), 53);
    QVERIFY(form.Game().ClockRunning());
    // Moved aside before anything could write over it, replacing an older backup.
    QVERIFY(!QFile::exists(autosave));
    QCOMPARE(ReadAll(autosave + ".bak"), QByteArray("\x01\x00\x00\x00\x00", 5));
    started->Finish();
    QCOMPARE(ReadAll(autosave).size(), 1312);
    QCOMPARE(ReadAll(autosave + ".bak"), QByteArray("\x01\x00\x00\x00\x00", 5));
}

void Form1Test::damagedAutomaticSaveThatCannotMoveAsideStays() {
    test::TestDir dir;
    const QString autosave = dir.path() + QStringLiteral("/Default.sav");
    // A folder of the backup's name that holds something: nothing can be renamed onto it.
    QVERIFY(QDir().mkpath(autosave + QStringLiteral(".bak/voll")));
    std::unique_ptr<test::StartedGame> started;
    const QString text = StartWithDamagedSave(dir, started);
    TForm1& form = started->Form;
    QCOMPARE(text,
             QStringLiteral("Stream-Lesefehler.\n\nDatei \"%1\" kann nicht in \"%1.bak\" umbenannt "
                            "werden. Zugriff verweigert.\nSie wird beim Beenden nicht überschrieben; ein "
                            "neues Spiel beginnt.")
                 .arg(autosave));
    QCOMPARE(form.Game().CountFilled(), 53);
    started->Finish();
    QCOMPARE(ReadAll(autosave), QByteArray("\x01\x00\x00\x00\x00", 5));
    // The settings are written all the same.
    QVERIFY(QFile::exists(dir.path() + QStringLiteral("/Sudoku.ini")));
}

// A "Sudoku.ini" that is there but cannot be read (every read of the memory file of /proc
// fails, for root too): said at start, the defaults for the run, and at exit the file
// kept as "Sudoku.ini.bak" and written anew; where it cannot be moved aside, the box at
// exit says so and the file stays as it was.
void Form1Test::unreadableSettingsAreKeptAside_data() {
    QTest::addColumn<bool>("backupBlocked");
    QTest::newRow("kept aside") << false;
    QTest::newRow("backup blocked") << true;
}

void Form1Test::unreadableSettingsAreKeptAside() {
    QFETCH(bool, backupBlocked);
    test::TestDir dir;
    const QString ini = dir.path() + QStringLiteral("/Sudoku.ini");
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), ini));
    if (backupBlocked) QVERIFY(QDir().mkpath(ini + QStringLiteral(".bak/voll")));
    test::ErrorBoxCatcher boxes;
    auto started = StartIn(dir);
    QCOMPARE(boxes.Texts,
             QStringList{
                 QStringLiteral("Stream-Lesefehler.\n\nBetroffen ist die Datei \"%1\".\n\nDie Einstellungen "
                                "beginnen neu. Beim Beenden wird die Datei als \"%1.bak\" aufbewahrt und "
                                "neu geschrieben.")
                     .arg(ini)});
    QCOMPARE(started->Form.Game().GameSize(), 1);
    started->Finish();
    if (backupBlocked) {
        QCOMPARE(boxes.Texts.size(), 2);
        QCOMPARE(boxes.Texts[1],
                 QStringLiteral("Datei \"%1\" kann nicht in \"%1.bak\" umbenannt werden. Zugriff verweigert.")
                     .arg(ini));
        QCOMPARE(QFileInfo(ini).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    } else {
        QCOMPARE(boxes.Texts.size(), 1);
        QCOMPARE(QFileInfo(ini + QStringLiteral(".bak")).symLinkTarget(), QStringLiteral("/proc/self/mem"));
        QVERIFY(!QFileInfo(ini).isSymLink());
        QVERIFY(ReadAll(ini).startsWith("[Sudoku]\nGameSize=1\n"));
    }
}

void Form1Test::leftoversOfAKilledSaveAreRemovedAtStart() {
    test::TestDir dir;
    const QStringList leftovers{"Default.sav.sudoku-tmp-abc123", "Score.lst.sudoku-tmp-Q1w2e3",
                                "Sudoku.ini.sudoku-tmp-000000"};
    const QStringList others{"Default.sav.iTW40g", "Notizen.sudoku-tmp-1"};
    for (const QString& name : leftovers + others) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    auto started = StartIn(dir);
    for (const QString& name : leftovers)
        QVERIFY2(!QFile::exists(dir.path() + QLatin1Char('/') + name), qPrintable(name));
    for (const QString& name : others)
        QVERIFY2(QFile::exists(dir.path() + QLatin1Char('/') + name), qPrintable(name));
}

void Form1Test::settingsAreRestored() {
    test::TestDir dir;
    QFile ini(dir.path() + QStringLiteral("/Sudoku.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("; eigene Zeile\n[Sudoku]\nGameSize=0x7\nGameMode=2\nShowPossibilities=1\nPanik=1\n"
              "ValueActive=2\nLeft=100\nTop=80\nWidth=600\nHeight=500\n");
    ini.close();
    {
        auto started = StartIn(dir);
        TForm1& form = started->Form;
        TGame& game = test::Parts(form).Game;
        QCOMPARE(game.GameSize(), 7);
        QCOMPARE(int(game.GameMode()), 2);
        QVERIFY(test::Parts(form).M_ShowPossibilities->isChecked());
        QVERIFY(test::Parts(form).TB_Zeigen->isChecked());
        QVERIFY(test::Parts(form).M_Panik->isChecked());
        QVERIFY(game.ValueActive());
        QCOMPARE(form.geometry(), QRect(100, 80, 600, 500));
        started->Finish();
    }
    const QByteArray written = ReadAll(dir.path() + QStringLiteral("/Sudoku.ini"));
    QVERIFY(written.startsWith("; eigene Zeile\n[Sudoku]\nGameSize=7\nGameMode=2\nShowPossibilities=1\n"
                               "Panik=1\nValueActive=1\nLeft=100\nTop=80\nWidth=600\nHeight=500\n"));
}

// Bounds from a larger screen are moved onto this one; the settings keep them until the
// player moves the window.
void Form1Test::startUpPositionOnASmallScreen() {
    test::TestDir dir;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QByteArray settings = "[Sudoku]\nLeft=" + QByteArray::number(available.right() - 100) +
                                "\nTop=" + QByteArray::number(available.bottom() - 50) +
                                "\nWidth=500\nHeight=470\n";
    for (const bool moved : {false, true}) {
        QFile ini(dir.path() + QStringLiteral("/Sudoku.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(settings);
        ini.close();
        auto started = StartIn(dir);
        TForm1& form = started->Form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect placed = form.geometry();
        QCOMPARE(placed.size(), QSize(500, 470));
        QVERIFY2(available.contains(placed.adjusted(-4, -30, 4, 4)), "window reaches off the screen");
        if (moved) {
            // The player's move, once the window system is done with the window.
            QTRY_VERIFY(!form.WindowSystemMoving());
            form.setGeometry(QRect(available.topLeft() + QPoint(40, 60), placed.size()));
        }
        started->Finish();
        TIniFile written(Folder(dir) + "Sudoku.ini");
        if (moved) {
            QCOMPARE(written.ReadInteger("Sudoku", "Left", 0), available.left() + 40);
            QCOMPARE(written.ReadInteger("Sudoku", "Top", 0), available.top() + 60);
        } else {
            QCOMPARE(written.ReadInteger("Sudoku", "Left", 0), available.right() - 100);
            QCOMPARE(written.ReadInteger("Sudoku", "Top", 0), available.bottom() - 50);
        }
    }
}

// "Sudoku.ini" keeps the bounds the player gave the window. Started maximized with bounds
// off the screen, the window is shown on the screen; restoring it, a window manager may put
// it a frame's width off that place. None of this is the player's doing, and the file
// keeps the saved bounds; a move by the player afterwards is kept.
void Form1Test::windowSystemMovesAreNotKept_data() {
    QTest::addColumn<QString>("windowManager"); // what it does as the window is restored
    QTest::addColumn<bool>("playerMoves");
    QTest::newRow("restored where it was shown") << "" << false;
    QTest::newRow("restored a frame's width off") << "frame" << false;
    QTest::newRow("the player moves it afterwards") << "frame" << true;
}

void Form1Test::windowSystemMovesAreNotKept() {
    QFETCH(QString, windowManager);
    QFETCH(bool, playerMoves);
    test::TestDir dir;
    QFile ini(dir.path() + QStringLiteral("/Sudoku.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Sudoku]\nLeft=3000\nTop=2000\nWidth=470\nHeight=460\nWindowState=1\n");
    ini.close();
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.isMaximized());
    // Where the game showed the window before it was maximized: on the screen.
    const QRect shown = form.normalGeometry();
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(shown.topLeft()));
    QCOMPARE(shown.size(), QSize(470, 460));
    form.showNormal();
    QTRY_VERIFY(!form.isMaximized());
    // What the window manager does as it restores the window.
    QList<QRect> restored{shown};
    if (windowManager == QLatin1String("frame")) restored = {shown.translated(-1, -20)};
    for (const QRect& bounds : restored) {
        form.setGeometry(bounds);
        QTRY_COMPARE(form.geometry(), bounds);
    }
    if (playerMoves) {
        QTRY_VERIFY(!form.WindowSystemMoving());
        form.setGeometry(QRect(QPoint(200, 150), form.size()));
    }
    started->Finish();
    TIniFile written(Folder(dir) + "Sudoku.ini");
    QCOMPARE(written.ReadInteger("Sudoku", "Left", 0), playerMoves ? 200 : 3000);
    QCOMPARE(written.ReadInteger("Sudoku", "Top", 0), playerMoves ? 150 : 2000);
    QCOMPARE(written.ReadInteger("Sudoku", "Width", 0), 470);
    QCOMPARE(written.ReadInteger("Sudoku", "Height", 0), 460);
    QCOMPARE(written.ReadInteger("Sudoku", "WindowState", -1), 0);
}

// The settings as the window last reported them, which an end of the run without the
// toolkit writes, follow every change at once and equal what the toolkit says. Restoring a
// maximized window, where the window manager moves it about, must not pass for the
// player's move there either.
void Form1Test::knownSettingsFollowTheWindow() {
    struct TChange {
        const char* Name;
        std::function<void(TForm1&)> Make;
        std::function<bool(const TSettings&)> Shows;
        // Whether the settings differ from those of the start afterwards.
        bool Differs = true;
    };
    const TChange changes[] = {
        {"moved by the player", [](TForm1& form) { form.setGeometry(QRect(QPoint(140, 90), form.size())); },
         [](const TSettings& s) { return s.Left == 140 && s.Top == 90 && s.Width == 500; }},
        {"sized by the player", [](TForm1& form) { form.resize(520, 490); },
         [](const TSettings& s) { return s.Left == 100 && s.Width == 520 && s.Height == 490; }},
        {"maximized",
         [](TForm1& form) {
             form.showMaximized();
             QTRY_VERIFY(form.isMaximized());
         },
         [](const TSettings& s) { return s.Maximized && s.Left == 100 && s.Width == 500; }},
        {"maximized, then restored a frame's width off",
         [](TForm1& form) {
             form.showMaximized();
             QTRY_VERIFY(form.isMaximized());
             form.showNormal();
             QTRY_VERIFY(!form.isMaximized());
             form.setGeometry(form.geometry().translated(-1, -20));
         },
         [](const TSettings& s) { return !s.Maximized && s.Left == 100 && s.Top == 80 && s.Height == 470; },
         false},
        {"floating panel dragged",
         [](TForm1& form) {
             form.Form2().show();
             form.Form2().move(33, 44);
         },
         [](const TSettings& s) { return s.Left_I == 33 && s.Top_I == 44; }},
        {"panic key", [](TForm1& form) { test::Parts(form).M_Panik->trigger(); },
         [](const TSettings& s) { return s.Panik; }},
        {"value mode", [](TForm1& form) { QTest::keyClick(&form, Qt::Key_Tab); },
         [](const TSettings& s) { return s.ValueActive; }},
        {"candidates shown", [](TForm1& form) { test::Parts(form).M_ShowPossibilities->trigger(); },
         [](const TSettings& s) { return s.ShowPossibilities; }},
        {"another level", [](TForm1& form) { test::Parts(form).LevelItems[2]->trigger(); },
         [](const TSettings& s) { return s.GameMode == 2 && s.GameSize == 1; }},
    };
    for (const TChange& change : changes) {
        test::TestDir dir;
        QFile ini(dir.path() + QStringLiteral("/Sudoku.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Sudoku]\nLeft=100\nTop=80\nWidth=500\nHeight=470\n");
        ini.close();
        auto started = StartIn(dir);
        TForm1& form = started->Form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!form.WindowSystemMoving());
        const TSettings before = form.KnownSettings();
        QVERIFY2(change.Shows(before) != change.Differs, change.Name);
        change.Make(form);
        QCoreApplication::processEvents();
        const TSettings known = form.KnownSettings();
        QVERIFY2(change.Shows(known), change.Name);
        QVERIFY2(known == form.CurrentSettings(), change.Name);
    }
}

namespace {
QStringList focusNames;
void RecordFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && event->accessibleInterface() != nullptr)
        focusNames << event->accessibleInterface()->text(QAccessible::Name);
}
} // namespace

// The info button, a bare picture, is named; the board reads the cell the keys select.
void Form1Test::screenReaderFollowsTheWindow() {
    InstallAccessibility();
    SetAccessibleEventSink(RecordFocus);
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget* info = test::Parts(form).TB->widgetForAction(test::Parts(form).TB_Icon);
    QVERIFY(info != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(info)->text(QAccessible::Name), QStringLiteral("Info"));
    QVERIFY(test::Parts(form).TB_Icon->toolTip().isEmpty());

    focusNames.clear();
    test::Parts(form).Game.SelectCell(0, 0);
    QTest::keyClick(&form, Qt::Key_Right);
    QTest::keyClick(&form, Qt::Key_Down);
    SetAccessibleEventSink(nullptr);
    QVERIFY2(!focusNames.isEmpty(), "no cell was read");
    QVERIFY2(focusNames.last().startsWith(QStringLiteral("Zeile 2, Spalte 2: ")),
             qPrintable(focusNames.join('|')));
}

// Everything a screen reader finds in the window has a name, shown or not: menus, toolbar,
// board, number panel, status bar, and the floating panel with its caption bar and its
// buttons. Only the lines between toolbar groups and the plain boxes that hold the parts go
// without one.
void Form1Test::everyControlIsNamed() {
    InstallAccessibility();
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The largest board: its cells are too small for their marks, the floating panel shows.
    test::Parts(form).Game.ApplySavedGame(test::BoardRecord(7, {}));
    test::Parts(form).Game.SelectCell(3, 3);
    QTRY_VERIFY(form.Form2().isVisible());

    QStringList unnamed;
    QSet<QString> kinds;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        // Hidden parts too: a screen reader's tree lists them (the floating panel's title
        // buttons, the toolbar's button for what does not fit).
        if (iface == nullptr) return;
        const QObject* object = iface->object();
        const QString kind = object != nullptr ? QString::fromLatin1(object->metaObject()->className())
                                               : QStringLiteral("part");
        kinds.insert(kind);
        const bool box = kind == QLatin1String("QWidget") && iface->role() == QAccessible::Client;
        if (!box && iface->role() != QAccessible::Separator &&
            iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2 (role %3)")
                           .arg(kind, object != nullptr ? object->objectName() : QString())
                           .arg(int(iface->role()));
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&form));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    for (const char* kind : {"sudoku::TZepCaption", "sudoku::TSymbol", "sudoku::TNumberPanel", "QToolButton",
                             "QMenuBar", "sudoku::TStatusBar", "part"})
        QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
    // The toolbar is German by its name and by its title, which some readers read instead.
    QToolBar* bar = test::Parts(form).TB;
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
             QStringLiteral("Werkzeugleiste"));
    QCOMPARE(bar->windowTitle(), QStringLiteral("Werkzeugleiste"));
    QCOMPARE(bar->toggleViewAction()->text(), QStringLiteral("Werkzeugleiste"));
}

// Tab switches what the number keys do, and a screen reader hears it although the focus
// stays on the board: the focused cell's description changes, an event the desktop's
// bridge delivers (it drops the alert the panel sends as well).
void Form1Test::valueModeSwitchIsReadOut() {
    InstallAccessibility();
    struct TTold {
        QAccessible::Event type;
        QObject* object;
        int child;
        QString description;
    };
    static QList<TTold> told;
    told.clear();
    SetAccessibleEventSink([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Alert || event->type() == QAccessible::DescriptionChanged)
            told.append({event->type(), event->object(), event->child(),
                         event->accessibleInterface()->text(QAccessible::Description)});
    });
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const TPoint selected = test::Parts(form).Game.Selected();
    const int focusedCell = selected.Y * test::Parts(form).Game.GridSize() + selected.X;
    told.clear();
    QTest::keyClick(&form, Qt::Key_Tab);
    QTest::keyClick(&form, Qt::Key_Tab);
    SetAccessibleEventSink(nullptr);
    QList<TTold> cell, alerts;
    for (const TTold& t : told) {
        if (t.type == QAccessible::DescriptionChanged && t.object == test::Parts(form).PB) cell.append(t);
        if (t.type == QAccessible::Alert) alerts.append(t);
    }
    QCOMPARE(cell.size(), 2);
    QCOMPARE(cell[0].child, focusedCell);
    QCOMPARE(cell[0].description, QStringLiteral("Zahlentasten tragen Zahlen ein"));
    QCOMPARE(cell[1].child, focusedCell);
    QCOMPARE(cell[1].description, QStringLiteral("Zahlentasten schalten Notizen um"));
    QCOMPARE(alerts.size(), 2);
    QCOMPARE(alerts[0].description, QStringLiteral("Zahlentasten tragen Zahlen ein"));
}

// F1 help, Ctrl+Q quit and Ctrl+S save, each through its menu item.
void Form1Test::desktopKeys_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("help") << "M_Help" << QKeySequence(Qt::Key_F1);
    QTest::newRow("quit") << "M_Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("save") << "M_Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
}

void Form1Test::desktopKeys() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* action = form.findChild<QAction*>(item);
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut(), keys);
    // The save dialog is the only one these keys open here; it is cancelled as it shows.
    QString dialogTitle;
    QTimer::singleShot(0, &form, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogTitle = dialog->windowTitle();
            dialog->reject();
        }
    });
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keySequence(&form, keys);
    QCOMPARE(triggered.count(), 1);
    if (item == "M_Quit") QTRY_VERIFY(!form.isVisible()); // the normal close path
    if (item == "M_Save") QCOMPARE(dialogTitle, QStringLiteral("Speichern"));
}

// In every menu each access letter belongs to one item, so the letter chooses it at once.
// An item goes without one only where every character of its caption is another item's
// letter already (the sizes share 2, 3, 4, 5 and x).
void Form1Test::everyMenuItemHasAnAccessLetter() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    int withoutLetter = 0;
    std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& items,
                                                                            const QString& menu) {
        QHash<QString, QString> letters; // letter -> caption
        for (QAction* a : items) {
            if (a->isSeparator()) continue;
            const QString letter = AccessLetter(a->text());
            if (!letter.isEmpty()) {
                QVERIFY2(!letters.contains(letter),
                         qPrintable(QStringLiteral("%1: %2 and %3 share %4")
                                        .arg(menu, letters.value(letter), a->text(), letter)));
                letters.insert(letter, a->text());
            }
            if (a->menu() != nullptr) check(a->menu()->actions(), a->iconText());
        }
        for (QAction* a : items) {
            if (a->isSeparator() || !AccessLetter(a->text()).isEmpty()) continue;
            ++withoutLetter;
            for (const QChar c : a->text())
                if (!c.isSpace())
                    QVERIFY2(letters.contains(QString(c).toLower()),
                             qPrintable(QStringLiteral("%1: %2 could take %3").arg(menu, a->text(), c)));
        }
    };
    check(form.menuBar()->actions(), QStringLiteral("Menüleiste"));
    QCOMPARE(form.menuBar()->actions().size(), 3);
    QCOMPARE(withoutLetter, 3);
    // The letters only underline: the captions read as before.
    QCOMPARE(test::Parts(form).M_Restart->iconText(), QStringLiteral("Neustart"));
    QCOMPARE(test::Parts(form).SizeItems[7]->iconText(), QStringLiteral("5 x 5"));
    QCOMPARE(test::Parts(form).SizeItems[3]->iconText(), QStringLiteral("3 x 4"));
    QCOMPARE(test::Parts(form).LevelItems[3]->iconText(), QStringLiteral("leer"));
}

// The letters A to P are numbers on the larger boards, with or without Ctrl: no new
// shortcut takes them (Ctrl+C for copying is the old exception, and only while enabled).
void Form1Test::glyphKeysAreNoShortcuts() {
    test::TestDir dir;
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    for (QAction* a : form.findChildren<QAction*>()) {
        for (const QKeySequence& keys : a->shortcuts()) {
            for (char glyph = 'A'; glyph <= 'P'; ++glyph) {
                const int key = Qt::Key_A + (glyph - 'A');
                if (a == test::Parts(form).A_Copy && glyph == 'C') continue;
                QVERIFY2(keys != QKeySequence(key) && keys != QKeySequence(Qt::CTRL | key),
                         qPrintable(a->objectName() + QLatin1Char(' ') + keys.toString()));
            }
        }
    }
}

// An installed game: the settings in the configuration folder, the automatic save in the
// data folder, where the file dialogs start too; nothing beside the program.
void Form1Test::installedGameKeepsItsFilesInThePlayersFolders() {
    test::TestDir dir;
    const std::string root = Folder(dir);
    QVERIFY(QDir().mkpath(dir.path() + "/conf") && QDir().mkpath(dir.path() + "/data"));
    const TFileLocations files = ChooseFileLocations(root + "app/", false, root + "conf/", root + "data/");
    {
        test::StartedGame started(root + "app/", files);
        QCOMPARE(started.Form.SaveFiles().SaveFolder, root + "data/");
        started.Finish();
    }
    QCOMPARE(ReadAll(dir.path() + "/data/Default.sav").size(), 1312);
    QVERIFY(ReadAll(dir.path() + "/conf/Sudoku.ini").startsWith("[Sudoku]"));
    QVERIFY(!QFile::exists(dir.path() + "/app/Sudoku.ini"));
    QVERIFY(!QFile::exists(dir.path() + "/data/Sudoku.ini"));
    QVERIFY(!QFile::exists(dir.path() + "/conf/Default.sav"));

    // The automatic save of the data folder is the one name a save must not take.
    test::StartedGame again(root + "app/", files);
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    again.Form.SaveUnder(dir.path() + "/data/DEFAULT.SAV");
    QCOMPARE(ReadAll(dir.path() + "/data/Default.sav").size(), 1312);
    QVERIFY(!QFile::exists(dir.path() + "/data/DEFAULT.SAV"));
}

// A file where the player's data folder belongs: one box at the start names the folder,
// the game is played, and the end of the run neither writes there nor says it again.
// The settings, whose folder is fine, are kept.
void Form1Test::unusableFolderIsNamedOnceAtStart() {
    test::TestDir dir;
    const std::string root = Folder(dir);
    QFile blocker(dir.path() + "/data");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TFileLocations files = ChooseFileLocations(root + "app/", false, root + "conf/", root + "data/");
    PrepareFolders(files);
    QVERIFY(!files.DataUsable);
    test::ErrorBoxCatcher boxes;
    {
        test::StartedGame started(root + "app/", files);
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts[0].contains(QStringLiteral("\"") + dir.path() + QStringLiteral("/data\"")),
                 qPrintable(boxes.Texts[0]));
        QVERIFY(started.Form.Game().GridSize() > 0);
        started.Finish();
    }
    QCOMPARE(boxes.Texts.size(), 1);
    QVERIFY(QFileInfo(dir.path() + "/data").isFile());
    QVERIFY(ReadAll(dir.path() + "/conf/Sudoku.ini").startsWith("[Sudoku]"));
}

// The panel's "Left_I" and "Top_I" count from the top-left of the client area, which
// begins right below the menu bar and holds the toolbar.
void Form1Test::floatingPanelCountsFromBelowTheMenuBar() {
    test::TestDir dir;
    // A "5 x 5" board, whose cells are too small for their marks: the panel shows.
    QFile ini(dir.path() + QStringLiteral("/Sudoku.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Sudoku]\nGameSize=7\n");
    ini.close();
    auto started = StartIn(dir);
    TForm1& form = started->Form;
    // The window's own floating panel, where the settings of the start put it.
    const TSettings& settings = started->Session.Settings();
    TForm2& panel = form.Form2();
    QCOMPARE(panel.parentWidget(), form.centralWidget());
    QCOMPARE(panel.pos(), QPoint(settings.Left_I, settings.Top_I));
    panel.show();
    panel.raise();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(panel.isVisible());
    const int menuBottom = form.menuBar()->geometry().bottom() + 1;
    QCOMPARE(test::Parts(form).TB->mapTo(&form, QPoint(0, 0)), QPoint(0, menuBottom));
    QCOMPARE(panel.mapTo(&form, QPoint(0, 0)), QPoint(20, menuBottom + 20));
    // Its outline, blended over the toolbar, is the darkest pixel there.
    const QImage shot = form.grab().toImage();
    const int dpr = qRound(shot.devicePixelRatio());
    const auto grey = [&](int x, int y) { return qGray(shot.pixel(x * dpr, y * dpr)); };
    QVERIFY(grey(20, menuBottom + 20) < grey(19, menuBottom + 20));
    QVERIFY(grey(20, menuBottom + 20) < grey(20, menuBottom + 19));
    // At exit the same numbers go back into the settings.
    started->Finish();
    TIniFile written(Folder(dir) + "Sudoku.ini");
    QCOMPARE(written.ReadInteger("Sudoku", "Left_I", 0), 20);
    QCOMPARE(written.ReadInteger("Sudoku", "Top_I", 0), 20);
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
