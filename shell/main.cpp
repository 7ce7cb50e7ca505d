// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the six windows in their order, the event loop, and the teardown in
// reverse order, which writes the highscores, the automatic save and the settings.
#include "Eingabe.h"
#include "ErrorSound.h"
#include "Form1.h"
#include "Form2.h"
#include "Help.h"
#include "Info.h"
#include "OrderlyClose.h"
#include "Score.h"
#include "SignalWatcher.h"
#include "ShellAccessible.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

#include <memory>

int main(int argc, char* argv[]) {
    using namespace sudoku;
    // First of all, so that even a signal during start-up ends in an orderly close.
    TSignalWatcher::InstallHandlers();
    QApplication app(argc, argv);
    // The sound server gets the whole start-up to answer, on a thread of its own.
    StartErrorSound();
    InstallAccessibility();
    // No display name: the window system would append it to every caption ("Info — Sudoku").
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    // The desktop entry "sudoku.desktop" names the game's icon and its name in the task bar.
    QApplication::setDesktopFileName(QStringLiteral("sudoku"));
    // The toolkit's own texts (file dialogs, buttons) in German, like the game.
    QTranslator translator;
    if (translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    const std::string appDir = QFile::encodeName(QApplication::applicationDirPath()).toStdString() + "/";
    auto form1 = std::make_unique<TForm1>(appDir);
    auto info = std::make_unique<TInfo>(form1.get());
    const TSettings& settings = form1->Session().Settings();
    auto form2 = std::make_unique<TForm2>(form1->Game(), QPoint(settings.Left_I, settings.Top_I),
                                          form1->centralWidget());
    auto score = std::make_unique<TScore>(form1->Session().Files().Scores, form1.get());
    auto eingabe = std::make_unique<TEingabe>(form1.get());
    auto help = std::make_unique<THelp>(appDir, form1.get());
    form1->AttachWindows(info.get(), form2.get(), score.get(), eingabe.get(), help.get());
    // Signals and the end of the desktop session close the game as "Beenden" does.
    TOrderlyClose closer(form1.get());
    TSignalWatcher signalWatcher;
    // An open help viewer ends first: while it runs, the game refuses to close.
    QObject::connect(&signalWatcher, &TSignalWatcher::Received, help.get(), &THelp::EndViewer);
    QObject::connect(&signalWatcher, &TSignalWatcher::Received, &closer, &TOrderlyClose::Request);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &closer, [&closer, &help](QSessionManager&) {
        help->EndViewer();
        closer.Request();
    });
    form2->show();
    form2->raise();
    form1->show();

    const int result = QApplication::exec();

    help.reset();
    eingabe.reset();
    score.reset();
    form2.reset();
    info.reset();
    form1->FormDestroy();
    form1.reset();
    return result;
}
