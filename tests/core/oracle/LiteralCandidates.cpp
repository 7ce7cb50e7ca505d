// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiteralCandidates.h"

namespace sudoku::oracle {

namespace {

// Rebuilds the candidate flags of a whole board from its cell values and reports through Finished
// and status. Each empty cell first gets the numbers that no related cell holds; while generating,
// hidden singles and then single candidates narrow these further. The last pass reads the flags
// the earlier ones left, so it has to follow them.
bool SameBox(const TPosition& g, int r1, int c1, int r2, int c2) {
    return r1 / g.BoxHeight == r2 / g.BoxHeight && c1 / g.BoxWidth == c2 / g.BoxWidth;
}

int CountInBox(const TPosition& g, int row, int column, int k) {
    // Integer division rounds down to the box's first row: with BoxHeight 2, row 5 gives 4.
    const int top = (row / g.BoxHeight) * g.BoxHeight;
    const int left = (column / g.BoxWidth) * g.BoxWidth;
    int count = 0;
    for (int r = top; r <= top + g.BoxHeight - 1; ++r)
        for (int c = left; c <= left + g.BoxWidth - 1; ++c)
            if (g.Cells[r][c].Candidates[k]) ++count;
    return count;
}

int CandidateCount(const TPosition& g, int r, int c) {
    int n = 0;
    for (int k = 0; k < g.GridSize; ++k)
        if (g.Cells[r][c].Candidates[k]) ++n;
    return n;
}

// Gives -1 for a cell without candidates; the caller first checks that exactly one is left, so the
// last is the only one.
int LastCandidate(const TPosition& g, int r, int c) {
    int last = -1;
    for (int k = 0; k < g.GridSize; ++k)
        if (g.Cells[r][c].Candidates[k]) last = k;
    return last;
}

} // namespace

void LiteralUpdateCandidates(TPosition& g, std::int32_t& status) {
    const int n = g.GridSize;
    // Plain candidates.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            TCell& cell = g.Cells[r][c];
            if (cell.Value == -1) {
                for (int k = 0; k < n; ++k)
                    cell.Candidates[k] = true;
                // The flags were just rebuilt, so a single found in an earlier call has to be
                // propagated again.
                cell.Propagated = false;
                for (int r2 = 0; r2 < n; ++r2) {
                    for (int c2 = 0; c2 < n; ++c2) {
                        const bool related = r2 == r || c2 == c || SameBox(g, r, c, r2, c2);
                        const int v = g.Cells[r2][c2].Value;
                        // Values count from 1 and flags from 0: a 5 clears flag 4.
                        if (related && v != -1) cell.Candidates[v - 1] = false;
                    }
                }
            } else {
                for (int k = 0; k < n; ++k)
                    cell.Candidates[k] = false;
            }
        }
    }
    if (g.Generating) {
        // Hidden single in a box.
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                TCell& cell = g.Cells[r][c];
                for (int k = 0; k < n; ++k) {
                    // Flags change in place, so later cells are counted against boxes already
                    // thinned, and the scan order shapes the result.
                    if (cell.Candidates[k] && CountInBox(g, r, c, k) == 1) {
                        for (int j = 0; j < n; ++j)
                            if (j != k) cell.Candidates[j] = false;
                        break;
                    }
                }
            }
        }
        // Single propagation.
        bool changed = true;
        while (changed) {
            changed = false;
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    TCell& cell = g.Cells[r][c];
                    if (CandidateCount(g, r, c) != 1 || cell.Propagated) continue;
                    const int k = LastCandidate(g, r, c);
                    for (int r2 = 0; r2 < n; ++r2)
                        for (int c2 = 0; c2 < n; ++c2)
                            if ((r2 != r || c2 != c) && (r2 == r || c2 == c || SameBox(g, r, c, r2, c2)))
                                g.Cells[r2][c2].Candidates[k] = false;
                    // Each cell propagates at most once per call, which makes the loop end.
                    cell.Propagated = true;
                    changed = true;
                    // Leaves only this row; the scan goes on with the next one, and changed brings
                    // another pass.
                    break;
                }
            }
        }
    }
    // Completion and dead ends.
    g.Finished = true;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (g.Cells[r][c].Value == -1) {
                g.Finished = false;
                // Otherwise status keeps the caller's value. LiteralGeneratePuzzle passes its pick
                // here, so a dead end turns the pick into -1 and counts as a miss.
                if (CandidateCount(g, r, c) == 0) status = -1;
            }
        }
    }
}

} // namespace sudoku::oracle
