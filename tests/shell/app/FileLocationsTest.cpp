// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files: beside itself in a folder it may write unless it was
// installed, in the player's XDG folders otherwise, with the files of former folders and
// beside the program taken over once; folders that cannot be used are named once; and
// where the help pages are found, beside the program or in the installed help folder.
#include "shell/app/FileLocations.h"
#include "shell/dialogs/Help.h"

#include "InstallNames.h"
#include "TestDir.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

#include <optional>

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

// Sets an environment variable for one test and puts the old value back.
class TEnvironment {
public:
    TEnvironment(const char* name, const std::optional<QByteArray>& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~TEnvironment() {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

std::string Folder(const test::TestDir& dir, const char* below) {
    return QFile::encodeName(dir.path()).toStdString() + below;
}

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

    // Absolute XDG folders move the player's folders; unset, empty or relative ones are
    // ignored, as the XDG rules say, and the defaults below the home folder apply.
    void thePlayersFoldersFollowXdg_data() {
        // "@" stands for the temporary folder, "-" for a variable that is not set.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expectedConfig");
        QTest::addColumn<QString>("expectedData");
        QTest::newRow("unset") << QByteArray("-") << QByteArray("-") << "home/.config/"
                               << "home/.local/share/";
        QTest::newRow("absolute") << QByteArray("@/conf") << QByteArray("@/data/") << "conf/"
                                  << "data/";
        QTest::newRow("empty") << QByteArray("") << QByteArray("") << "home/.config/"
                               << "home/.local/share/";
        QTest::newRow("relative") << QByteArray("conf") << QByteArray("./data") << "home/.config/"
                                  << "home/.local/share/";
    }

    void thePlayersFoldersFollowXdg() {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, data);
        QFETCH(QString, expectedConfig);
        QFETCH(QString, expectedData);
        test::TestDir root;
        const QByteArray base = QFile::encodeName(root.path());
        const auto value = [&base](QByteArray text) {
            return text == "-" ? std::nullopt : std::optional<QByteArray>(text.replace('@', base));
        };
        TEnvironment home("HOME", base + "/home");
        TEnvironment configHome("XDG_CONFIG_HOME", value(config));
        TEnvironment dataHome("XDG_DATA_HOME", value(data));
        const std::string name = std::string(InstalledName) + "/";
        QCOMPARE(UserConfigDir(), base.toStdString() + "/" + expectedConfig.toStdString() + name);
        QCOMPARE(UserDataDir(), base.toStdString() + "/" + expectedData.toStdString() + name);
        QCOMPARE(FormerUserDataDir(), base.toStdString() + "/" + expectedData.toStdString() + "sudoku/");
    }

    // The installed name, not "sudoku": that name belongs to another game on the system.
    void thePlayersFoldersCarryTheInstalledName() {
        QVERIFY(std::string(InstalledName) != "sudoku");
        TEnvironment home("HOME", "/home/anna");
        TEnvironment configHome("XDG_CONFIG_HOME", std::nullopt);
        TEnvironment dataHome("XDG_DATA_HOME", std::nullopt);
        QCOMPARE(UserConfigDir(), "/home/anna/.config/" + std::string(InstalledName) + "/");
        QCOMPARE(UserDataDir(), "/home/anna/.local/share/" + std::string(InstalledName) + "/");
    }

    // Installed is what the install's marker says, whether the folder may be written or
    // not: a per-user install can write its program folder and is still installed.
    void installedProgramsUseThePlayersFolders() {
        test::TestDir dir;
        const std::string appDir = Folder(dir, "/");
        QVERIFY(!InstalledProgram(appDir));
        QVERIFY(PortableProgram(appDir));
        Write(dir.path() + QStringLiteral("/") + QString::fromUtf8(InstallMarkerName), "installed\n");
        QVERIFY(InstalledProgram(appDir));
        QVERIFY(!PortableProgram(appDir));
        QVERIFY(!PortableProgram(Folder(dir, "/missing/")));
    }

    // Something in the way of a player's folder: the game says which folder and why, once,
    // and keeps nothing there.
    void unusableFoldersAreNamed_data() {
        QTest::addColumn<QString>("blockedBy"); // what lies where the data folder should be
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file in its place") << "data/game"
                                             << "An seiner Stelle liegt eine Datei";
        QTest::newRow("a file above it") << "data"
                                         << "Das System kann den angegebenen Pfad nicht finden";
    }

    void unusableFoldersAreNamed() {
        QFETCH(QString, blockedBy);
        QFETCH(QString, reason);
        test::TestDir dir;
        Write(dir.path() + QStringLiteral("/") + blockedBy, "not a folder");
        TFileLocations where = ChooseFileLocations(Folder(dir, "/app/"), false, Folder(dir, "/conf/game/"),
                                                   Folder(dir, "/data/game/"));
        PrepareFolders(where);
        QVERIFY(where.ConfigUsable);
        QVERIFY(!where.DataUsable);
        const QString problem = QString::fromStdString(where.Problem);
        QVERIFY2(problem.contains(QStringLiteral("\"") + dir.path() + QStringLiteral("/data/game\"")),
                 qPrintable(problem));
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        QVERIFY(problem.contains(QStringLiteral("nicht speichern")));
        QVERIFY(!problem.contains(QStringLiteral("Einstellungen")));
        // Nothing is taken over into a folder that is not there.
        Write(dir.path() + QStringLiteral("/app/Default.sav"), SaveBytes);
        QVERIFY(TakeOverFiles(Folder(dir, "/app/"), where).empty());
        QVERIFY(QDir(dir.path() + QStringLiteral("/conf/game")).exists());
    }

    void bothUnusableFoldersAreNamedInOneText() {
        if (geteuid() == 0) QSKIP("root writes every folder whatever its permissions say");
        test::TestDir dir;
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/locked")));
        QFile::setPermissions(dir.path() + QStringLiteral("/locked"), QFile::ReadOwner | QFile::ExeOwner);
        TFileLocations where = ChooseFileLocations(Folder(dir, "/app/"), false, Folder(dir, "/locked/conf/"),
                                                   Folder(dir, "/locked/data/"));
        PrepareFolders(where);
        QFile::setPermissions(dir.path() + QStringLiteral("/locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!where.ConfigUsable);
        QVERIFY(!where.DataUsable);
        const QString problem = QString::fromStdString(where.Problem);
        QVERIFY2(problem.contains(dir.path() + QStringLiteral("/locked/conf\"")), qPrintable(problem));
        QVERIFY2(problem.contains(dir.path() + QStringLiteral("/locked/data\"")), qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("Zugriff verweigert")), qPrintable(problem));
    }

    void usableFoldersAreCreatedAndSayNothing() {
        test::TestDir dir;
        TFileLocations where = ChooseFileLocations(Folder(dir, "/app/"), false, Folder(dir, "/a/b/conf/"),
                                                   Folder(dir, "/c/data/"));
        PrepareFolders(where);
        QVERIFY(where.ConfigUsable && where.DataUsable);
        QVERIFY(where.Problem.empty());
        QVERIFY(QDir(dir.path() + QStringLiteral("/a/b/conf")).exists());
        QVERIFY(QDir(dir.path() + QStringLiteral("/c/data")).exists());
    }

    void writableFolders() {
        test::TestDir dir;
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
        test::TestDir dir;
        const QString app = dir.path() + QStringLiteral("/app/");
        Write(app + "Sudoku.ini", IniBytes);
        Write(app + "Default.sav", SaveBytes);
        Write(app + "Score.lst", ScoreBytes);
        const std::string appDir = app.toStdString();
        TFileLocations where = ChooseFileLocations(appDir, false, dir.path().toStdString() + "/conf/sudoku/",
                                                   dir.path().toStdString() + "/data/sudoku/");
        PrepareFolders(where);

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
        test::TestDir dir;
        const QString app = dir.path() + QStringLiteral("/app/");
        Write(app + "Default.sav", SaveBytes);
        Write(app + "Score.lst", ScoreBytes);
        const std::string appDir = app.toStdString();
        TFileLocations where = ChooseFileLocations(appDir, false, dir.path().toStdString() + "/conf/sudoku/",
                                                   dir.path().toStdString() + "/data/sudoku/");
        PrepareFolders(where);
        Write(QString::fromStdString(where.Scores), "mine");
        const std::vector<std::string> taken = TakeOverFiles(appDir, where);
        QCOMPARE(taken, std::vector<std::string>{where.AutoSave});
        QCOMPARE(ReadAll(where.Scores), QByteArray("mine"));
        QCOMPARE(ReadAll(where.Settings), QByteArray("<missing>"));
    }

    // A player of the game when it was installed as "sudoku" keeps the game: the files of
    // the former folders come first, those beside the program fill the gaps, and nothing
    // is taken from anywhere once the player has settings of the new name.
    void formerFoldersAreTakenOverFirst() {
        test::TestDir dir;
        const std::string appDir = Folder(dir, "/app/");
        Write(dir.path() + "/app/Default.sav", "beside");
        Write(dir.path() + "/app/Score.lst", ScoreBytes);
        Write(dir.path() + "/oldconf/Sudoku.ini", IniBytes);
        Write(dir.path() + "/olddata/Default.sav", SaveBytes);
        TFileLocations where =
            ChooseFileLocations(appDir, false, Folder(dir, "/conf/new/"), Folder(dir, "/data/new/"));
        PrepareFolders(where);
        const std::vector<std::string> taken =
            TakeOverFiles(appDir, where, Folder(dir, "/oldconf/"), Folder(dir, "/olddata/"));
        QCOMPARE(taken, (std::vector<std::string>{where.Scores, where.AutoSave, where.Settings}));
        QCOMPARE(ReadAll(where.AutoSave), SaveBytes);
        QCOMPARE(ReadAll(where.Scores), ScoreBytes);
        QCOMPARE(ReadAll(where.Settings), IniBytes);
        // The former files stay where they were: taking over copies.
        QCOMPARE(ReadAll(Folder(dir, "/olddata/Default.sav")), SaveBytes);

        QVERIFY(QFile::remove(QString::fromStdString(where.AutoSave)));
        QVERIFY(TakeOverFiles(appDir, where, Folder(dir, "/oldconf/"), Folder(dir, "/olddata/")).empty());
        QCOMPARE(ReadAll(where.AutoSave), QByteArray("<missing>"));
    }

    void aPortableFolderTakesNothingOver() {
        test::TestDir dir;
        Write(dir.path() + "/Score.lst", ScoreBytes);
        const std::string appDir = dir.path().toStdString() + "/";
        const TFileLocations where = ChooseFileLocations(appDir, true, appDir + "conf/", appDir + "data/");
        QVERIFY(TakeOverFiles(appDir, where).empty());
        QVERIFY(!QDir(dir.path() + "/conf").exists());
    }

    void helpBesideTheProgramComesFirst() {
        test::TestDir dir;
        const QString program = dir.path() + QStringLiteral("/lib/") + QString::fromUtf8(InstalledName) + "/";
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
