// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the main window with its windows, the start of the run, the event loop,
// and the end of the run, which writes the highscores, the automatic save and the settings.
#include "CommandLine.h"
#include "ErrorSound.h"
#include "Form1.h"
#include "Form2.h"
#include "Help.h"
#include "InstallNames.h"
#include "OrderlyClose.h"
#include "Session.h"
#include "ShellAccessible.h"
#include "SignalWatcher.h"
#include "ToolkitTexts.h"

#include <QApplication>
#include <QFile>
#include <QSessionManager>

int main(int argc, char* argv[]) {
    using namespace sudoku;
    // "--help" and "--version" answer without a window, and need no display.
    if (const int status = AnswerCommandLine(argc, argv, stdout, stderr); status >= 0) return status;
    // First of all, so that even a signal during start-up ends in an orderly close.
    TSignalWatcher::InstallHandlers();
    QApplication app(argc, argv);
    // The sound server gets the whole start-up to answer, on a thread of its own.
    StartErrorSound();
    InstallAccessibility();
    // No display name: the window system would append it to every caption ("Info — Sudoku").
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    // The desktop entry names the game's icon and its name in the task bar.
    QApplication::setDesktopFileName(QString::fromUtf8(DesktopId));
    InstallGermanToolkitTexts();

    const std::string appDir = QFile::encodeName(QApplication::applicationDirPath()).toStdString() + "/";
    // The main window with all its windows, then the run of the game in it.
    TForm1 form1(appDir, SessionFiles(appDir));
    TSession session(form1.Files(), form1);
    session.Start();
    // Signals and the end of the desktop session close the game as "Beenden" does.
    TOrderlyClose closer(&form1);
    TSignalWatcher signalWatcher;
    // An open help viewer ends first: while it runs, the game refuses to close.
    QObject::connect(&signalWatcher, &TSignalWatcher::Received, &form1.Help(), &THelp::EndViewer);
    QObject::connect(&signalWatcher, &TSignalWatcher::Received, &closer, &TOrderlyClose::Request);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &closer, [&closer, &form1](QSessionManager&) {
        form1.Help().EndViewer();
        closer.Request();
    });
    form1.Form2().show();
    form1.Form2().raise();
    form1.show();

    const int result = QApplication::exec();
    session.Finish();
    return result;
}
