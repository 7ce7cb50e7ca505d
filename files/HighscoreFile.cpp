// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the highscore file.
#include "files/HighscoreFile.h"

#include "files/ByteStream.h"
#include "files/FileError.h"
#include "files/FileIo.h"
#include "files/Windows1252.h"

namespace sudoku {

namespace {

// How many records each list is about to gain, from the heads of the records alone, so
// that every list grows at most once. Only room is made from it; the reading decides.
std::array<std::size_t, ShapeCount> RecordsPerList(std::string_view bytes) {
    const auto int32At = [bytes](std::size_t pos) {
        std::uint32_t bits = 0;
        for (std::size_t i = 4; i-- > 0;)
            bits = (bits << 8) | static_cast<unsigned char>(bytes[pos + i]);
        return static_cast<std::int32_t>(bits);
    };
    constexpr std::size_t Head = 20; // shape, points, date and name length
    std::array<std::size_t, ShapeCount> counts{};
    std::size_t pos = 0;
    while (bytes.size() - pos >= Head) {
        const std::int32_t shape = int32At(pos);
        const std::int32_t length = int32At(pos + 16);
        if (shape < 0 || shape >= ShapeCount || length < 0 ||
            static_cast<std::size_t>(length) > bytes.size() - pos - Head)
            break;
        ++counts[static_cast<std::size_t>(shape)];
        pos += Head + static_cast<std::size_t>(length);
    }
    return counts;
}

} // namespace

void ParseHighscores(std::string_view bytes, THighscoreLists& lists, const std::string& fileName) {
    const auto counts = RecordsPerList(bytes);
    for (std::size_t shape = 0; shape < lists.size(); ++shape)
        lists[shape].reserve(lists[shape].size() + counts[shape]);
    TByteReader in(bytes);
    while (!in.AtEnd()) {
        THighscore entry;
        entry.GameSize = in.Int32();
        entry.Points = in.Int32();
        entry.Date = in.Double();
        const std::int32_t length = in.Int32();
        if (entry.GameSize < 0 || entry.GameSize >= ShapeCount || length < 0)
            throw TFileError("Die Datei " + fileName + " enthält keine gültige Highscore-Liste.");
        // Bytes() checks the length against what is left, so a wild length allocates nothing.
        entry.Name = Windows1252ToUtf8(in.Bytes(static_cast<std::size_t>(length)));
        lists[entry.GameSize].push_back(std::move(entry));
    }
}

void ReadHighscores(const std::string& fileName, THighscoreLists& lists) {
    if (!FileExists(fileName)) return;
    ParseHighscores(ReadFileBytes(fileName), lists, fileName);
}

std::string HighscoreBytes(const THighscoreLists& lists) {
    // A name never grows in the code page, so this is room enough for the whole file.
    std::size_t size = 0;
    for (const auto& list : lists)
        for (const THighscore& entry : list)
            size += 20 + entry.Name.size();
    TByteWriter out;
    out.Reserve(size);
    std::string name; // one buffer for every name
    for (const auto& list : lists) {
        for (const THighscore& entry : list) {
            name.clear();
            AppendWindows1252(name, entry.Name);
            out.Int32(entry.GameSize);
            out.Int32(entry.Points);
            out.Double(entry.Date);
            out.Int32(static_cast<std::int32_t>(name.size()));
            out.Bytes(name);
        }
    }
    return out.Take();
}

void WriteHighscores(const std::string& fileName, const THighscoreLists& lists) {
    WriteFileAtomically(fileName, HighscoreBytes(lists));
}

} // namespace sudoku
