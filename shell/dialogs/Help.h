// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of the help: "Hilfe" starts the help viewer "sudoku-help" from the
// game's folder with the start page, and waits for it the way the game waits for a modal
// window: the game takes no input until the viewer has ended, however it was closed.
// The browser engine lives only in the viewer, so the game neither loads it nor pays for
// it at start-up. Where the viewer is not installed, the start page opens in the
// desktop's web browser instead, and the game goes on beside it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <string>

class QProcess;
class QWidget;

namespace sudoku {

// The help's start page: "help/home.htm" beside the program, else in the folder the
// installation put the pages in. When neither exists, the page beside the program, so the
// help window can say where it looked.
QString HelpStartPage(const std::string& appDir);

class THelp : public QObject {
    Q_OBJECT

public:
    // How long a viewer whose input has closed gets to end by itself, and how long after
    // SIGTERM before SIGKILL, in milliseconds. A stopped or hanging viewer must never keep
    // the game from closing: at the end of a desktop session the game has seconds, not
    // minutes, before it is killed with its unsaved game.
    static constexpr int ViewerGrace = 2000;
    static constexpr int TermGrace = 500;

    // appDir: the game's folder with a trailing separator, where the viewer and (for a
    // portable folder) the help pages are. window: the game window the viewer belongs to.
    THelp(const std::string& appDir, QWidget* window);
    ~THelp() override;

    // Starts the viewer on the start page and returns when it has ended. Without a viewer
    // that starts, the start page opens in the desktop's web browser and Message fires;
    // only when that fails too, an error box says so, and the game goes on.
    void ShowHelp();

    // The viewer program and what it is started with.
    QString Program() const { return program_; }
    QStringList Arguments() const;
    // What opens the start page when there is no viewer; false when it could not. The
    // desktop's web browser unless a test puts something else here.
    std::function<bool(const QUrl&)> OpenInBrowser;

    // True from the viewer's start until it has ended.
    bool IsRunning() const { return running_; }
    // Starts ending a running viewer and returns at once: its input closes (the viewer
    // ends by itself then), after ViewerGrace it gets SIGTERM, TermGrace later SIGKILL.
    // ShowHelp returns once it has ended; a viewer ended this way is no error.
    void EndViewer();

Q_SIGNALS:
    // Fires once the viewer has been started and the game has stopped taking input.
    void Started();
    // Fires with a text for the player's status line when the help went to the browser.
    void Message(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next step of EndViewer, when the viewer has not ended within its grace.
    void EndingTimeout();
    // The same as EndViewer, waiting here: for a viewer still running when the event
    // loop has already ended.
    void EndViewerNow();
    // reason: why the viewer could not be used, empty when there is none.
    void ShowInBrowser(const QString& page, const QString& reason);

    std::string appDir_;
    QWidget* window_;
    QString program_;
    bool running_ = false;
    QProcess* viewer_ = nullptr;
    // 0: not ending; 1: input closed; 2: SIGTERM sent; 3: SIGKILL sent.
    int endStage_ = 0;
    QTimer endTimer_;
    // The game window whose close request came while the viewer ran: it closes once the
    // viewer has ended.
    QPointer<QWidget> closeAfterViewer_;
};

} // namespace sudoku
