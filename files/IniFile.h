// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI file reader and writer with the behaviour the settings file relies on:
// sections and keys without regard to case, integers in decimal or hexadecimal ("0x",
// "0X", "$"), Booleans as integers, defaults for anything missing or unreadable, and
// writes that touch only the key's own line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sudoku {

class TIniFile {
public:
    TIniFile() = default;
    // Reads the file now. A missing or unreadable file reads as empty.
    explicit TIniFile(std::string fileName);
    // Takes the text over; a text passed as a temporary is not copied.
    static TIniFile FromText(std::string text);

    const std::string& FileName() const { return fileName_; }
    // True when the file exists but could not be read; its values then read as missing,
    // and ReadErrorMessage says why, in German, naming the file.
    bool Unreadable() const { return unreadable_; }
    const std::string& ReadErrorMessage() const { return readErrorMessage_; }
    // The file as read, with the writes made since.
    const std::string& Text() const { return text_; }

    // The value of the first such key in the first such section, without the blanks
    // around it and without one pair of enclosing quotes; nullopt when missing.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // A value that is no 32-bit integer yields def.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    // True for every integer other than 0.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // What ReadValue gives for each of keys, found in one pass over the file; values has
    // one place per key, and its views last until the next write. At most MaxKeys keys.
    void ReadValues(std::string_view section, std::span<const std::string_view> keys,
                    std::span<std::optional<std::string_view>> values) const;

    // Replaces the key's line in place, or adds it after the last line of the section,
    // or adds the section at the end of the file. Every other line stays as it was.
    // The value must be a single line.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);

    struct TEntry {
        std::string_view Key;
        std::string_view Value;
    };
    // The same as WriteString for each entry in turn, in one pass over the file. At most
    // MaxKeys entries; with more than one, the keys are all different and plain names
    // (no "=", "[", "]" or line break), and the section holds no "]".
    void WriteStrings(std::string_view section, std::span<const TEntry> entries);
    static constexpr std::size_t MaxKeys = 16;

    // Writes the whole text to FileName() at once, creating the file if needed.
    // Throws TFileError "In %s kann nicht geschrieben werden. %s" (the system's reason).
    // A file that exists but could not be read is not overwritten, so its lines are not lost.
    void UpdateFile() const;

    // The integer syntax of ReadInteger; nullopt for anything else.
    static std::optional<std::int32_t> ParseInteger(std::string_view text);

private:
    void SetText(std::string text);

    // The file's bytes as they are to be written. Lookups walk the lines of this text
    // itself, so a file costs no structure beside it.
    std::string text_;
    std::string fileName_;
    // How lines added by a write end: as the file's first line does.
    std::string_view newline_ = "\n";
    bool unreadable_ = false;
    int readError_ = 0; // why the file could not be read
    std::string readErrorMessage_;
};

} // namespace sudoku
