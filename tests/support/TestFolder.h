// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' temporary folders: each named "sudoku-test-XXXXXX" in the temporary folder
// (under CTest the run's own, which the run's last step expects to find empty again) and
// removed when its test ends, pass or fail, unless SUDOKU_KEEP_TEST_FILES=1 keeps it for a
// look afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace sudoku::test {

// The name of every test's temporary folder, as mkdtemp and QTemporaryDir take it.
inline constexpr const char* TestFolderName = "sudoku-test-XXXXXX";

inline bool KeepTestFiles() {
    const char* keep = std::getenv("SUDOKU_KEEP_TEST_FILES");
    return keep != nullptr && *keep != '\0' && std::string_view(keep) != "0";
}

// A fresh folder, removed with this object unless the files are to be kept. Its path is
// empty when none could be made. name: a template for mkdtemp, for a folder inside one of
// the tests' own.
class TestFolder {
public:
    explicit TestFolder(const char* name = TestFolderName) {
        std::error_code error;
        std::string path = (std::filesystem::temp_directory_path(error) / name).string();
        if (!error && ::mkdtemp(path.data()) != nullptr) path_ = path;
    }
    ~TestFolder() {
        if (path_.empty() || KeepTestFiles()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace sudoku::test
