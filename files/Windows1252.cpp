// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between UTF-8 and the Windows-1252 code page.
#include "files/Windows1252.h"

#include <array>
#include <cstdint>

namespace sudoku {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character, or -1 where the page has none.
int ByteOf(char32_t code) {
    // U+0080 to U+009F must not pass straight through, since those bytes carry other characters:
    // U+0080 is not in High and gives -1, while U+0081 is found at index 1 and gives 0x81.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == code) return static_cast<int>(0x80 + i);
    return -1;
}

char EncodeCodePoint(char32_t code) {
    const int byte = ByteOf(code);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

// Takes 6 bits per continuation byte, lowest bits last: U+00E9 becomes C3 A9, U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        // The code page reaches no further than the Basic Multilingual Plane.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

bool FitsWindows1252(char32_t code) {
    return ByteOf(code) >= 0;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    // Enough for the whole result: each step consumes at least one input byte and appends exactly
    // one.
    out.reserve(utf8.size());
    AppendWindows1252(out, utf8);
    return out;
}

void AppendWindows1252(std::string& out, std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            // The smallest code that needs this length; anything below it is an overlong form,
            // refused after decoding.
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        }
        // A length still 0 marks a byte that cannot start a character. The bounds test comes
        // first, so the loop never reads past the end of a truncated sequence.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0, below 0x800, and F4 90 80 80 to 0x110000; both have well-formed
        // continuation bytes and are caught only here.
        if (valid && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        if (!valid) {
            // Skip only the lead byte, so that the next character is read again on its own.
            out.push_back('?');
            ++i;
            continue;
        }
        // A valid character outside the page costs a single "?", however many bytes it took.
        out.push_back(EncodeCodePoint(code));
        i += static_cast<std::size_t>(length);
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative; unsigned, they compare and index
        // High correctly.
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : static_cast<char32_t>(byte));
    }
    return out;
}

} // namespace sudoku
