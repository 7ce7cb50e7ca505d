// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the settings in "Sudoku.ini".
#include "files/Settings.h"

#include "core/Board.h"
#include "files/IniFile.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace sudoku {

namespace {

constexpr std::string_view Section = "Sudoku";

// The twelve keys in their order in the file.
enum TKey : std::size_t {
    KGameSize,
    KGameMode,
    KShowPossibilities,
    KPanik,
    KValueActive,
    KLeft,
    KTop,
    KWidth,
    KHeight,
    KLeft_I,
    KTop_I,
    KWindowState,
    KeyCount
};

constexpr std::array<std::string_view, KeyCount> Keys{
    "GameSize", "GameMode", "ShowPossibilities", "Panik", "ValueActive", "Left", "Top", "Width", "Height",
    "Left_I",   "Top_I",    "WindowState"};

} // namespace

void TSettings::Read(const std::string& fileName) {
    Read(TIniFile(fileName));
}

void TSettings::Read(const TIniFile& ini) {
    // All twelve in one pass: each lookup of its own would walk the file again.
    std::array<std::optional<std::string_view>, KeyCount> values;
    ini.ReadValues(Section, Keys, values);
    const auto integer = [&values](TKey key, std::int32_t def) {
        return values[key] ? TIniFile::ParseInteger(*values[key]).value_or(def) : def;
    };
    const auto boolean = [&integer](TKey key, bool def) { return integer(key, def ? 1 : 0) != 0; };

    const TSettings def;
    GameSize = integer(KGameSize, def.GameSize);
    if (GameSize < 0 || GameSize >= ShapeCount) GameSize = def.GameSize;
    // The level is a byte: only the low 8 bits of the value count.
    GameMode = static_cast<std::uint8_t>(integer(KGameMode, def.GameMode) & 0xFF);
    if (GameMode >= LevelCount) GameMode = def.GameMode;
    ShowPossibilities = boolean(KShowPossibilities, def.ShowPossibilities);
    Panik = boolean(KPanik, def.Panik);
    ValueActive = boolean(KValueActive, def.ValueActive);
    Left = integer(KLeft, def.Left);
    Top = integer(KTop, def.Top);
    Width = integer(KWidth, def.Width);
    Height = integer(KHeight, def.Height);
    Left_I = integer(KLeft_I, def.Left_I);
    Top_I = integer(KTop_I, def.Top_I);
    Maximized = integer(KWindowState, 0) == 1;
}

void TSettings::Write(const std::string& fileName) const {
    TIniFile ini(fileName);
    Write(ini);
    ini.UpdateFile();
}

void TSettings::Write(TIniFile& ini) const {
    const std::array<std::int32_t, KeyCount> numbers{
        GameSize, GameMode, ShowPossibilities, Panik, ValueActive, Left, Top, Width, Height,
        Left_I,   Top_I,    Maximized ? 1 : 0};
    // Room for "-2147483648"; the texts are built here so that no key costs an allocation.
    std::array<std::array<char, 12>, KeyCount> texts;
    std::array<TIniFile::TEntry, KeyCount> entries;
    for (std::size_t k = 0; k < KeyCount; ++k) {
        const auto end = std::to_chars(texts[k].data(), texts[k].data() + texts[k].size(), numbers[k]).ptr;
        entries[k] = {Keys[k],
                      std::string_view(texts[k].data(), static_cast<std::size_t>(end - texts[k].data()))};
    }
    ini.WriteStrings(Section, entries);
}

} // namespace sudoku
