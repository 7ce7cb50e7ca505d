// SPDX-License-Identifier: GPL-3.0-or-later
// One game per folder of files. Two games with the same "Default.sav" and "Score.lst"
// would each write back what they read at their start, and whichever ends last wipes out
// the other's game or highscore. So the first game holds a lock on its data folder for
// its whole run, and a later start for the same folder asks it, through a local socket
// named after the folder, to show its window, and ends without touching a file.
// Games with folders of their own (two portable copies) do not meet here at all.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class QSocketNotifier;
class QWidget;

namespace sudoku {

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TStart {
        First,       // this game holds the folder now (or no lock can be had there)
        ShownOther,  // a game already running for the folder was asked to show itself
        OtherSilent, // a game holds the folder but did not answer
    };

    // dataFolder: the folder of "Default.sav", with a trailing separator.
    explicit TSingleInstance(const std::string& dataFolder, QObject* parent = nullptr);
    // Gives the folder free: the next start may be the first.
    ~TSingleInstance() override;

    // Takes the lock, before anything is written or shown. When another game holds it,
    // asks that game to show its window and waits up to Patience() for its answer.
    TStart Start();

    // How long a later start tries to reach the game that holds the folder, in
    // milliseconds: that game may be busy starting or generating a large board.
    int Patience() const { return patience_; }
    void SetPatience(int milliseconds) { patience_ = milliseconds; }

    // The local socket's path for a folder: the same for every path of one folder.
    static QString ServerName(const std::string& dataFolder);

    // What the first game does for ShowRequested: its window restored from the task bar
    // and brought to the front, or the dialog that is open above it.
    static void ShowWindow(QWidget* mainWindow);

    // The message of a later start whose game did not answer.
    static QString AlreadyRunningText(const std::string& dataFolder);
    static void ShowAlreadyRunning(const std::string& dataFolder);

Q_SIGNALS:
    // Fires in the game that holds the folder each time a later start asks for its window.
    void ShowRequested();

private:
    bool AskOtherToShow(int patience);
    void Listen();
    // Takes the waiting connections; each one's request is read when it has arrived.
    void AcceptRequests();

    std::string dataFolder_;
    int lockFd_ = -1;
    int patience_ = 5000;
    // The listening socket while this game holds the folder, and its path.
    int listenFd_ = -1;
    QByteArray socketPath_;
    QSocketNotifier* listening_ = nullptr;
};

} // namespace sudoku
