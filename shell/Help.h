// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of the help: "Hilfe" starts the help viewer "sudoku-help" from the
// game's folder with the start page, and waits for it the way the game waits for a modal
// window: the game takes no input until the viewer has ended, however it was closed.
// The browser engine lives only in the viewer, so the game neither loads it nor pays for
// it at start-up.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class QProcess;
class QWidget;

namespace sudoku {

class THelp : public QObject {
    Q_OBJECT

public:
    // appDir: the game's folder with a trailing separator, where the viewer and (for a
    // portable folder) the help pages are. window: the game window the viewer belongs to.
    THelp(const std::string& appDir, QWidget* window);
    ~THelp() override;

    // Starts the viewer on the start page and returns when it has ended. A viewer that
    // cannot be started is reported in an error box, and the game goes on.
    void ShowHelp();

    // The viewer program and what it is started with.
    QString Program() const { return program_; }
    QStringList Arguments() const;
    // For the tests: another program in place of the viewer.
    void SetProgram(const QString& program) { program_ = program; }

    // True from the viewer's start until it has ended.
    bool IsRunning() const { return running_; }
    // Ends a running viewer the way the end of the game would (its input closes), so that
    // ShowHelp returns and the game can close in an orderly way.
    void EndViewer();

Q_SIGNALS:
    // Fires once the viewer has been started and the game has stopped taking input.
    void Started();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string appDir_;
    QWidget* window_;
    QString program_;
    bool running_ = false;
    QProcess* viewer_ = nullptr;
};

} // namespace sudoku
