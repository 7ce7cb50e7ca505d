// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of the help: the command line the viewer gets, the game standing still
// while a viewer runs (no keys, no shortcuts, no clicks, no close, no clock), going on
// when it ends, and a viewer that cannot start. A small script stands in for the viewer.
#include "Form1Probe.h"
#include "helpviewer/HelpCommand.h"
#include "shell/window/Form1.h"

#include "ModalTools.h"
#include "StartedGame.h"
#include "TestDir.h"
#include "TestProcesses.h"
#include "shell/app/FileLocations.h"
#include "shell/dialogs/Help.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include <csignal>

using namespace sudoku;

namespace {

// A viewer that writes its arguments to "args", then runs until the file "close" appears
// (or ten seconds pass, so a failing test cannot hang) and ends with the code in "code".
bool WriteFakeViewer(const QString& folder) {
    const QString path = folder + QStringLiteral("/sudoku-help");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly)) return false;
    script.write("#!/bin/sh\n"
                 "cd \"$(dirname \"$0\")\"\n"
                 "printf '%s\\n' \"$@\" > args\n"
                 "i=0\n"
                 "while [ ! -e close ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                 "exit $(cat code 2>/dev/null || echo 0)\n");
    script.close();
    return script.setPermissions(script.permissions() | QFile::ExeOwner);
}

void Touch(const QString& path, const QByteArray& text = {}) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
}

// The game started in the folder, with the help the main window builds for itself.
struct Game {
    explicit Game(const test::TestDir& dir)
        : folder(dir.path().toStdString() + "/"), started(std::make_unique<test::StartedGame>(folder)),
          form(&started->Form), help(&form->Help()) {}
    std::string folder;
    std::unique_ptr<test::StartedGame> started;
    TForm1* form;
    THelp* help;
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stand-ins for the viewer end with this test, also should it be aborted.
    void initTestCase() { QVERIFY(test::EndWithTest()); }

    void theViewerBesideTheGame() {
        test::TestDir dir;
        Game game(dir);
        QCOMPARE(game.help->Program(), dir.path() + QStringLiteral("/sudoku-help"));
    }

    // The start page, the game window's id, the design bounds, and the end with the game.
    void argumentsForTheViewer() {
        test::TestDir dir;
        Game game(dir);
        const std::optional<THelpCommand> command = ParseHelpCommand(game.help->Arguments());
        QVERIFY(command.has_value());
        QCOMPARE(command->Page, HelpStartPage(game.folder));
        QCOMPARE(command->TransientFor, quint64(game.form->winId()));
        QCOMPARE(command->Geometry, QRect(293, 116, 862, 613));
        QVERIFY(command->EndWithStdin);
    }

    void theGameStandsStillWhileTheViewerRuns() {
        test::TestDir dir;
        QVERIFY(WriteFakeViewer(dir.path()));
        Game game(dir);
        TForm1& form = *game.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TGame& state = test::Parts(form).Game;
        state.SelectCell(0, 0);
        QVERIFY(test::Parts(form).Timer1->isActive());

        bool checked = false;
        connect(game.help, &THelp::Started, this, [&] {
            QVERIFY(game.help->IsRunning());
            QVERIFY(!test::Parts(form).Timer1->isActive());
            const int time = state.PlayTime();
            // Keys, shortcuts and clicks do nothing.
            QTest::keyClick(&form, Qt::Key_Right);
            QTest::keyClick(&form, Qt::Key_Tab);
            QTest::keyClick(&form, Qt::Key_F2);
            QCOMPARE(state.Selected(), (TPoint{0, 0}));
            QVERIFY(!state.ValueActive());
            QVERIFY(!state.Generating());
            // The window manager's close button is refused.
            QVERIFY(!form.close());
            QVERIFY(form.isVisible());
            // The clock stands still, however long the help is read.
            QTest::qWait(1300);
            QCOMPARE(state.PlayTime(), time);
            checked = true;
            Touch(dir.path() + QStringLiteral("/close"));
        });
        form.M_HelpClick();
        QVERIFY(checked);
        QVERIFY(!game.help->IsRunning());

        QFile args(dir.path() + QStringLiteral("/args"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 game.help->Arguments());

        // The game goes on as after a modal window.
        QVERIFY(test::Parts(form).Timer1->isActive());
        QTest::keyClick(&form, Qt::Key_Right);
        QCOMPARE(state.Selected(), (TPoint{1, 0}));
    }

    // A signal or the end of the session ends the viewer as the game's end would, without
    // an error box, so the game can close.
    void endingTheViewerLetsTheGameClose() {
        test::TestDir dir;
        QVERIFY(WriteFakeViewer(dir.path()));
        // This stand-in ends when its input closes, like the real viewer, and notes that it
        // got to its end by itself rather than by a signal of the game's grace times.
        QFile script(dir.path() + QStringLiteral("/sudoku-help"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nd=$(dirname \"$0\")\ncat > /dev/null\n: > \"$d/ended\"\n");
        script.close();
        Game game(dir);
        test::ErrorBoxCatcher boxes;
        connect(game.help, &THelp::Started, this, [&] { game.help->EndViewer(); });
        game.form->M_HelpClick();
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/ended")));
        QVERIFY(!game.help->IsRunning());
        QVERIFY(boxes.Texts.isEmpty());
        QVERIFY(game.form->close());
    }

    // Without a viewer the start page goes to the desktop's browser, the player is told so
    // in the status line and the clock goes on; only where that fails too, an error box
    // names what is missing.
    void withoutTheViewer_data() {
        QTest::addColumn<QString>("viewer"); // "": none; "plain": a file that is no program
        QTest::addColumn<bool>("pages");     // the start page exists
        QTest::addColumn<bool>("browserOpens");
        QTest::addColumn<QString>("box"); // the start of the error box, "" for none
        QTest::newRow("browser") << "" << true << true << "";
        QTest::newRow("viewer not executable") << "plain" << true << true << "";
        QTest::newRow("no browser either")
            << "" << true << false << "Die Hilfe kann nicht angezeigt werden: Das Programm \u201E";
        QTest::newRow("no pages") << "" << false << true
                                  << "Die Hilfe kann nicht angezeigt werden: Das Programm \u201E";
    }
    void withoutTheViewer() {
        QFETCH(QString, viewer);
        QFETCH(bool, pages);
        QFETCH(bool, browserOpens);
        QFETCH(QString, box);
        test::TestDir dir;
        if (viewer == QStringLiteral("plain"))
            Touch(dir.path() + QStringLiteral("/sudoku-help"), "not a program");
        if (pages) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("help")));
            Touch(dir.path() + QStringLiteral("/help/home.htm"), "<html></html>");
        }
        Game game(dir);
        QList<QUrl> opened;
        game.help->OpenInBrowser = [&](const QUrl& url) {
            opened << url;
            return browserOpens;
        };
        QStringList messages;
        connect(game.help, &THelp::Message, this, [&](const QString& text) { messages << text; });
        test::ErrorBoxCatcher boxes;
        game.form->M_HelpClick();

        const QString page = dir.path() + QStringLiteral("/help/home.htm");
        QCOMPARE(opened, pages ? QList<QUrl>{QUrl::fromLocalFile(page)} : QList<QUrl>{});
        if (box.isEmpty()) {
            QVERIFY2(boxes.Texts.isEmpty(), qPrintable(boxes.Texts.join(QLatin1Char('\n'))));
            QCOMPARE(messages, QStringList{QStringLiteral("Hilfe im Webbrowser geöffnet")});
        } else {
            QCOMPARE(boxes.Texts.size(), 1);
            QVERIFY2(boxes.Texts[0].startsWith(box), qPrintable(boxes.Texts[0]));
            // The box names the viewer it looked for and the page it could not show.
            QVERIFY(boxes.Texts[0].contains(game.help->Program()));
            QVERIFY(boxes.Texts[0].contains(page));
            QCOMPARE(boxes.Icons[0], QMessageBox::Critical);
            QVERIFY(messages.isEmpty());
        }
        // The game cannot know when the browser closes: its clock goes on at once.
        QVERIFY(test::Parts(*game.form).Timer1->isActive());
        QVERIFY(!game.help->IsRunning());
    }

    // A viewer that hangs, whether it ignores the end of its input and SIGTERM or is
    // stopped, is ended within its grace times and is no error of the help.
    void aStuckViewerIsEnded_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("ignores its input and SIGTERM")
            << QByteArray("trap '' TERM\nwhile :; do sleep 0.05; done\n");
        QTest::newRow("stopped") << QByteArray("kill -STOP $$\nsleep 30\n");
    }
    void aStuckViewerIsEnded() {
        QFETCH(QByteArray, script);
        test::TestDir dir;
        QFile file(dir.path() + QStringLiteral("/sudoku-help"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\n" + script);
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        Game game(dir);
        test::ErrorBoxCatcher boxes;
        qint64 pid = 0;
        connect(game.help, &THelp::Started, this, [&] {
            // The script writes its id first thing.
            const auto readPid = [&dir] {
                QFile pidFile(dir.path() + QStringLiteral("/pid"));
                return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
            };
            QTRY_VERIFY_WITH_TIMEOUT((pid = readPid()) > 0, 10000);
            game.help->EndViewer();
        });
        game.form->M_HelpClick();
        QVERIFY(pid > 0);
        QVERIFY(!game.help->IsRunning());
        // Gone, not a zombie: the game has collected it.
        QCOMPARE(::kill(static_cast<pid_t>(pid), 0), -1);
        QVERIFY2(boxes.Texts.isEmpty(), qPrintable(boxes.Texts.join(QLatin1Char('\n'))));
        QVERIFY(test::Parts(*game.form).Timer1->isActive());
    }

    // The main window's close button while the help is open ends the viewer, then closes
    // the window, without a second request.
    void aCloseRequestClosesBoth() {
        test::TestDir dir;
        QFile file(dir.path() + QStringLiteral("/sudoku-help"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Like the real viewer: it ends when its input closes.
        file.write("#!/bin/sh\ncat > /dev/null\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        Game game(dir);
        TForm1& form = *game.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        test::ErrorBoxCatcher boxes;
        bool refused = false;
        connect(game.help, &THelp::Started, this, [&] {
            refused = !form.close();
            QVERIFY(form.isVisible());
        });
        form.M_HelpClick();
        QVERIFY(refused);
        QVERIFY(!game.help->IsRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 10000);
        QVERIFY(boxes.Texts.isEmpty());
    }

    void aViewerThatFailsIsReported() {
        test::TestDir dir;
        QVERIFY(WriteFakeViewer(dir.path()));
        Touch(dir.path() + QStringLiteral("/code"), "3");
        Touch(dir.path() + QStringLiteral("/close"));
        Game game(dir);
        test::ErrorBoxCatcher boxes;
        game.form->M_HelpClick();
        QCOMPARE(boxes.Texts, QStringList{QStringLiteral("Die Hilfe wurde unerwartet beendet (Code 3).")});
        QVERIFY(test::Parts(*game.form).Timer1->isActive());
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
