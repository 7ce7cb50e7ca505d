// A write that fails half-way must leave the previous file as it was, for all three files.
#include "FileIo.h"
#include "FileError.h"
#include "HighscoreFile.h"
#include "SavedGame.h"
#include "Settings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace sudoku {
namespace {

// Lets no file grow beyond a few bytes, as a full disk would; restored at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

class FileIoTest : public test::TempDirTest {};

TEST_F(FileIoTest, FailedWriteKeepsThePreviousFile) {
    TNullHost host;
    TGame game(host);
    game.ApplyShape(1);
    game.ResetBoard();
    THighscoreLists lists;
    lists[1] = {THighscore{1, 120, 39440.5, "Jürgen"}, THighscore{1, 300, 39441.5, "Anna"}};

    const struct {
        const char* name;
        std::function<void(const std::string&)> write;
        std::string message;
    } cases[] = {
        {"Default.sav", [&](const std::string& path) { SaveGame(game, path); }, "Stream-Schreibfehler"},
        {"Score.lst", [&](const std::string& path) { WriteHighscores(path, lists); }, "Stream-Schreibfehler"},
        {"Sudoku.ini", [](const std::string& path) { TSettings{}.Write(path); },
         "In " + PathOf("Sudoku.ini") + " kann nicht geschrieben werden"},
    };
    const std::string old = "the last good file";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        WriteBytes(path, old);
        {
            FileSizeLimit limit(old.size() - 4);
            try {
                c.write(path);
                ADD_FAILURE() << "written";
            } catch (const TFileError& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
        EXPECT_EQ(ReadBytes(path), old);
        // No temporary file is left beside it.
        EXPECT_EQ(Entries(), std::vector<std::string>{c.name});
        std::filesystem::remove(path);
    }
}

TEST_F(FileIoTest, WritesThroughASymbolicLink) {
    const std::string target = PathOf("real.lst");
    const std::string link = PathOf("Score.lst");
    WriteBytes(target, "old");
    std::filesystem::create_symlink(target, link);
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST_F(FileIoTest, ReadIsBounded) {
    const std::string path = PathOf("big");
    WriteBytes(path, std::string(1000, 'x'));
    EXPECT_EQ(ReadFileBytes(path, 10), std::string(10, 'x'));
    EXPECT_EQ(ReadFileBytes(path).size(), 1000u);
}

TEST_F(FileIoTest, FolderCannotBeOpenedAsAFile) {
    try {
        ReadFileBytes(dir_.string());
        ADD_FAILURE() << "read";
    } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datei " + dir_.string() + " kann nicht geöffnet werden. Zugriff verweigert");
    }
}

} // namespace
} // namespace sudoku
