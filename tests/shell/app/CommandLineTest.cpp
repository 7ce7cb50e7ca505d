// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: its own two options, the toolkit's options passed through,
// and everything else refused with status 2 and the usage on standard error.
#include "shell/app/CommandLine.h"

#include "InstallNames.h"

#include <QtTest>

#include <cstdio>
#include <string>
#include <vector>

using namespace sudoku;

// Checks the command line in two stages: ParseCommandLine turns words into an action and a
// complaint, and AnswerCommandLine takes a whole argv, writes to two given streams and returns a
// status. Both are driven by tables whose rows hold the command line as one string, which Split
// cuts into words. Temporary files stand in for standard output and standard error, and Contents
// reads them back. The metatype declaration lets the action travel through a QtTest data column.
Q_DECLARE_METATYPE(TCommandLineAction)

namespace {

// Cuts at spaces and drops empty parts, so an empty line gives no words at all. There is no
// quoting: a row cannot express an argument that contains a space.
std::vector<std::string> Split(const QString& line) {
    std::vector<std::string> arguments;
    for (const QString& part : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        arguments.push_back(part.toStdString());
    return arguments;
}

// What AnswerCommandLine wrote to one of its streams.
QByteArray Contents(std::FILE* stream) {
    // The stream was just written to; C requires repositioning before reading from it, and the
    // text starts at the beginning.
    std::rewind(stream);
    QByteArray bytes;
    char buffer[512];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, qsizetype(count));
    return bytes;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TCommandLineAction>("action");
        QTest::addColumn<QString>("complaint");
        const auto play = TCommandLineAction::Play;
        const auto help = TCommandLineAction::ShowHelp;
        const auto version = TCommandLineAction::ShowVersion;
        const auto refuse = TCommandLineAction::Refuse;
        QTest::newRow("nothing") << "" << play << "";
        QTest::newRow("--help") << "--help" << help << "";
        QTest::newRow("-h") << "-h" << help << "";
        QTest::newRow("--version") << "--version" << version << "";
        QTest::newRow("-v") << "-v" << version << "";
        // The words are read from left to right and the first one that decides the action settles
        // it; the rows with an unknown option before and after the help option hold the same rule
        // for refusals.
        QTest::newRow("the first of the two wins") << "--version --help" << version << "";
        QTest::newRow("after a toolkit option") << "-platform offscreen --help" << help << "";
        QTest::newRow("session manager") << "-session 10abc_1" << play << "";
        // -reverse takes no value, so the word after it is read as an option again, while fusion
        // and xcb are consumed as values.
        QTest::newRow("toolkit options, one dash or two")
            << "--style fusion -reverse --platform xcb" << play << "";
        QTest::newRow("toolkit option joined to its value") << "-style=fusion" << play << "";
        // -qwindowtitle takes the next word whatever it looks like, so --help becomes the title
        // and the game starts.
        QTest::newRow("a toolkit option's value is no argument") << "-qwindowtitle --help" << play << "";
        QTest::newRow("unknown long option")
            << "--fullscreen" << refuse << "Unbekannte Option \"--fullscreen\"";
        QTest::newRow("unknown short option") << "-x" << refuse << "Unbekannte Option \"-x\"";
        QTest::newRow("unknown before help") << "--bogus --help" << refuse << "Unbekannte Option \"--bogus\"";
        QTest::newRow("help before unknown") << "--help --bogus" << help << "";
        QTest::newRow("a file name") << "spiel.sav" << refuse << "Unerwartetes Argument \"spiel.sav\"";
        QTest::newRow("a lone dash") << "-" << refuse << "Unerwartetes Argument \"-\"";
        // Two dashes alone are not accepted as an end-of-options marker; like the lone dash they
        // count as an argument, not as an unknown option.
        QTest::newRow("end of options") << "--" << refuse << "Unerwartetes Argument \"--\"";
        // The value is missing because the line ends here; the complaint repeats the option as it
        // was typed.
        QTest::newRow("toolkit option without its value")
            << "-platform" << refuse << "Die Option \"-platform\" braucht einen Wert";
        QTest::newRow("help spelled differently") << "--Help" << refuse << "Unbekannte Option \"--Help\"";
    }

    void parse() {
        QFETCH(QString, arguments);
        QFETCH(TCommandLineAction, action);
        QFETCH(QString, complaint);
        // ParseCommandLine gets the words without a program name, unlike AnswerCommandLine below.
        const TCommandLine parsed = ParseCommandLine(Split(arguments));
        QCOMPARE(parsed.Action, action);
        QCOMPARE(QString::fromStdString(parsed.Complaint), complaint);
    }

    // What main() gets back and what lands on which stream.
    void answer_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expectedOut");
        QTest::addColumn<QString>("expectedErr");
        const QString usage = QStringLiteral("Aufruf: sudokuspiel-test [OPTION]\n");
        // For play the status is -1, distinct from the exit statuses 0, 1 and 2, and both streams
        // must stay empty.
        QTest::newRow("play") << "" << -1 << ""
                              << "";
        QTest::newRow("help") << "--help" << 0 << usage << "";
        QTest::newRow("version") << "--version" << 0
                                 << QStringLiteral("sudokuspiel-test (Sudoku) %1\n").arg(ProgramVersion)
                                 << "";
        // The complaint comes first, then a blank line, then the usage, all on the error stream;
        // standard output stays empty.
        QTest::newRow("unknown") << "--bogus" << 2 << ""
                                 << QStringLiteral("sudokuspiel-test: Unbekannte Option \"--bogus\"\n\n") +
                                        usage;
    }

    void answer() {
        QFETCH(QString, arguments);
        QFETCH(int, status);
        QFETCH(QString, expectedOut);
        QFETCH(QString, expectedErr);
        std::vector<std::string> words = Split(arguments);
        // A full path as the program name: the expected texts carry just its last part,
        // sudokuspiel-test.
        words.insert(words.begin(), "/usr/games/sudokuspiel-test");
        // These pointers lead into the strings in words, so words must not change or go away while
        // argv is in use.
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        // As in a real argv, a null pointer follows the last argument; the count passed below
        // leaves it out.
        argv.push_back(nullptr);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        QVERIFY(out != nullptr && err != nullptr);
        QCOMPARE(AnswerCommandLine(int(words.size()), argv.data(), out, err), status);
        // Both streams are read before they are closed, because a file from tmpfile is deleted on
        // closing.
        const QString written = QString::fromUtf8(Contents(out));
        const QString complained = QString::fromUtf8(Contents(err));
        std::fclose(out);
        std::fclose(err);
        // The usage is checked by its first line; the rest is its own test below.
        if (expectedOut.startsWith(QStringLiteral("Aufruf")))
            QVERIFY2(written.startsWith(expectedOut), qPrintable(written));
        else
            QCOMPARE(written, expectedOut);
        // Compares just as many characters as are expected, so the rest of the usage may follow.
        // With nothing expected this passes for any output, which is why the next check also
        // compares emptiness.
        QCOMPARE(complained.left(expectedErr.size()), expectedErr);
        QCOMPARE(complained.isEmpty(), expectedErr.isEmpty());
    }

    // The usage names both options and the keys a player looks for first, in German.
    void usageText() {
        const QString usage = QString::fromStdString(UsageText("sudokuspiel"));
        for (const char* part : {"Aufruf: sudokuspiel [OPTION]", "-h, --help", "-v, --version", "F1",
                                 "Strg+S", "Strg+Q", "Ohne Option startet das Spiel"})
            QVERIFY2(usage.contains(QString::fromUtf8(part)), part);
        QVERIFY(usage.endsWith(QLatin1Char('\n')));
    }

    // A text that cannot be written is a failure, not a silent success.
    void unwritableOutputFails() {
        // On Linux each write to this device fails as if the disk were full.
        std::FILE* full = std::fopen("/dev/full", "w");
        if (full == nullptr) QSKIP("no /dev/full here");
        // Arrays rather than literals, since argv needs pointers to writable characters.
        char program[] = "sudokuspiel";
        char option[] = "--help";
        char* argv[] = {program, option, nullptr};
        // A short text may sit in the stream's buffer until it is flushed, and fclose comes after
        // this check, so the call itself has to notice the failure to return 1.
        QCOMPARE(AnswerCommandLine(2, argv, full, stderr), 1);
        std::fclose(full);
    }
};

// No GUI application is created, so the test runs without a display; the toolkit options in the
// rows are plain text to it.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
