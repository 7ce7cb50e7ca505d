// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate bookkeeping. The rules walk the board cell by cell and box by box, which
// costs GridSize^4 steps per call on the big boards; this does the same work on bit
// sets, one word per cell and per row, column and box, and keeps every order-dependent
// effect of the hidden-single and propagation steps.
#include "core/Candidates.h"

#include <array>

namespace sudoku {

namespace {

using Mask = std::uint32_t;

int LowestBit(Mask m) {
    return __builtin_ctz(m);
}
// Exactly one bit set; cheaper than a population count on plain x86-64.
bool IsSingle(Mask m) {
    return m != 0 && (m & (m - 1)) == 0;
}

// Per-number counters of one box, bit-sliced: bit k of Digit[i] is bit i of the count of
// number k + 1. Five digits hold up to 31, enough for the 25 cells of a box.
struct SlicedCounter {
    std::array<Mask, 5> Digit{};

    void Add(Mask m) {
        Mask carry = m;
        for (Mask& d : Digit) {
            if (carry == 0) break;
            const Mask next = d & carry;
            d ^= carry;
            carry = next;
        }
    }
    // Only for numbers that were added before, so no count goes below zero.
    void Subtract(Mask m) {
        Mask borrow = m;
        for (Mask& d : Digit) {
            const Mask next = ~d & borrow;
            d ^= borrow;
            borrow = next;
        }
    }
    Mask ExactlyOne() const { return Digit[0] & ~(Digit[1] | Digit[2] | Digit[3] | Digit[4]); }
};

} // namespace

TCandidateOutcome UpdateCandidates(TBoard& cells, int boxHeight, int boxWidth, bool generating,
                                   std::int32_t& status) {
    const int g = boxHeight * boxWidth;
    const Mask full = TBoolArray::FullMask(g);

    std::array<std::array<Mask, MaxGridSize>, MaxGridSize> cand{};
    std::array<Mask, MaxGridSize> rowUsed{}, columnUsed{}, boxUsed{};
    std::array<std::array<std::uint8_t, MaxGridSize>, MaxGridSize> boxOf{};
    // Divisions are slow next to the bit work; do them once per row and column.
    std::array<int, MaxGridSize> bandBase{}, stackOf{}, boxTop{}, boxLeft{};
    for (int i = 0; i < g; ++i) {
        bandBase[i] = i / boxHeight * boxHeight;
        stackOf[i] = i / boxWidth;
        boxTop[i] = bandBase[i];
        boxLeft[i] = stackOf[i] * boxWidth;
    }

    // Plain candidates: the numbers on the board first, then every empty cell.
    int filled = 0;
    for (int r = 0; r < g; ++r) {
        const TCell* row = cells[r].data();
        for (int c = 0; c < g; ++c) {
            const int box = bandBase[r] + stackOf[c];
            boxOf[r][c] = static_cast<std::uint8_t>(box);
            const int v = row[c].Value;
            filled += v != -1;
            if (v >= 1 && v <= g) {
                const Mask bit = Mask{1} << (v - 1);
                rowUsed[r] |= bit;
                columnUsed[c] |= bit;
                boxUsed[box] |= bit;
            }
        }
    }
    // Only the propagation rules need these: the per-box counts of the hidden singles, and the
    // propagated cells of each row (filled cells keep their flag).
    std::array<SlicedCounter, MaxGridSize> counts{};
    std::array<Mask, MaxGridSize> propagated{};
    for (int r = 0; r < g; ++r) {
        for (int c = 0; c < g; ++c) {
            TCell& cell = cells[r][c];
            if (cell.Value == -1) {
                const Mask m = full & ~(rowUsed[r] | columnUsed[c] | boxUsed[boxOf[r][c]]);
                cand[r][c] = m;
                cell.Propagated = false;
                if (generating && m != 0) counts[boxOf[r][c]].Add(m);
            } else if (cell.Propagated) {
                propagated[r] |= Mask{1} << c;
            }
        }
    }

    if (generating) {
        // Hidden singles: a number with one place left in its box takes that place. Boxes do not
        // influence each other here, but within a box a cell narrowed earlier in the walk
        // changes the counts seen by the cells after it. A cell is final once visited, so
        // the same walk collects ready[r]: the columns of row r whose cell has exactly one
        // candidate and is not yet propagated.
        std::array<Mask, MaxGridSize> ready{};
        for (int r = 0; r < g; ++r) {
            for (int c = 0; c < g; ++c) {
                Mask& m = cand[r][c];
                if (m == 0) continue;
                SlicedCounter& box = counts[boxOf[r][c]];
                const Mask single = m & box.ExactlyOne();
                if (single != 0) {
                    const Mask keep = Mask{1} << LowestBit(single);
                    box.Subtract(m & ~keep);
                    m = keep;
                }
                if (IsSingle(m)) ready[r] |= Mask{1} << c;
            }
        }

        // Single propagation, at most one cell per row and pass.
        auto strike = [&](int r, int c, Mask bit) {
            Mask& m = cand[r][c];
            if (!(m & bit)) return;
            m &= ~bit;
            const Mask column = Mask{1} << c;
            if (IsSingle(m) && !(propagated[r] & column))
                ready[r] |= column;
            else
                ready[r] &= ~column;
        };

        bool changed = true;
        while (changed) {
            changed = false;
            for (int r = 0; r < g; ++r) {
                if (ready[r] == 0) continue;
                const int c = LowestBit(ready[r]);
                const Mask bit = cand[r][c];
                for (int i = 0; i < g; ++i) {
                    if (i != c) strike(r, i, bit);
                    if (i != r) strike(i, c, bit);
                }
                const int top = boxTop[r];
                const int left = boxLeft[c];
                for (int br = top; br < top + boxHeight; ++br)
                    for (int bc = left; bc < left + boxWidth; ++bc)
                        if (br != r && bc != c) strike(br, bc, bit);
                propagated[r] |= Mask{1} << c;
                ready[r] &= ~(Mask{1} << c);
                changed = true;
            }
        }
    }

    // Completion and dead ends, while the results go back into the cells.
    // The sets are subsets of the full mask already, so they go in as they are.
    bool complete = true;
    bool deadEnd = false;
    for (int r = 0; r < g; ++r) {
        TCell* row = cells[r].data();
        const Mask rowPropagated = propagated[r];
        for (int c = 0; c < g; ++c) {
            TCell& cell = row[c];
            cell.Candidates.SetBitsUnchecked(cand[r][c]);
            if (generating) cell.Propagated = rowPropagated >> c & 1u;
            if (cell.Value == -1) {
                complete = false;
                deadEnd |= cand[r][c] == 0;
            }
        }
    }
    if (deadEnd) status = -1;
    return {complete, filled};
}

} // namespace sudoku
