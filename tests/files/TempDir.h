// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test, removed afterwards, and small file helpers.
#pragma once

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace sudoku::test {

// Gives each test its own folder, so fixed file names cannot clash between tests. SetUp creates it
// before the test body and TearDown releases it; the helpers in between work on paths that PathOf
// builds inside it.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TestFolder>();
        dir_ = folder_->Path();
        ASSERT_FALSE(dir_.empty()) << "no temporary folder";
    }
    void TearDown() override { folder_.reset(); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // Binary mode keeps "\r\n" and "\n" as given on every platform. The assertion ends only this
    // helper, not the calling test.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    // A file that cannot be opened reads as an empty string, without a failure.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names of everything in the folder, to catch temporary files left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<TestFolder> folder_;
    std::filesystem::path dir_;
};

} // namespace sudoku::test
