// SPDX-License-Identifier: GPL-3.0-or-later
// Saving: a write that fails half-way or is killed leaves the previous file as it was and
// says which file and why; temporary files follow one pattern and are cleaned up; modes
// and symbolic links survive a save.
#include "files/FileIo.h"
#include "TempDir.h"
#include "files/FileError.h"
#include "files/HighscoreFile.h"
#include "files/SavedGame.h"
#include "files/Settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <random>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sudoku {
namespace {

// Lets no file grow beyond a few bytes, as a full disk would; restored at the end.
class FileSizeLimit {
public:
    // Saves the current limit before changing it, so that the destructor can put it back. The
    // limit holds for the whole process, hence the short scope in which the test keeps this
    // object.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // makes the write return an error (EFBIG) that the code under test can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit stays as it was: a process without privileges may raise its soft limit
        // again only as far as the hard one.
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit first and brings the old handler back second; the other way round, a write
    // in between could still be killed by the signal.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    // What std::signal returned: the handler that was in place before.
    void (*oldHandler_)(int) = nullptr;
};

class FileIoTest : public test::TempDirTest {};

TEST_F(FileIoTest, FailedWriteKeepsThePreviousFile) {
    const TSavedGame game = EmptySavedGame(1);
    THighscoreLists lists;
    // Stored, these are 20 + 6 and 20 + 4 bytes, 50 in all, well over the limit set below.
    lists[1] = {THighscore{1, 120, 39440.5, "Jürgen"}, THighscore{1, 300, 39441.5, "Anna"}};
    const std::string full = "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden";

    const struct {
        const char* name;
        // Hides the different signatures of the three savers, so one loop can check them all. The
        // settings report in another wording ("In ... kann nicht") than the two data files, so
        // each case brings its full message.
        std::function<void(const std::string&)> write;
        std::string message;
    } cases[] = {
        {"Default.sav", [&](const std::string& path) { SaveGame(game, path); },
         "Datei \"" + PathOf("Default.sav") + "\" kann nicht geschrieben werden. " + full},
        {"Score.lst", [&](const std::string& path) { WriteHighscores(path, lists); },
         "Datei \"" + PathOf("Score.lst") + "\" kann nicht geschrieben werden. " + full},
        {"Sudoku.ini", [](const std::string& path) { TSettings{}.Write(path); },
         "In " + PathOf("Sudoku.ini") + " kann nicht geschrieben werden. " + full},
    };
    const std::string old = "the last good file";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        WriteBytes(path, old);
        {
            // 18 - 4 = 14 bytes: less than the old content and less than any of the three savers
            // writes. The block ends the limit before the next round has to write its 18 bytes
            // again.
            FileSizeLimit limit(old.size() - 4);
            try {
                c.write(path);
                // Reached when nothing was thrown; without it a save that wrongly succeeds would
                // skip the message check unnoticed.
                ADD_FAILURE() << "written";
            } catch (const TFileError& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
        // A saver that truncated the file before writing would have lost this text by now.
        EXPECT_EQ(ReadBytes(path), old);
        // No temporary file is left beside it.
        EXPECT_EQ(Entries(), std::vector<std::string>{c.name});
        // Entries() lists the whole folder, so the next case must not find this file there.
        std::filesystem::remove(path);
    }
}

TEST_F(FileIoTest, SymbolicLinksStayLinksAndTheirTargetsAreWritten) {
    namespace fs = std::filesystem;
    // The targets live in a folder of their own, so a relative link resolved against the wrong
    // folder ends up at a different path than the expected one.
    fs::create_directory(dir_ / "real");
    const struct {
        const char* name;
        std::function<void()> prepare; // makes Score.lst a link of some kind
        // Given as the final path, past all links, and read directly to prove where the bytes
        // went.
        std::string target;            // the file that must end up holding the bytes
    } cases[] = {
        {"to an existing file",
         [&] {
             WriteBytes(PathOf("real/a.lst"), "old");
             fs::create_symlink(PathOf("real/a.lst"), PathOf("Score.lst"));
         },
         PathOf("real/a.lst")},
        {"dangling, absolute", [&] { fs::create_symlink(PathOf("real/new.lst"), PathOf("Score.lst")); },
         PathOf("real/new.lst")},
        {"dangling, relative to the link's folder",
         [&] { fs::create_symlink("real/rel.lst", PathOf("Score.lst")); }, PathOf("real/rel.lst")},
        {"a chain of two, the last one dangling",
         [&] {
             // Score.lst leads to real/hop, and hop to "end.lst". A relative target counts from
             // the folder of the link that holds it, so the end is real/end.lst and not end.lst
             // beside Score.lst.
             fs::create_symlink("real/hop", PathOf("Score.lst"));
             fs::create_symlink("end.lst", PathOf("real/hop"));
         },
         PathOf("real/end.lst")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        WriteFileAtomically(PathOf("Score.lst"), "new");
        // Renaming a temporary file onto the link's own path would turn it into a plain file; the
        // bytes would read back correctly through Score.lst, so this needs its own check.
        EXPECT_TRUE(fs::is_symlink(PathOf("Score.lst")));
        EXPECT_EQ(ReadBytes(c.target), "new");
        EXPECT_EQ(ReadBytes(PathOf("Score.lst")), "new");
        // The dangling cases need their targets missing, so everything is taken down and the empty
        // folder made anew. Removing Score.lst removes the link itself, not what it points to.
        fs::remove_all(dir_ / "real");
        fs::remove(PathOf("Score.lst"));
        fs::create_directory(dir_ / "real");
    }
}

TEST_F(FileIoTest, LinkLoopIsReportedAndChangesNothing) {
    // a leads to b and b back to a, so following the links reaches no file, and the save has to
    // give up with an error.
    std::filesystem::create_symlink("b", PathOf("a"));
    std::filesystem::create_symlink("a", PathOf("b"));
    try {
        WriteFileAtomically(PathOf("a"), "new");
        ADD_FAILURE() << "written";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei \"" + PathOf("a") +
                                             "\" kann nicht erstellt werden. Zu viele Ebenen symbolischer "
                                             "Verknüpfungen");
    }
    // Both names are still there, and no temporary file was added while the links were being
    // followed.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
}

// The expected mode is the old one with read and write for the owner added, before | 0600: 0444
// becomes 0644 and 0204 becomes 0604, while 0640 has both bits already and stays. The bits of
// group and others are carried over unchanged.
TEST_F(FileIoTest, ReplacedFileKeepsItsModeButStaysUsableByItsOwner) {
    const struct {
        mode_t before;
        mode_t after;
    } cases[] = {{0640, 0640}, {0600, 0600}, {0000, 0600}, {0444, 0644}, {0204, 0604}, {0755, 0755}};
    const std::string path = PathOf("Default.sav");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Works in every round because the save before it left the owner able to write, even after
        // mode 0000.
        WriteBytes(path, "old");
        // chmod sets the mode exactly, whereas a mode given on creation would be cut by the umask.
        ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        WriteFileAtomically(path, "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // st_mode also holds the file type; 07777 leaves the permission bits with setuid, setgid
        // and sticky.
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(ReadBytes(path), "new");
    }
    // A new file gets what the user's mask allows.
    std::filesystem::remove(path);
    // umask returns the old mask, which is put back right after the save because it applies to the
    // whole process. A plain 0666 less 027 gives the 0640 expected below.
    const mode_t mask = ::umask(027);
    WriteFileAtomically(path, "new");
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileIoTest, TempFilesFollowOnePattern) {
    const struct {
        const char* name;
        // True for a non-empty name, then ".sudoku-tmp-", then exactly six letters or digits up to
        // the end. Five or seven characters, a hyphen among them, nothing in front or a further
        // ending all make it false.
        bool temp;
    } cases[] = {
        {"Default.sav.sudoku-tmp-abC019", true},
        {"Score.lst.sudoku-tmp-ZZZZZZ", true},
        {"x.sudoku-tmp-000000", true},
        {"Default.sav.sudoku-tmp-abc12", false},
        {"Default.sav.sudoku-tmp-abc1234", false},
        {"Default.sav.sudoku-tmp-abc-12", false},
        {".sudoku-tmp-abc123", false},
        {"Default.sav.iTW40g", false},
        {"Default.sav", false},
        {"Default.sav.sudoku-tmp-abc123.bak", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTempFileName(c.name), c.temp) << c.name;
}

TEST_F(FileIoTest, LeftoverCleanUpDeletesOnlyDeadTempFilesInTheFolder) {
    namespace fs = std::filesystem;
    WriteBytes(PathOf("Default.sav"), "good");
    WriteBytes(PathOf("Default.sav.sudoku-tmp-abc123"), "cut");
    WriteBytes(PathOf("Score.lst.sudoku-tmp-XyZ789"), "");
    // Not of the pattern, or not a plain file directly in the folder: all stay.
    WriteBytes(PathOf("Default.sav.iTW40g"), "someone else's");
    WriteBytes(PathOf("Default.sav.sudoku-tmp-abc12"), "");
    // The name fits the pattern, but it is a folder, so the name alone must not decide.
    fs::create_directory(PathOf("Sub.sudoku-tmp-dir123"));
    fs::create_directory(PathOf("sub"));
    WriteBytes(PathOf("sub/Default.sav.sudoku-tmp-abc123"), "");
    // Followed, this link would look like a plain file, since Default.sav is one; the clean-up has
    // to judge the link itself.
    fs::create_symlink(PathOf("Default.sav"), PathOf("Link.sudoku-tmp-lnk123"));
    // One that a running save still holds.
    WriteBytes(PathOf("Sudoku.ini.sudoku-tmp-busy00"), "half");
    // A flock lock belongs to the open file, not to the process. Another open of the same file
    // from within this test therefore meets the lock just as it would meet that of another
    // process.
    const int busy = ::open(PathOf("Sudoku.ini.sudoku-tmp-busy00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    // The two are the abc123 and XyZ789 files; that one has content and the other is empty makes
    // no difference.
    EXPECT_EQ(RemoveLeftoverTempFiles(dir_.string()), 2);
    ::close(busy);
    // The comparison depends on order: names stand in byte order, capitals before small letters,
    // so "sub" comes last.
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"Default.sav", "Default.sav.iTW40g", "Default.sav.sudoku-tmp-abc12",
                                        "Link.sudoku-tmp-lnk123", "Sub.sudoku-tmp-dir123",
                                        "Sudoku.ini.sudoku-tmp-busy00", "sub"}));
    EXPECT_TRUE(fs::exists(PathOf("sub/Default.sav.sudoku-tmp-abc123")));
    EXPECT_EQ(ReadBytes(PathOf("Default.sav")), "good");
    // Once the save holding it is gone, its file is a leftover too.
    EXPECT_EQ(RemoveLeftoverTempFiles(dir_.string()), 1);
    // A folder that does not exist counts as nothing to clean up, not as an error.
    EXPECT_EQ(RemoveLeftoverTempFiles(PathOf("missing")), 0);
}

TEST_F(FileIoTest, SaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    // Large enough that a save takes a while, so the kill lands inside it.
    const std::string a(300000, 'a');
    // Differs from the first content in both length and letter, so a cut or mixed file equals
    // neither.
    const std::string b(200000, 'b');
    const std::string path = PathOf("Default.sav");
    WriteBytes(path, a);
    // The fixed seed repeats the same series of delays on every run of the test, though not the
    // exact point where each kill lands.
    std::mt19937 random(20240915);
    for (int run = 0; run < 30; ++run) {
        SCOPED_TRACE(run);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves without end and does not return into the test framework; the kill
            // below is what stops it. It starts with b, so the first save already changes the
            // content, and then alternates.
            for (int i = 0;; ++i)
                WriteFileAtomically(path, i % 2 == 0 ? b : a);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<>(0, 20000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone. Before that it could still be writing, or hold the
        // lock that keeps its temporary file from being cleaned up.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string now = ReadBytes(path);
        // Compared by hand so that a failure prints the size instead of several hundred thousand
        // letters.
        EXPECT_TRUE(now == a || now == b) << now.size() << " bytes";
        // A kill before the rename can leave a temporary file behind; the clean-up must be enough
        // to remove it. The next run goes on with whichever content survived.
        RemoveLeftoverTempFiles(dir_.string());
        EXPECT_EQ(Entries(), std::vector<std::string>{"Default.sav"});
    }
}

TEST_F(FileIoTest, DamagedFileIsKeptAsBackup) {
    const std::string path = PathOf("Default.sav");
    WriteBytes(path, "damaged");
    WriteBytes(path + ".bak", "older");
    // Moves the file to the name with ".bak" and replaces the older backup there, so a single
    // entry is left.
    KeepAsBackup(path);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Default.sav.bak"});
    EXPECT_EQ(ReadBytes(path + ".bak"), "damaged");
    try {
        // The first call moved the file away, so the second has nothing to rename and must say so,
        // leaving the caller aware that no backup was made.
        KeepAsBackup(path);
        ADD_FAILURE() << "renamed";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei \"" + path + "\" kann nicht in \"" + path +
                                             ".bak\" umbenannt werden. Das System kann die angegebene "
                                             "Datei nicht finden");
    }
}

TEST(SystemReasonTest, CommonErrorsReadInGerman) {
    // The last row has a number that is no Linux error code and shows the fallback: a general text
    // followed by the number.
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOSPC, "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden"},
        {EDQUOT, "Das Speicherkontingent des Benutzers auf dem Datenträger ist erschöpft"},
        {EACCES, "Zugriff verweigert"},
        {EROFS, "Der Datenträger ist schreibgeschützt"},
        {EIO, "Die Anforderung konnte wegen eines E/A-Gerätefehlers nicht ausgeführt werden"},
        {ENOENT, "Das System kann die angegebene Datei nicht finden"},
        {12345, "Unbekannter Systemfehler 12345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemReason(c.error), c.text) << c.error;
}

TEST_F(FileIoTest, ReadIsBounded) {
    const std::string path = PathOf("big");
    WriteBytes(path, std::string(1000, 'x'));
    // The second argument caps the bytes returned: a longer file yields its first 10 bytes and no
    // error.
    EXPECT_EQ(ReadFileBytes(path, 10), std::string(10, 'x'));
    EXPECT_EQ(ReadFileBytes(path).size(), 1000u);
}

TEST_F(FileIoTest, FolderCannotBeOpenedAsAFile) {
    try {
        // Linux lets open() take a folder for reading and fails at the read, yet the error
        // expected here is the one for opening.
        ReadFileBytes(dir_.string());
        ADD_FAILURE() << "read";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datei " + dir_.string() + " kann nicht geöffnet werden. Zugriff verweigert");
    }
}

// A pipe in the place of a file (made by mistake, or left by another program) reads as
// empty at once instead of waiting for a writer.
TEST_F(FileIoTest, PipeInAFilesPlaceDoesNotWait) {
    const std::string path = PathOf("Default.sav");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer comes, so the read runs on a
    // thread of its own and the test can time it. Without launch::async it might be deferred, and
    // wait_for would then not report it as ready.
    auto read = std::async(std::launch::async, [&path] { return ReadFileBytes(path); });
    if (read.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Let the waiting read go, so the test ends with its failure.
        const int writer = ::open(path.c_str(), O_WRONLY);
        ::close(writer);
        ADD_FAILURE() << "the read waited for a writer";
    }
    // get() also rethrows whatever the read threw, so an error in place of the empty result fails
    // the test.
    EXPECT_EQ(read.get(), "");
}

} // namespace
} // namespace sudoku
