// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: cells, box shapes, levels and the glyphs of numbers.
// Everything here is plain data; the rules that change it live in TGame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// The largest board is 25 x 25, so one 32-bit word holds a whole candidate or mark set.
constexpr int MaxGridSize = 25;

// A fixed-capacity array of GridSize Booleans. Kept as one bit word because the large
// boards have 625 cells and the candidate rules work on whole sets at once.
class TBoolArray {
public:
    class Ref {
    public:
        Ref(TBoolArray& owner, int index) : owner_(owner), index_(index) {}
        Ref& operator=(bool value) {
            owner_.Set(index_, value);
            return *this;
        }
        Ref& operator=(const Ref& other) { return *this = static_cast<bool>(other); }
        operator bool() const { return owner_.Get(index_); }

    private:
        TBoolArray& owner_;
        int index_;
    };

    TBoolArray() = default;
    TBoolArray(int size, bool value) { Resize(size, value); }

    int size() const { return size_; }
    void Resize(int size, bool value) {
        size_ = static_cast<std::uint8_t>(size);
        bits_ = value ? FullMask(size) : 0u;
    }
    bool Get(int index) const { return (bits_ >> index) & 1u; }
    void Set(int index, bool value) {
        if (value)
            bits_ |= (1u << index);
        else
            bits_ &= ~(1u << index);
    }
    void Fill(bool value) { bits_ = value ? FullMask(size_) : 0u; }
    bool operator[](int index) const { return Get(index); }
    Ref operator[](int index) { return Ref(*this, index); }

    // Bit k stands for entry k.
    std::uint32_t Bits() const { return bits_; }
    // For callers that know the bits lie within the array's size.
    void SetBitsUnchecked(std::uint32_t bits) { bits_ = bits; }
    int Count() const { return __builtin_popcount(bits_); }

    static std::uint32_t FullMask(int size) { return size >= 32 ? ~0u : ((1u << size) - 1u); }

    friend bool operator==(const TBoolArray&, const TBoolArray&) = default;

private:
    std::uint32_t bits_ = 0;
    std::uint8_t size_ = 0;
};

// One cell of the board. The field order is the order of the saved game.
struct TCell {
    std::int32_t Value = -1; // 1..GridSize, -1 when empty
    TBoolArray Candidates;   // entry k: number k + 1 is still possible here
    TBoolArray Marks;        // the player's pencil marks
    bool Given = false;
    bool Entered = false;
    bool Propagated = false;
    bool Grouped = false;

    friend bool operator==(const TCell&, const TCell&) = default;
};

using TBoard = std::vector<std::vector<TCell>>;

// A cell position as the window sees it: X is the column, Y the row.
struct TPoint {
    std::int32_t X = -1;
    std::int32_t Y = -1;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TShape {
    int BoxHeight;
    int BoxWidth;
    std::string_view Caption; // menu item caption
    std::string_view Hint;    // toolbar hint
};

constexpr int ShapeCount = 8;
constexpr int LevelCount = 4;

// Indexed by GameSize; the first number of a caption is the box height.
inline constexpr std::array<TShape, ShapeCount> Shapes{{
    {2, 4, "2 x 4", "neues Spielfeld mit 2x4 Feldern"},
    {3, 3, "3 x 3", "neues Spielfeld mit 3x3 Feldern"},
    {2, 5, "2 x 5", "neues Spielfeld mit 2x5 Feldern"},
    {3, 4, "3 x 4", "neues Spielfeld mit 3x4 Feldern"},
    {3, 5, "3 x 5", "neues Spielfeld mit 3x5 Feldern"},
    {4, 4, "4 x 4", "neues Spielfeld mit 4x4 Feldern"},
    {4, 5, "4 x 5", "neues Spielfeld mit 4x5 Feldern"},
    {5, 5, "5 x 5", "neues Spielfeld mit 5x5 Feldern"},
}};

struct TLevel {
    std::string_view Caption;
    std::string_view Hint;
    int KeepPercent; // share of all cells that stay given
};

// Indexed by GameMode.
inline constexpr std::array<TLevel, LevelCount> Levels{{
    {"leicht", "leichte Spielstufe wählen", 65},
    {"mittel", "mittlere Spielstufe wählen", 45},
    {"schwer", "schwere Spielstufe wählen", 35},
    {"leer", "mit leerem Spielfeld starten", 0},
}};

// 1..9 as the digit, 10..25 as "A".."P".
char GlyphOf(int number);
// The inverse of GlyphOf for one character (either case of a letter); -1 if none.
int NumberOfGlyph(char glyph);

// Number of given cells a new puzzle keeps for a shape and level.
int KeepCount(int gameSize, int gameMode);

// Points for one accepted number: 20, 40, 60 or 80.
constexpr int MoveValueOf(int gameMode) {
    return 20 * (gameMode + 1);
}

// Seconds without an accepted number before the clock charges the idle penalty.
int IdleThreshold(int gameSize, int gameMode);

} // namespace sudoku
