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

std::string Utf8Of(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

// The name entry refuses what FitsWindows1252 refuses, so the two must agree on every
// character: it fits exactly when writing and reading it back gives it again.
TEST(Windows1252Test, FitsExactlyWhatSurvivesTheRoundTrip) {
    int fitting = 0;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        const std::string utf8 = Utf8Of(code);
        const bool survives = Windows1252ToUtf8(Utf8ToWindows1252(utf8)) == utf8;
        ASSERT_EQ(FitsWindows1252(code), survives) << std::hex << static_cast<unsigned>(code);
        fitting += survives;
    }
    // Every byte stands for one character.
    EXPECT_EQ(fitting, 256);
    for (char32_t undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_TRUE(FitsWindows1252(undefined));
    for (char32_t outside : {0x80, 0x9F, 0x142, 0x674E, 0x1F600})
        EXPECT_FALSE(FitsWindows1252(outside));
}

} // namespace
} // namespace sudoku
