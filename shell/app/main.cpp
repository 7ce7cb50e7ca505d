// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the main window with its windows, the start of the run, the event loop,
// and the end of the run, which writes the highscores, the automatic save and the settings,
// also when the display goes away.
#include "InstallNames.h"
#include "shell/app/CommandLine.h"
#include "shell/app/DisplayLoss.h"
#include "shell/app/OrderlyClose.h"
#include "shell/app/Session.h"
#include "shell/app/SignalWatcher.h"
#include "shell/app/SingleInstance.h"
#include "shell/common/EventWatch.h"
#include "shell/common/ToolkitTexts.h"
#include "shell/window/ErrorSound.h"
#include "shell/window/Form1.h"
#include "shell/window/ShellAccessible.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSessionManager>

int main(int argc, char* argv[]) {
    using namespace sudoku;
    // "--help" and "--version" answer without a window, and need no display.
    if (const int status = AnswerCommandLine(argc, argv, stdout, stderr); status >= 0) return status;
    // First of all, so that even a signal during start-up ends in an orderly close.
    TSignalWatcher::InstallHandlers();
    QApplication app(argc, argv);
    // Signals and the end of the desktop session close the game as "Beenden" does, from
    // here on: a box of the start-up closes, and the game ends without being shown.
    TSignalWatcher signalWatcher;
    TOrderlyClose closer(nullptr);
    QObject::connect(&signalWatcher, &TSignalWatcher::Received, &closer, &TOrderlyClose::Request);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &closer,
                     [&closer](QSessionManager&) { closer.Request(); });
    InstallAccessibility();
    // No display name: the window system would append it to every caption ("Info — Sudoku").
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    // The desktop entry names the game's icon and its name in the task bar.
    QApplication::setDesktopFileName(QString::fromUtf8(DesktopId));
    InstallGermanToolkitTexts();

    const std::string appDir = QFile::encodeName(QApplication::applicationDirPath()).toStdString() + "/";
    // One game per folder of files, settled before anything is written: a second game would
    // write back at its end what it read at its start, over the first one's game.
    TSessionFiles files = ChooseSessionFiles(appDir);
    QPointer<QWidget> mainWindow;
    TSingleInstance instance(files.DataFolder);
    QObject::connect(&instance, &TSingleInstance::ShowRequested, &app,
                     [&mainWindow] { TSingleInstance::ShowWindow(mainWindow); });
    switch (instance.Start()) {
    case TSingleInstance::TStart::First:
        break;
    case TSingleInstance::TStart::ShownOther:
        return 0;
    case TSingleInstance::TStart::OtherSilent:
        TSingleInstance::ShowAlreadyRunning(files.DataFolder);
        return 0;
    }
    PrepareSessionFiles(appDir, files);

    // The main window with all its windows, then the run of the game in it.
    TForm1 form1(appDir, SaveFilesOf(files));
    mainWindow = &form1;
    closer.SetMainWindow(&form1);
    TSession session(files, form1);
    session.Start();
    // From here on the display going away ends the run with the game and the settings as
    // they stand; the toolkit ends the process right afterwards.
    TDisplayLoss displayLoss([&session] { session.FinishWithoutDisplay(); });
    // The sound server is asked, on a thread of its own, once the window is on the screen:
    // before, that thread took a processor from the first paint, and no error can come
    // earlier (an error that does starts it itself).
    TEventWatch startSound(
        &form1, QEvent::Paint, [] { StartErrorSound(); }, nullptr, TEventWatch::TTimes::FirstOnly);
    int result = 0;
    // A close asked for while the start-up was still going on ends the run before it shows.
    if (!closer.Active()) {
        form1.ShowOnScreen();
        result = QApplication::exec();
    }
    session.Finish();
    return result;
}
