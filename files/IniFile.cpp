// SPDX-License-Identifier: GPL-3.0-or-later
// The INI reader and writer.
#include "IniFile.h"

#include "FileError.h"
#include "FileIo.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <limits>

namespace sudoku {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// The section name of a header line "[name]", or nullopt for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const auto close = line.find(']');
    return Trim(close == std::string_view::npos ? line : line.substr(0, close));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

TIniFile::TLine TIniFile::NewLine(std::string_view text, TEnding ending) {
    TLine line;
    line.Begin = text_.size();
    line.Length = text.size();
    line.Ending = ending;
    text_.append(text);
    const std::string_view view = LineText(line);
    std::string_view name;
    if (const auto header = HeaderName(view)) {
        line.Header = true;
        name = *header;
    } else if (const auto equals = view.find('='); equals != std::string_view::npos) {
        line.HasKey = true;
        name = Trim(view.substr(0, equals));
    } else {
        return line;
    }
    const auto begin = static_cast<std::size_t>(name.data() - view.data());
    // A name beyond 4 GB names nothing the game looks for.
    if (begin + name.size() > std::numeric_limits<std::uint32_t>::max()) {
        line.Header = line.HasKey = false;
        return line;
    }
    line.NameBegin = static_cast<std::uint32_t>(begin);
    line.NameLength = static_cast<std::uint32_t>(name.size());
    return line;
}

std::string_view TIniFile::LineText(const TLine& line) const {
    return std::string_view(text_).substr(line.Begin, line.Length);
}

std::string_view TIniFile::LineName(const TLine& line) const {
    return LineText(line).substr(line.NameBegin, line.NameLength);
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    if (!FileExists(fileName_)) return;
    try {
        SetText(ReadFileBytes(fileName_));
    } catch (const TFileError& error) {
        // Reads fall back to the defaults, as with a missing file.
        unreadable_ = true;
        readError_ = error.Error();
    }
}

TIniFile TIniFile::FromText(std::string_view text) {
    TIniFile ini;
    ini.SetText(text);
    return ini;
}

void TIniFile::SetText(std::string_view text) {
    lines_.clear();
    text_.clear();
    text_.reserve(text.size());
    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    bool endingSeen = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        if (newline == std::string_view::npos) {
            lines_.push_back(NewLine(text, TEnding::None));
            break;
        }
        const bool crlf = newline > 0 && text[newline - 1] == '\r';
        lines_.push_back(
            NewLine(text.substr(0, crlf ? newline - 1 : newline), crlf ? TEnding::CrLf : TEnding::Lf));
        text.remove_prefix(newline + 1);
        // New lines follow the file's own convention.
        if (!endingSeen) {
            newline_ = lines_.back().Ending;
            endingSeen = true;
        }
    }
}

std::string TIniFile::Text() const {
    std::string text;
    text.reserve(text_.size() + 2 * lines_.size());
    for (const TLine& line : lines_) {
        text += LineText(line);
        if (line.Ending == TEnding::CrLf) text += '\r';
        if (line.Ending != TEnding::None) text += '\n';
    }
    return text;
}

int TIniFile::FindSection(std::string_view section) const {
    const std::string_view wanted = Trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].Header && lines_[i].NameLength == wanted.size() &&
            SameName(LineName(lines_[i]), wanted))
            return static_cast<int>(i);
    return -1;
}

int TIniFile::SectionEnd(int header) const {
    int i = header + 1;
    while (i < static_cast<int>(lines_.size()) && !lines_[i].Header)
        ++i;
    return i;
}

int TIniFile::FindKey(int header, std::string_view key) const {
    const int end = SectionEnd(header);
    const std::string_view wanted = Trim(key);
    for (int i = header + 1; i < end; ++i)
        if (lines_[i].HasKey && lines_[i].NameLength == wanted.size() &&
            SameName(LineName(lines_[i]), wanted))
            return i;
    return -1;
}

std::optional<std::string> TIniFile::ReadValue(std::string_view section, std::string_view key) const {
    const int header = FindSection(section);
    if (header < 0) return std::nullopt;
    const int line = FindKey(header, key);
    if (line < 0) return std::nullopt;
    const std::string_view text = LineText(lines_[line]);
    std::string_view value = Trim(text.substr(text.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const auto value = ReadValue(section, key);
    return value ? *value : std::string(def);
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
    const auto value = ReadValue(section, key);
    if (!value) return def;
    return ParseInteger(*value).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    assert(value.find_first_of("\r\n") == std::string_view::npos);
    std::string text(key);
    text.append(1, '=').append(value);
    const int header = FindSection(section);
    if (header >= 0) {
        const int line = FindKey(header, key);
        if (line >= 0) {
            lines_[line] = NewLine(text, lines_[line].Ending);
            return;
        }
        // After the section's last non-blank line, so blank lines before the next section stay there.
        int after = SectionEnd(header) - 1;
        while (after > header && Trim(LineText(lines_[after])).empty())
            --after;
        if (lines_[after].Ending == TEnding::None) lines_[after].Ending = newline_;
        lines_.insert(lines_.begin() + after + 1, NewLine(text, newline_));
        return;
    }
    if (!lines_.empty() && lines_.back().Ending == TEnding::None) lines_.back().Ending = newline_;
    std::string heading(1, '[');
    heading.append(section).push_back(']');
    lines_.push_back(NewLine(heading, newline_));
    lines_.push_back(NewLine(text, newline_));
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
        WriteFileAtomically(fileName_, Text());
    } catch (const TFileError& error) {
        throw IniWriteError(fileName_, error.Error());
    }
}

} // namespace sudoku
