// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the INI reader and the settings on top of it: any text parses without loss,
// every setting reads in range, and written settings read back as written.
#include "files/IniFile.h"
#include "files/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sudoku;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TIniFile ini = TIniFile::FromText(std::string(text));
    if (ini.Text() != text) __builtin_trap();

    TSettings settings;
    settings.Read(ini);
    if (settings.GameSize < 0 || settings.GameSize > 7 || settings.GameMode > 3) __builtin_trap();

    // Write something other than what was read, so every key is really replaced.
    TSettings changed = settings;
    changed.GameSize = (settings.GameSize + 1) % 8;
    changed.Left = settings.Left ^ 0x5A5A;
    changed.ValueActive = !settings.ValueActive;
    changed.Write(ini);
    TSettings read;
    read.Read(TIniFile::FromText(ini.Text()));
    if (!(read == changed)) __builtin_trap();
    return 0;
}
