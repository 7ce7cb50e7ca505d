// SPDX-License-Identifier: GPL-3.0-or-later
// The INI reader and writer.
#include "files/IniFile.h"

#include "files/FileError.h"
#include "files/FileIo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace sudoku {

namespace {

// Character classes as tables: a lookup walks every line of the file, so the per-character
// tests are kept to a load each.
constexpr std::array<bool, 256> BlankChars = [] {
    std::array<bool, 256> blank{};
    for (const unsigned char c : {' ', '\t', '\r', '\v', '\f'})
        blank[c] = true;
    return blank;
}();

constexpr std::array<char, 256> UpperChars = [] {
    std::array<char, 256> upper{};
    for (std::size_t c = 0; c < upper.size(); ++c)
        upper[c] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper;
}();

bool IsBlank(char c) {
    return BlankChars[static_cast<unsigned char>(c)];
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperChars[static_cast<unsigned char>(a[i])] != UpperChars[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

// One line of the text.
struct TLine {
    std::size_t Begin = 0;
    // The end of the line's own text: its "\n" or "\r\n", or the end of the text.
    std::size_t End = 0;
    // Where the next line begins. Equal to End for the last line when no line end follows it.
    std::size_t Next = 0;
};

// The line that begins at begin, which lies inside the text.
TLine LineAt(std::string_view text, std::size_t begin) {
    TLine line{begin, text.size(), text.size()};
    const auto newline = text.find('\n', begin);
    if (newline != std::string_view::npos) {
        line.End = newline > begin && text[newline - 1] == '\r' ? newline - 1 : newline;
        line.Next = newline + 1;
    }
    return line;
}

std::string_view Content(std::string_view text, const TLine& line) {
    return text.substr(line.Begin, line.End - line.Begin);
}

// The section name of a header line "[name]", given without its leading blanks, or
// nullopt for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const auto close = line.find(']');
    return Trim(close == std::string_view::npos ? line : line.substr(0, close));
}

// The first header line of the section.
std::optional<TLine> FindHeader(std::string_view text, std::string_view section) {
    const std::string_view wanted = Trim(section);
    for (std::size_t begin = 0; begin < text.size();) {
        const TLine line = LineAt(text, begin);
        if (const auto name = HeaderName(TrimLeft(Content(text, line))); name && SameName(*name, wanted))
            return line;
        begin = line.Next;
    }
    return std::nullopt;
}

// A set of name lengths as bits; every length from 63 on shares the last bit.
std::uint64_t LengthBit(std::size_t length) {
    return 1ull << std::min<std::size_t>(length, 63);
}

// Keys without their blanks, and the set of their lengths: most lines of a file are
// passed over on their name's length alone.
struct TWanted {
    std::array<std::string_view, TIniFile::MaxKeys> Names;
    std::uint64_t Lengths = 0;

    template <typename TGetKey> TWanted(std::size_t count, TGetKey key) {
        for (std::size_t k = 0; k < count; ++k) {
            Names[k] = Trim(key(k));
            Lengths |= LengthBit(Names[k].size());
        }
    }
};

// The key of a "key=value" line given without its leading blanks, and where its "=" is.
struct TKeyLine {
    std::string_view Name;
    std::size_t Equals = std::string_view::npos;
};

TKeyLine KeyLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return {Trim(line.substr(0, equals)), equals};
}

std::string_view ValueOf(std::string_view line, std::size_t equals) {
    std::string_view value = Trim(line.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    if (!FileExists(fileName_)) return;
    try {
        SetText(ReadFileBytes(fileName_));
    } catch (const TFileError& error) {
        // Reads fall back to the defaults, as with a missing file.
        unreadable_ = true;
        readError_ = error.Error();
        readErrorMessage_ = error.what();
    }
}

TIniFile TIniFile::FromText(std::string text) {
    TIniFile ini;
    ini.SetText(std::move(text));
    return ini;
}

void TIniFile::SetText(std::string text) {
    text_ = std::move(text);
    // New lines follow the file's own convention.
    const auto newline = text_.find('\n');
    if (newline != std::string::npos) newline_ = newline > 0 && text_[newline - 1] == '\r' ? "\r\n" : "\n";
}

void TIniFile::ReadValues(std::string_view section, std::span<const std::string_view> keys,
                          std::span<std::optional<std::string_view>> values) const {
    assert(keys.size() == values.size() && keys.size() <= MaxKeys);
    std::fill(values.begin(), values.end(), std::nullopt);
    const std::string_view text(text_);
    const auto header = FindHeader(text, section);
    if (!header) return;
    const TWanted wanted(keys.size(), [keys](std::size_t k) { return keys[k]; });
    std::size_t left = keys.size();
    for (std::size_t begin = header->Next; left > 0 && begin < text.size();) {
        const TLine line = LineAt(text, begin);
        begin = line.Next;
        const std::string_view content = TrimLeft(Content(text, line));
        if (HeaderName(content)) break;
        const TKeyLine key = KeyLine(content);
        if (key.Equals == std::string_view::npos || (wanted.Lengths & LengthBit(key.Name.size())) == 0)
            continue;
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (!values[k] && SameName(key.Name, wanted.Names[k])) {
                values[k] = ValueOf(content, key.Equals);
                --left;
            }
    }
}

std::optional<std::string> TIniFile::ReadValue(std::string_view section, std::string_view key) const {
    std::optional<std::string_view> value;
    ReadValues(section, {&key, 1}, {&value, 1});
    if (!value) return std::nullopt;
    return std::string(*value);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    std::optional<std::string_view> value;
    ReadValues(section, {&key, 1}, {&value, 1});
    return std::string(value.value_or(def));
}

std::optional<std::int32_t> TIniFile::ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    // Hexadecimal takes all 32 bits ("$FFFFFFFF" is -1); decimal must fit the sign.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        const int digit = base == 16 ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (magnitude > limit) return std::nullopt;
    }
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const {
    std::optional<std::string_view> value;
    ReadValues(section, {&key, 1}, {&value, 1});
    if (!value) return def;
    return ParseInteger(*value).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const TEntry entry{key, value};
    WriteStrings(section, {&entry, 1});
}

void TIniFile::WriteStrings(std::string_view section, std::span<const TEntry> entries) {
    assert(entries.size() <= MaxKeys);
    if (entries.empty()) return;
    // One entry alone cannot disturb another's line, nor lose the section it adds.
    assert(entries.size() == 1 || section.find_first_of("]\r\n") == std::string_view::npos);
    std::size_t growth = section.size() + 6;
    for (const TEntry& entry : entries) {
        assert(entry.Value.find_first_of("\r\n") == std::string_view::npos);
        assert(entries.size() == 1 || entry.Key.find_first_of("=[]\r\n") == std::string_view::npos);
        growth += entry.Key.size() + entry.Value.size() + 3;
    }
    const auto appendEntry = [](std::string& to, const TEntry& entry) {
        to.append(entry.Key).append(1, '=').append(entry.Value);
    };

    const std::string_view text(text_);
    const auto header = FindHeader(text, section);
    if (!header) {
        text_.reserve(text_.size() + growth);
        if (!text_.empty() && text_.back() != '\n') text_.append(newline_);
        text_.append(1, '[').append(section).append(1, ']').append(newline_);
        for (const TEntry& entry : entries) {
            appendEntry(text_, entry);
            text_.append(newline_);
        }
        return;
    }

    // The lines to replace, in the order of the file, and the last non-blank line of the
    // section: new keys go after it, so blank lines before the next section stay there.
    struct TReplaced {
        std::size_t Begin;
        std::size_t End;
        std::size_t Entry;
    };
    std::array<TReplaced, MaxKeys> replaced;
    std::size_t replacedCount = 0;
    std::uint32_t found = 0; // one bit per entry
    TLine after = *header;
    const TWanted wanted(entries.size(), [entries](std::size_t k) { return entries[k].Key; });
    for (std::size_t begin = header->Next; begin < text.size();) {
        const TLine line = LineAt(text, begin);
        begin = line.Next;
        const std::string_view content = TrimLeft(Content(text, line));
        if (content.empty()) continue;
        if (HeaderName(content)) break;
        after = line;
        const TKeyLine key = KeyLine(content);
        if (key.Equals == std::string_view::npos || (wanted.Lengths & LengthBit(key.Name.size())) == 0)
            continue;
        for (std::size_t k = 0; k < entries.size(); ++k)
            if ((found & (1u << k)) == 0 && SameName(key.Name, wanted.Names[k])) {
                found |= 1u << k;
                replaced[replacedCount++] = {line.Begin, line.End, k};
                break;
            }
    }

    std::string written;
    written.reserve(text.size() + growth);
    std::size_t copied = 0;
    for (std::size_t i = 0; i < replacedCount; ++i) {
        written.append(text.substr(copied, replaced[i].Begin - copied));
        appendEntry(written, entries[replaced[i].Entry]);
        copied = replaced[i].End;
    }
    if (static_cast<std::size_t>(std::popcount(found)) < entries.size()) {
        written.append(text.substr(copied, after.Next - copied));
        copied = after.Next;
        // The section's last line was the file's last line, without a line end.
        if (after.End == after.Next) written.append(newline_);
        for (std::size_t k = 0; k < entries.size(); ++k)
            if ((found & (1u << k)) == 0) {
                appendEntry(written, entries[k]);
                written.append(newline_);
            }
    }
    written.append(text.substr(copied));
    text_ = std::move(written);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::UpdateFile() const {
    if (unreadable_) throw IniWriteError(fileName_, readError_);
    try {
        WriteFileAtomically(fileName_, text_);
    } catch (const TFileError& error) {
        throw IniWriteError(fileName_, error.Error());
    }
}

} // namespace sudoku
