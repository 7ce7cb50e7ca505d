// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a bare Qt Widgets main window of the game's
// size with a menu, a toolbar and a status bar, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Spiel"));
    menu->addAction(QStringLiteral("Neues Spiel"));
    menu->addAction(QStringLiteral("Beenden"), &app, &QApplication::quit);
    QToolBar* toolbar = window.addToolBar(QStringLiteral("TB"));
    toolbar->addAction(QStringLiteral("Neu"));
    window.statusBar()->showMessage(QStringLiteral("Bereit"));
    window.setGeometry(323, 455, 462, 455);
    window.show();
    return app.exec();
}
