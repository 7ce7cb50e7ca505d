// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files: beside itself in a folder it may write, in the player's
// XDG folders otherwise, with the files beside the program taken over once; and where the
// help pages are found, beside the program or in the installed data folder.
#include "FileLocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace sudoku;

namespace {

QByteArray ReadAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Bytes no text conversion would leave alone.
const QByteArray IniBytes("[Sudoku]\r\nGameSize=7\r\n\x00\xff", 24);
const QByteArray SaveBytes("\x01\x00\x00\x00\xfe\r\n\x1a", 8);
const QByteArray ScoreBytes("\x00\x00\x00\x00\x78\x00\x00\x00J\xfcrgen", 14);

} // namespace

class FileLocationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void portableFolderKeepsEverythingBesideTheProgram() {
        const TFileLocations where = ChooseFileLocations("/games/sudoku/", true, "/home/a/.config/sudoku/",
                                                         "/home/a/.local/share/sudoku/");
        QVERIFY(where.Portable);
        QCOMPARE(where.Settings, std::string("/games/sudoku/Sudoku.ini"));
        QCOMPARE(where.AutoSave, std::string("/games/sudoku/Default.sav"));
        QCOMPARE(where.Scores, std::string("/games/sudoku/Score.lst"));
        QCOMPARE(where.SaveFolder, std::string("/games/sudoku/"));
    }

    void installedGameUsesThePlayersFolders() {
        const TFileLocations where = ChooseFileLocations("/usr/lib/sudoku/", false, "/home/a/.config/sudoku/",
                                                         "/home/a/.local/share/sudoku/");
        QVERIFY(!where.Portable);
        QCOMPARE(where.Settings, std::string("/home/a/.config/sudoku/Sudoku.ini"));
        QCOMPARE(where.AutoSave, std::string("/home/a/.local/share/sudoku/Default.sav"));
        QCOMPARE(where.Scores, std::string("/home/a/.local/share/sudoku/Score.lst"));
        QCOMPARE(where.SaveFolder, std::string("/home/a/.local/share/sudoku/"));
    }

    void thePlayersFoldersFollowXdg() {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/conf")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
        QCOMPARE(UserConfigDir(), home.path().toStdString() + "/conf/sudoku/");
        QCOMPARE(UserDataDir(), home.path().toStdString() + "/data/sudoku/");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    void writableFolders() {
        QTemporaryDir dir;
        QVERIFY(FolderWritable(dir.path().toStdString() + "/"));
        QVERIFY(!FolderWritable(dir.path().toStdString() + "/missing/"));
        QVERIFY(!FolderWritable(""));
        if (geteuid() == 0) QSKIP("root writes every folder whatever its permissions say");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!FolderWritable(dir.path().toStdString() + "/"));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The first start of an installed game copies the files beside the program, byte for
    // byte; later starts never bring a file back that the game has since deleted.
    void filesBesideTheProgramAreTakenOverOnce() {
        QTemporaryDir dir;
        const QString app = dir.path() + QStringLiteral("/app/");
        Write(app + "Sudoku.ini", IniBytes);
        Write(app + "Default.sav", SaveBytes);
        Write(app + "Score.lst", ScoreBytes);
        const std::string appDir = app.toStdString();
        const TFileLocations where = ChooseFileLocations(appDir, false, dir.path().toStdString() + "/conf/sudoku/",
                                                         dir.path().toStdString() + "/data/sudoku/");

        QCOMPARE(TakeOverFiles(appDir, where).size(), size_t(3));
        QCOMPARE(ReadAll(where.Settings), IniBytes);
        QCOMPARE(ReadAll(where.AutoSave), SaveBytes);
        QCOMPARE(ReadAll(where.Scores), ScoreBytes);
        // Still beside the program as well: taking over copies.
        QCOMPARE(ReadAll(appDir + "Default.sav"), SaveBytes);

        // The game was finished: its automatic save is gone and stays gone.
        QVERIFY(QFile::remove(QString::fromStdString(where.AutoSave)));
        QVERIFY(TakeOverFiles(appDir, where).empty());
        QVERIFY(!QFile::exists(QString::fromStdString(where.AutoSave)));
    }

    void thePlayersOwnFilesAreNeverReplaced() {
        QTemporaryDir dir;
        const QString app = dir.path() + QStringLiteral("/app/");
        Write(app + "Default.sav", SaveBytes);
        Write(app + "Score.lst", ScoreBytes);
        const std::string appDir = app.toStdString();
        const TFileLocations where = ChooseFileLocations(appDir, false, dir.path().toStdString() + "/conf/sudoku/",
                                                         dir.path().toStdString() + "/data/sudoku/");
        Write(QString::fromStdString(where.Scores), "mine");
        const std::vector<std::string> taken = TakeOverFiles(appDir, where);
        QCOMPARE(taken, std::vector<std::string>{where.AutoSave});
        QCOMPARE(ReadAll(where.Scores), QByteArray("mine"));
        QCOMPARE(ReadAll(where.Settings), QByteArray("<missing>"));
        // The folders are there for the game to write into at its end.
        QVERIFY(QFileInfo(QString::fromStdString(where.Settings)).dir().exists());
    }

    void aPortableFolderTakesNothingOver() {
        QTemporaryDir dir;
        Write(dir.path() + "/Score.lst", ScoreBytes);
        const std::string appDir = dir.path().toStdString() + "/";
        const TFileLocations where = ChooseFileLocations(appDir, true, appDir + "conf/", appDir + "data/");
        QVERIFY(TakeOverFiles(appDir, where).empty());
        QVERIFY(!QDir(dir.path() + "/conf").exists());
    }

    void helpBesideTheProgramComesFirst() {
        QTemporaryDir dir;
        const QString program = dir.path() + QStringLiteral("/lib/sudoku/");
        const QString installed =
            QDir::cleanPath(program + QStringLiteral(SUDOKU_HELP_FROM_PROGRAM) + QStringLiteral("/home.htm"));
        const std::string appDir = QFile::encodeName(program).toStdString();
        // Neither: the page beside the program, so the viewer can say where it looked.
        QCOMPARE(HelpStartPage(appDir), program + QStringLiteral("help/home.htm"));
        Write(installed, "<html>");
        QCOMPARE(HelpStartPage(appDir), installed);
        Write(program + QStringLiteral("help/home.htm"), "<html>");
        QCOMPARE(HelpStartPage(appDir), program + QStringLiteral("help/home.htm"));
    }
};

QTEST_GUILESS_MAIN(FileLocationsTest)
#include "FileLocationsTest.moc"
