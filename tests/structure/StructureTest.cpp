// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of the code, read from the sources: no two units include each other, and no
// paint handler emits a signal (painting draws what was decided before; it asks nothing
// of anybody). That no room includes one above it is the build's own business: a room
// finds only the headers of the rooms it links (see the upward-include case beside this).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Root = SUDOKU_SOURCE_DIR;
// The folders of the game's code, tests and tools aside.
const char* const Rooms[] = {"core", "files", "widgets", "view", "resources", "helpviewer", "shell"};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> SourceFiles() {
    std::vector<fs::path> files;
    for (const char* room : Rooms)
        for (const auto& entry : fs::recursive_directory_iterator(Root / room))
            if (entry.is_regular_file() &&
                (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
                files.push_back(entry.path());
    return files;
}

// A unit is a header with its source: "shell/window/Form1" for Form1.h and Form1.cpp.
std::string UnitOf(const fs::path& file) {
    return fs::relative(file, Root).replace_extension().generic_string();
}

// The project headers a file includes, as units.
std::set<std::string> IncludedUnits(const std::string& text) {
    static const std::regex include(R"re(#include "([^"]+)\.h")re");
    std::set<std::string> units;
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
        units.insert((*it)[1]);
    return units;
}

// The body of every function definition named name in text: from its opening brace to
// the matching closing one.
std::vector<std::string> Bodies(const std::string& text, const std::string& name) {
    std::vector<std::string> bodies;
    const std::regex head("\\b" + name + R"(\s*\([^;{)]*\)\s*(const\s*)?(override\s*)?\{)");
    for (std::sregex_iterator it(text.begin(), text.end(), head), end; it != end; ++it) {
        const std::size_t open = it->position() + it->length() - 1;
        int depth = 0;
        std::size_t close = open;
        for (; close < text.size(); ++close) {
            if (text[close] == '{') ++depth;
            if (text[close] == '}' && --depth == 0) break;
        }
        bodies.push_back(text.substr(open, close - open + 1));
    }
    return bodies;
}

TEST(Structure, NoTwoUnitsIncludeEachOther) {
    std::map<std::string, std::set<std::string>> includes;
    for (const fs::path& file : SourceFiles())
        for (const std::string& unit : IncludedUnits(ReadAll(file)))
            if (unit != UnitOf(file)) includes[UnitOf(file)].insert(unit);
    ASSERT_FALSE(includes.empty());
    for (const auto& [unit, reached] : includes)
        for (const std::string& other : reached)
            EXPECT_FALSE(includes.count(other) != 0 && includes[other].count(unit) != 0)
                << unit << " and " << other << " include each other";
}

TEST(Structure, PaintHandlersEmitNothing) {
    // Qt's paint handler and the game's own drawing steps, which run inside it.
    const std::regex painting(R"(\b(paintEvent|PBPaintBuffer|[A-Za-z_0-9]*Paint)\s*\()");
    const std::regex emits(R"(\b(Q_EMIT|emit)\b)");
    int handlers = 0;
    for (const fs::path& file : SourceFiles()) {
        if (file.extension() != ".cpp") continue;
        const std::string text = ReadAll(file);
        std::set<std::string> names;
        for (std::sregex_iterator it(text.begin(), text.end(), painting), end; it != end; ++it)
            names.insert((*it)[1]);
        for (const std::string& name : names)
            for (const std::string& body : Bodies(text, name)) {
                ++handlers;
                EXPECT_FALSE(std::regex_search(body, emits))
                    << name << " in " << fs::relative(file, Root) << " emits";
            }
    }
    // The board's, the number panel's and the floating panel's paint handlers at least.
    EXPECT_GE(handlers, 3);
}

} // namespace
