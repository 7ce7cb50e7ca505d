// SPDX-License-Identifier: GPL-3.0-or-later
// The code page conversion of highscore names.
#include "files/Windows1252.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

TEST(Windows1252Test, Utf8ToCodePage) {
    const struct {
        const char* utf8;
        std::string bytes;
    } cases[] = {
        {"Jürgen", "J\xFCrgen"},
        {"ÄÖÜäöüß", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
        {"\u00A0ÿ", "\xA0\xFF"},
        {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ", "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94"
                                        "\x95\x96\x97\x98\x99\x9A\x9B\x9C"
                                        "\x9E\x9F"},
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        {"\u0080", "?"}, // a C1 control that the page gives to the euro sign
        {"Ā", "?"},      // Latin Extended-A
        {"雪", "?"},
        {"a😀b", "a?b"},          // one "?" for a character outside the BMP
        {"\xC3", "?"},           // cut sequence
        {"\xC3(", "?("},         // broken continuation: the next character survives
        {"\xC0\xAF", "??"},      // overlong
        {"\xED\xA0\x80", "???"}, // surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes);
    }
}

TEST(Windows1252Test, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
    EXPECT_EQ(Windows1252ToUtf8("\x80\xE4\x9F"), "€äŸ");
}

} // namespace
} // namespace sudoku
