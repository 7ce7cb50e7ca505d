// SPDX-License-Identifier: GPL-3.0-or-later
// Names in "Score.lst" are 8-bit text in the Windows-1252 code page, as the highscore
// format stores them; the program itself works in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace sudoku {

// Whether the code page keeps the character: it has a byte that reads back as the same
// character. The five unassigned bytes count, as they read back as the C1 controls of
// their numbers (below); every other C1 control and all beyond the page do not.
bool FitsWindows1252(char32_t code);

// A character the code page lacks, and every byte that is not valid UTF-8, becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);
// The same, appended to out.
void AppendWindows1252(std::string& out, std::string_view utf8);

// The five bytes the code page leaves unassigned become U+0081, U+008D, U+008F, U+0090
// and U+009D, the C1 controls of the same numbers, so every name survives a read and a
// write.
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace sudoku
