// SPDX-License-Identifier: GPL-3.0-or-later
// sudoku-help: the help viewer the game starts for "Hilfe". It shows one page in the help
// window, stays above the game window it was given, and ends when the window is closed
// in any way, or when the game ends (its standard input, a pipe from the game, closes).
#include "helpviewer/HelpCommand.h"
#include "helpviewer/HelpWindow.h"
#include "resources/ProgramIcon.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWebEngineView>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    using namespace sudoku;
    // Read before the application object exists, which takes its own options out of argv.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const std::optional<THelpCommand> command = ParseHelpCommand(args);
    PrepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    QApplication::setDesktopFileName(QStringLiteral("sudoku"));
    QApplication::setWindowIcon(ProgramIcon());

    if (!command) {
        std::fputs("Aufruf: sudoku-help [--transient-for FENSTER] [--bounds X,Y,BREITE,HÖHE] "
                   "[--end-with-stdin] SEITE\n",
                   stderr);
        return 2;
    }

    THelpWindow window;
    window.SetBounds(command->Geometry);
    if (command->TransientFor != 0) {
        // The game's window, known only by its id: the viewer's window stays above it and
        // the window manager treats the pair like a program and its modal window.
        window.SetTransientFor(QWindow::fromWinId(static_cast<WId>(command->TransientFor)));
    }

    if (command->EndWithStdin) {
        auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
        QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
            char buffer[256];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got > 0) return; // the game has nothing to say; only the end of the pipe counts
            notifier->setEnabled(false);
            window.done(QDialog::Rejected);
        });
    }

    window.OpenPage(command->Page);
    // For the benchmark: one line on standard output once the first page has loaded.
    if (qEnvironmentVariableIsSet("SUDOKU_HELP_REPORT_LOADED") && window.WB() != nullptr) {
        QObject::connect(
            window.WB(), &QWebEngineView::loadFinished, &window,
            [](bool ok) {
                std::fputs(ok ? "geladen\n" : "nicht geladen\n", stdout);
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);
    }
    window.exec();
    return 0;
}
