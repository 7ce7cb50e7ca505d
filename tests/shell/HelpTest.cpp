// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of the help: the command line the viewer gets, the game standing still
// while a viewer runs (no keys, no shortcuts, no clicks, no close, no clock), going on
// when it ends, and a viewer that cannot start. A small script stands in for the viewer.
#include "Form1.h"
#include "HelpCommand.h"

#include "FileLocations.h"
#include "Help.h"
#include "ModalTools.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

struct Game {
    explicit Game(const QTemporaryDir& dir)
        : folder(dir.path().toStdString() + "/"), form(std::make_unique<TForm1>(folder)),
          help(std::make_unique<THelp>(folder, form.get())) {
        form->ErrorSound = [] {};
        form->AttachWindows(nullptr, nullptr, nullptr, nullptr, help.get());
    }
    std::string folder;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<THelp> help;
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theViewerBesideTheGame() {
        QTemporaryDir dir;
        Game game(dir);
        QCOMPARE(game.help->Program(), dir.path() + QStringLiteral("/sudoku-help"));
    }

    // The start page, the game window's id, the design bounds, and the end with the game.
    void argumentsForTheViewer() {
        QTemporaryDir dir;
        Game game(dir);
        const std::optional<THelpCommand> command = ParseHelpCommand(game.help->Arguments());
        QVERIFY(command.has_value());
        QCOMPARE(command->Page, HelpStartPage(game.folder));
        QCOMPARE(command->TransientFor, quint64(game.form->winId()));
        QCOMPARE(command->Geometry, QRect(293, 116, 862, 613));
        QVERIFY(command->EndWithStdin);
    }

    void theGameStandsStillWhileTheViewerRuns() {
        QTemporaryDir dir;
        QVERIFY(WriteFakeViewer(dir.path()));
        Game game(dir);
        TForm1& form = *game.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TGame& state = form.Game();
        state.SelectCell(0, 0);
        QVERIFY(form.Timer1.isActive());

        bool checked = false;
        connect(game.help.get(), &THelp::Started, this, [&] {
            QVERIFY(game.help->IsRunning());
            QVERIFY(!form.Timer1.isActive());
            const int time = state.PlayTime;
            // Keys, shortcuts and clicks do nothing.
            QTest::keyClick(&form, Qt::Key_Right);
            QTest::keyClick(&form, Qt::Key_Tab);
            QTest::keyClick(&form, Qt::Key_F2);
            QCOMPARE(state.Selected, (TPoint{0, 0}));
            QVERIFY(!state.ValueActive);
            QVERIFY(!state.Generating);
            // The window manager's close button is refused.
            QVERIFY(!form.close());
            QVERIFY(form.isVisible());
            // The clock stands still, however long the help is read.
            QTest::qWait(1300);
            QCOMPARE(state.PlayTime, time);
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
        QVERIFY(form.Timer1.isActive());
        QTest::keyClick(&form, Qt::Key_Right);
        QCOMPARE(state.Selected, (TPoint{1, 0}));
    }

    // A signal or the end of the session ends the viewer as the game's end would, without
    // an error box, so the game can close.
    void endingTheViewerLetsTheGameClose() {
        QTemporaryDir dir;
        QVERIFY(WriteFakeViewer(dir.path()));
        // This stand-in ends when its input closes, like the real viewer.
        QFile script(dir.path() + QStringLiteral("/sudoku-help"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncat > /dev/null\n");
        script.close();
        Game game(dir);
        test::ErrorBoxCatcher boxes;
        connect(game.help.get(), &THelp::Started, this, [&] { game.help->EndViewer(); });
        QElapsedTimer clock;
        clock.start();
        game.form->M_HelpClick();
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!game.help->IsRunning());
        QVERIFY(boxes.Texts.isEmpty());
        QVERIFY(game.form->close());
    }

    void aViewerThatCannotStartIsReported() {
        QTemporaryDir dir;
        Game game(dir);
        game.help->SetProgram(dir.path() + QStringLiteral("/missing/sudoku-help"));
        test::ErrorBoxCatcher boxes;
        game.form->M_HelpClick();
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts[0].startsWith(QStringLiteral("Die Hilfe kann nicht angezeigt werden")),
                 qPrintable(boxes.Texts[0]));
        QVERIFY(boxes.Texts[0].contains(QStringLiteral("missing/sudoku-help")));
        QCOMPARE(boxes.Icons[0], QMessageBox::Critical);
        QVERIFY(game.form->Timer1.isActive());
        QVERIFY(!game.help->IsRunning());
    }

    void aViewerThatFailsIsReported() {
        QTemporaryDir dir;
        QVERIFY(WriteFakeViewer(dir.path()));
        Touch(dir.path() + QStringLiteral("/code"), "3");
        Touch(dir.path() + QStringLiteral("/close"));
        Game game(dir);
        test::ErrorBoxCatcher boxes;
        game.form->M_HelpClick();
        QCOMPARE(boxes.Texts, QStringList{QStringLiteral("Die Hilfe wurde unerwartet beendet (Code 3).")});
        QVERIFY(game.form->Timer1.isActive());
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
