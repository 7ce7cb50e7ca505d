// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the settings in "Sudoku.ini".
#include "Settings.h"

#include "Board.h"
#include "IniFile.h"

namespace sudoku {

namespace {
constexpr std::string_view Section = "Sudoku";
}

void TSettings::Read(const std::string& fileName) {
    Read(TIniFile(fileName));
}

void TSettings::Read(const TIniFile& ini) {
    const TSettings def;
    GameSize = ini.ReadInteger(Section, "GameSize", def.GameSize);
    if (GameSize < 0 || GameSize >= ShapeCount) GameSize = def.GameSize;
    // The level is a byte: only the low 8 bits of the value count.
    GameMode = static_cast<std::uint8_t>(ini.ReadInteger(Section, "GameMode", def.GameMode) & 0xFF);
    if (GameMode >= LevelCount) GameMode = def.GameMode;
    ShowPossibilities = ini.ReadBool(Section, "ShowPossibilities", def.ShowPossibilities);
    Panik = ini.ReadBool(Section, "Panik", def.Panik);
    ValueActive = ini.ReadBool(Section, "ValueActive", def.ValueActive);
    Left = ini.ReadInteger(Section, "Left", def.Left);
    Top = ini.ReadInteger(Section, "Top", def.Top);
    Width = ini.ReadInteger(Section, "Width", def.Width);
    Height = ini.ReadInteger(Section, "Height", def.Height);
    Left_I = ini.ReadInteger(Section, "Left_I", def.Left_I);
    Top_I = ini.ReadInteger(Section, "Top_I", def.Top_I);
    Maximized = ini.ReadInteger(Section, "WindowState", 0) == 1;
}

void TSettings::Write(const std::string& fileName) const {
    TIniFile ini(fileName);
    Write(ini);
    ini.UpdateFile();
}

void TSettings::Write(TIniFile& ini) const {
    ini.WriteInteger(Section, "GameSize", GameSize);
    ini.WriteInteger(Section, "GameMode", GameMode);
    ini.WriteBool(Section, "ShowPossibilities", ShowPossibilities);
    ini.WriteBool(Section, "Panik", Panik);
    ini.WriteBool(Section, "ValueActive", ValueActive);
    ini.WriteInteger(Section, "Left", Left);
    ini.WriteInteger(Section, "Top", Top);
    ini.WriteInteger(Section, "Width", Width);
    ini.WriteInteger(Section, "Height", Height);
    ini.WriteInteger(Section, "Left_I", Left_I);
    ini.WriteInteger(Section, "Top_I", Top_I);
    ini.WriteInteger(Section, "WindowState", Maximized ? 1 : 0);
}

} // namespace sudoku
