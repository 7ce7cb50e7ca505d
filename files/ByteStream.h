// SPDX-License-Identifier: GPL-3.0-or-later
// Fields back to back, as the saved-game and highscore formats lay them out:
// little-endian 32-bit integers, one-byte Booleans, 8-byte IEEE doubles and raw bytes.
#pragma once

#include "files/FileError.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku {

class TByteWriter {
public:
    void Int32(std::int32_t value) { Append<4>(static_cast<std::uint32_t>(value)); }
    void Bool(bool value) { bytes_.push_back(value ? '\1' : '\0'); }
    void Double(double value) { Append<8>(std::bit_cast<std::uint64_t>(value)); }
    void Bytes(std::string_view bytes) { bytes_.append(bytes); }

    const std::string& Data() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }
    // Room for size bytes in all, so that a file of known length grows only once.
    void Reserve(std::size_t size) { bytes_.reserve(size); }

private:
    // Little-endian, the whole field at once.
    template <std::size_t Size, typename TBits> void Append(TBits bits) {
        char field[Size];
        for (std::size_t i = 0; i < Size; ++i)
            field[i] = static_cast<char>((bits >> (8 * i)) & 0xFFu);
        bytes_.append(field, Size);
    }

    std::string bytes_;
};

// Every read past the end throws "Stream-Lesefehler" and consumes nothing.
class TByteReader {
public:
    explicit TByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

    std::int32_t Int32() {
        std::uint32_t bits = 0;
        for (unsigned char byte : Take(4))
            bits = (bits >> 8) | (static_cast<std::uint32_t>(byte) << 24);
        return static_cast<std::int32_t>(bits);
    }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
    double Double() {
        std::uint64_t bits = 0;
        for (unsigned char byte : Take(8))
            bits = (bits >> 8) | (static_cast<std::uint64_t>(byte) << 56);
        return std::bit_cast<double>(bits);
    }
    std::string_view Bytes(std::size_t count) { return Take(count); }

private:
    std::string_view Take(std::size_t count) {
        if (count > Remaining()) throw ReadError();
        const std::string_view part = bytes_.substr(pos_, count);
        pos_ += count;
        return part;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace sudoku
