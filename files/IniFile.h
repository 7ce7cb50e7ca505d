// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI file reader and writer with the behaviour the Windows version relies on:
// sections and keys without regard to case, integers in decimal or hexadecimal ("0x",
// "0X", "$"), Booleans as integers, defaults for anything missing or unreadable, and
// writes that touch only the key's own line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

class TIniFile {
public:
    TIniFile() = default;
    // Reads the file now. A missing or unreadable file reads as empty.
    explicit TIniFile(std::string fileName);
    static TIniFile FromText(std::string_view text);

    const std::string& FileName() const { return fileName_; }
    std::string Text() const;

    // The value of the first such key in the first such section, without the blanks
    // around it and without one pair of enclosing quotes; nullopt when missing.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // A value that is no 32-bit integer yields def.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    // True for every integer other than 0.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // Replaces the key's line in place, or adds it after the last line of the section,
    // or adds the section at the end of the file. Every other line stays as it was.
    // The value must be a single line.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the whole text to FileName() at once, creating the file if needed.
    // Throws TFileError "In %s kann nicht geschrieben werden. %s" (the system's reason).
    // A file that exists but could not be read is not overwritten, so its lines are not lost.
    void UpdateFile() const;

    // The integer syntax of ReadInteger; nullopt for anything else.
    static std::optional<std::int32_t> ParseInteger(std::string_view text);

private:
    // How a line ends: nothing (the last line), "\n" or "\r\n".
    enum class TEnding : std::uint8_t { None, Lf, CrLf };

    // One line, as a part of text_, kept small: a file of many lines costs few allocations.
    struct TLine {
        std::size_t Begin = 0;
        std::size_t Length = 0;
        // The section name of a header or the key of a "key=value" line, without blanks,
        // from the line's start.
        std::uint32_t NameBegin = 0;
        std::uint32_t NameLength = 0;
        TEnding Ending = TEnding::None;
        // What the line is, found once when it is made: every lookup passes over every line.
        bool Header = false; // "[name]"
        bool HasKey = false; // "key=value"
    };

    // Appends text to text_ and returns it as a line.
    TLine NewLine(std::string_view text, TEnding ending);
    std::string_view LineText(const TLine& line) const;
    std::string_view LineName(const TLine& line) const;
    void SetText(std::string_view text);
    // Index of the section's header line, or -1.
    int FindSection(std::string_view section) const;
    // First line after the section's header that is not part of it.
    int SectionEnd(int header) const;
    int FindKey(int header, std::string_view key) const;

    std::vector<TLine> lines_;
    // The text of every line; a line that changes gets its new text appended.
    std::string text_;
    std::string fileName_;
    TEnding newline_ = TEnding::Lf;
    bool unreadable_ = false;
    int readError_ = 0; // why the file could not be read
};

} // namespace sudoku
