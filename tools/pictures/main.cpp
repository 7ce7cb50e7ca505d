// SPDX-License-Identifier: GPL-3.0-or-later
// sudoku-pictures: the pictures of the help pages and the screenshot, made by the game's
// own windows at build time, off-screen, from fixed saved games, so the pictures always
// show the program as it is.
//   sudoku-pictures GAMES OUT [2]
// GAMES holds the saved games "spiel-3x3.sav" and "spiel-5x5.sav"; OUT receives the PNG files.
// With 2 the pictures go to files named "name@2x.png", for screens with a scale factor of 2:
// the caller starts the tool on such a screen (screen-2x.json), where the windows draw
// every logical pixel as two by two, so they are the same pictures twice as wide and high.
#include "core/Highscore.h"
#include "shell/app/Session.h"
#include "shell/common/ToolkitTexts.h"
#include "shell/dialogs/Eingabe.h"
#include "shell/dialogs/Info.h"
#include "shell/dialogs/Score.h"
#include "shell/window/Form1.h"
#include "view/BoardView.h"
#include "view/Form2.h"
#include "view/NumberPanel.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace sudoku;

namespace {

bool failed = false;
// The pixel density the pictures are drawn at: 1, or 2 for the "@2x" files.
int density = 1;

void Save(const QPixmap& picture, const QString& out, const char* name) {
    QString fileName = QLatin1String(name);
    if (density != 1)
        fileName.insert(fileName.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
    const QString file = QDir(out).filePath(fileName);
    // A window drawn at another density than the name says would be blurred or of the
    // wrong size on the page.
    if (picture.devicePixelRatio() != density) {
        std::fprintf(stderr, "%s: mit Pixeldichte %g statt %d gezeichnet\n", qPrintable(file),
                     picture.devicePixelRatio(), density);
        failed = true;
        return;
    }
    if (picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", qPrintable(file));
        failed = true;
    }
}

// The game as the player starts it, in a folder of its own with the saved game as its
// automatic save and the window at the given size.
struct Game {
    Game(const QString& save, const QSize& size) {
        folder = dir.path().toStdString() + "/";
        QFile::copy(save, dir.filePath(QStringLiteral("Default.sav")));
        QFile ini(dir.filePath(QStringLiteral("Sudoku.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Sudoku]\nLeft=40\nTop=40\nWidth=%1\nHeight=%2\nLeft_I=24\nTop_I=24\n")
                          .arg(size.width())
                          .arg(size.height())
                          .toLatin1());
        ini.close();
        const TSessionFiles files = PrepareFileLocations(folder);
        form1 = std::make_unique<TForm1>(folder, SaveFilesOf(files));
        form1->SetErrorSound([] {});
        session = std::make_unique<TSession>(files, *form1);
        session->Start();
        form1->ShowOnScreen();
        Settle();
    }
    // Lets the layout, the board's size and the first paints happen.
    static void Settle() {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QTemporaryDir dir;
    std::string folder;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TSession> session;
    TForm2& form2() { return form1->Form2(); }
};

QPixmap MenuPicture(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions())
        if (action->menu() != nullptr && action->text().remove(QLatin1Char('&')) == title) {
            QMenu* menu = action->menu();
            menu->popup(QPoint(0, 0));
            Game::Settle();
            QPixmap picture = menu->grab();
            menu->hide();
            return picture;
        }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && QByteArray(argv[3]) == "2") density = 2;
    // The screen alone decides the density, not a scale factor the caller's desktop sets.
    for (const char* factor : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(factor);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    // The menus' keys read "Strg+S" as in the game, not the toolkit's English "Ctrl+S".
    if (!InstallGermanToolkitTexts()) {
        std::fputs("Die deutschen Texte von Qt fehlen (Paket qt6-translations-l10n).\n", stderr);
        return 1;
    }
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 && !(args.size() == 4 && density == 2)) {
        std::fputs("Aufruf: sudoku-pictures SPIELSTÄNDE AUSGABE [2]\n", stderr);
        return 2;
    }
    const QDir games(args[1]);
    const QString out = args[2];
    QDir().mkpath(out);

    {
        // A classic board with the player's values and marks: the screenshot, the window,
        // the number panel, the menus.
        Game game(games.filePath(QStringLiteral("spiel-3x3.sav")), QSize(520, 560));
        Save(game.form1->grab(), out, "spielfeld.png");
        Save(game.form1->findChild<QWidget*>(QStringLiteral("P_Zahlen"))->grab(), out, "zahlenleiste.png");
        Save(MenuPicture(game.form1->menuBar(), QStringLiteral("Spiel")), out, "menue-spiel.png");
        Save(MenuPicture(game.form1->menuBar(), QStringLiteral("Bearbeiten")), out, "menue-bearbeiten.png");
        Save(MenuPicture(game.form1->menuBar(), QStringLiteral("Hilfe")), out, "menue-hilfe.png");
        // The candidates the game computes, in place of the marks.
        game.form1->TB_ZeigenClick();
        Game::Settle();
        Save(game.form1->grab(), out, "moeglichkeiten.png");
        game.form1->TB_ZeigenClick();

        Save(game.form1->Info().grab(), out, "info.png");

        TScore& score = game.form1->Score();
        const std::pair<const char*, int> entries[] = {{"Jürgen", 2140}, {"Anna", 1980}, {"Mia", 1215}};
        for (const auto& [name, points] : entries)
            score.AddEntry(THighscore{1, points, 45640.8125 + points / 1000.0, name});
        score.SelectTab(1);
        score.FillList();
        Save(score.grab(), out, "highscore.png");

        TEingabe& eingabe = game.form1->Eingabe();
        eingabe.E_Name->setText(QStringLiteral("Jürgen"));
        Save(eingabe.grab(), out, "eingabe.png");
    }
    {
        // The largest board, where the cells are too small for their marks: the floating
        // panel shows the marks of the selected cell.
        Game game(games.filePath(QStringLiteral("spiel-5x5.sav")), QSize(640, 680));
        // Unless the selected cell has marks, the player clicks the first cell with more than one.
        const TGame& state = game.form1->Game();
        auto* board = game.form1->findChild<TBoardView*>(QStringLiteral("PB"));
        const TPoint selected = state.Selected();
        const auto marks = [&state](int row, int column) { return state.Cells()[row][column].Marks.Count(); };
        const int g = state.GridSize();
        for (int i = 0; marks(selected.Y, selected.X) == 0 && i < g * g; ++i)
            if (marks(i / g, i % g) > 1) {
                // The middle of the cell, as the player clicks it.
                board->PBMouseDown(Qt::LeftButton, Qt::NoModifier,
                                   5 + (i % g) * board->CellWidth() + board->CellWidth() / 2,
                                   5 + (i / g) * board->CellHeight() + board->CellHeight() / 2);
                board->PBMouseUp();
                break;
            }
        Game::Settle();
        Save(game.form1->grab(), out, "schwebefeld.png");
        if (game.form2().isVisible())
            Save(game.form2().grab(), out, "schwebefeld-nah.png");
        else {
            std::fputs("Das Schwebefeld ist nicht zu sehen.\n", stderr);
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
