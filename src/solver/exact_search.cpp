// The exact search: a complete search that counts a puzzle's solutions up to a limit. It shares
// nothing with the board or the two-candidate search; all its state is local.
//
// Representation. The grid is three bands of three rows. For each digit and band one 27-bit
// word holds the band's cells that may still take the digit:
//
//     bit of cell (row r of the band, column c) = 9r + c      cell index = 27 * band + bit
//     row 0:  0  1  2 |  3  4  5 |  6  7  8
//     row 1:  9 10 11 | 12 13 14 | 15 16 17
//     row 2: 18 19 20 | 21 22 23 | 24 25 26
//
// A placed cell stays only in its own digit's word, with its row, column and block peers
// gone from that word; a second set per band holds the cells not yet placed. A search
// level copies this state (124 bytes) instead of undoing placements.
//
// Propagation, cheapest first, repeated until nothing changes:
//  1. Band pass, for each word that lost a cell: inside a band a digit sits once in each of
//     the three rows and once in each of the three blocks, so its rows map one to one onto
//     its blocks. A row's three cells in one block form a triad; a table keeps only the
//     triads that lie on some such map (locked candidates within the band, pointing and
//     claiming at once). A row left with one cell holds the digit there; a block left with
//     one cell leaves its row with one cell after the table, so block singles come free.
//  2. Naked singles, for the bands that changed: counting the nine digit words of a band
//     with once/twice accumulators gives the unplaced cells with no candidate left (a
//     contradiction) and those with exactly one.
//  3. Hidden singles in columns, for the digits that changed: the same counting over the
//     nine rows of one digit.
//  4. Stack pass, for the digits that changed: the one-to-one rule of step 1 with the bands
//     as rows and a stack's three columns as blocks (locked candidates within stacks).
// A later step runs only when the earlier ones have nothing left to do. Each placement
// checks that its cell can still take the digit, so a board whose cells are all placed
// obeys the rules, and givens that repeat a digit in a unit fail at their placement.
//
// Branching: on the unplaced cell with two candidates that has the most unplaced peers
// (the last such when several tie), else on the first with the fewest candidates; each
// digit is tried on a copy of the state, the last one on the state itself. The search
// stops at the second solution.
//
// Measured and kept (guesses and callgrind instructions per puzzle at -O3, each given as
// top1465 / hardest1106):
//  - Column singles: guesses per puzzle on 17clue 4.7 against 29, on top1465 59 against 88
//    (before the stack pass). Run only for the changed digits they cost 8 to 10% fewer
//    instructions than for all nine.
//  - The stack pass for the changed digits only, not all nine at each quiet point:
//    71,000 against 53,000 top1465 puzzles per second.
//  - The two-candidate cell with the most unplaced peers instead of the first one found:
//    guesses 20 / 278 against 38 / 570, instructions 109,000 / 1,075,000 against
//    144,000 / 1,634,000 (serg_multi, whose puzzles have several solutions: 10% more).
// Tried and rejected:
//  - Other choices among the two-candidate cells (guesses, instructions): the most
//    candidates of its two digits among its peers 24 / 272, 143,000 / 1,264,000 (counting
//    costs more than it saves); the same within the band only 26 / 315; the most
//    two-candidate peers 23 / 384; peers plus two-candidate peers 20 / 290, 116,000 /
//    1,232,000; the first such cell of the band with the fewest unplaced cells 39 / 638.
//  - Comparing each word with a copy taken at its last band pass instead of keeping change
//    bits (removals become a single AND): 169,000 / 1,970,000 instructions against
//    145,000 / 1,660,000 (first-cell branching).
//  - Marking a digit's other two band words as changed, unchecked, when a placement clears
//    its column there: 116,000 / 1,138,000 instructions against 103,000 / 1,007,000.
//  - Column singles and stack passes as one step after the naked singles: no change.

#include <array>
#include <bit>
#include <cstdint>

#include "solver/solver.h"

namespace {

using Word = std::uint32_t;

constexpr int bandCount = 3;
constexpr int digitCount = 9;
constexpr int wordCount = digitCount * bandCount;
constexpr Word wholeBand = (Word{1} << 27) - 1;
constexpr Word wholeRow = 0x1FF;
constexpr Word firstColumn = 0x40201;  // bits 0, 9, 18: column 0 of a band
constexpr Word firstBlock = 0x1C0E07;  // bits 0-2, 9-11, 18-20: block 0 of a band

// One search level. Word 3 * digit + band of `candidates` is that digit's cells in that
// band (digit 0 stands for 1). `changed` has bit 3 * digit + band set when the word lost a
// cell since its last band pass: the band passes still to run.
struct State {
    Word candidates[wordCount];
    Word unplaced[bandCount];
    Word changed;
};

struct Run {
    long solutions;
    long guesses;
    int* solution;
    long limit;  // the search stops at this many solutions
};

// rowTriads[x] for a row x of 9 bits (bit = column): bit k set when block k's three
// columns hold a cell.   x: c8 ... c0  ->  bit 2: c8|c7|c6, bit 1: c5|c4|c3, bit 0: c2|c1|c0
constexpr std::array<std::uint8_t, 512> rowTriads = [] {
    std::array<std::uint8_t, 512> table{};
    for (unsigned x = 0; x < 512; ++x)
        for (unsigned k = 0; k < 3; ++k)
            if ((x >> (3 * k)) & 7u) table[x] = static_cast<std::uint8_t>(table[x] | 1u << k);
    return table;
}();

// oneToOne[m] for a 3 x 3 matrix m of bits, bit 3 * i + j meaning "line i may meet line
// j": the union of the one-to-one maps of lines i onto lines j that m allows; 0 when m
// allows none.
//   m bits:  i = 0: 0 1 2   i = 1: 3 4 5   i = 2: 6 7 8   (j = 0 1 2)
constexpr std::array<std::uint16_t, 512> oneToOne = [] {
    constexpr int maps[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::array<std::uint16_t, 512> table{};
    for (unsigned m = 0; m < 512; ++m)
        for (const auto& map : maps) {
            unsigned allowed = 0;
            for (int i = 0; i < 3; ++i) allowed |= 1u << (3 * i + map[i]);
            if ((allowed & m) == allowed) table[m] = static_cast<std::uint16_t>(table[m] | allowed);
        }
    return table;
}();

// permittedCells[t] for the triads t of one digit in one band (bit 3 * row + block, the
// rows and blocks of a band being the lines i and j of oneToOne): the cells of the triads
// that oneToOne[t] keeps; 0 when it keeps none.
//   t bits:  row 0: 0 1 2   row 1: 3 4 5   row 2: 6 7 8   (block 0 1 2)
//   cells:   row r, block k  ->  bits 9r + 3k .. 9r + 3k + 2
constexpr std::array<Word, 512> permittedCells = [] {
    std::array<Word, 512> table{};
    for (unsigned t = 0; t < 512; ++t)
        for (unsigned triad = 0; triad < 9; ++triad)
            if ((oneToOne[t] >> triad) & 1u) table[t] |= Word{7} << (9 * (triad / 3) + 3 * (triad % 3));
    return table;
}();

// bandPeers[i]: the cells of bit i's row and block within its band, without bit i.
constexpr std::array<Word, 27> bandPeers = [] {
    std::array<Word, 27> table{};
    for (unsigned i = 0; i < 27; ++i)
        table[i] = ((wholeRow << (9 * (i / 9))) | (firstBlock << (3 * (i % 9 / 3)))) & ~(Word{1} << i);
    return table;
}();
constexpr Word peersInBand(int bit) { return bandPeers[static_cast<unsigned>(bit)]; }

// Removes `cells` from word `index`, noting the word as changed when it loses any.
inline void removeCells(State& s, int index, Word cells) {
    const Word before = s.candidates[index];
    s.candidates[index] = before & ~cells;
    s.changed |= Word{before != s.candidates[index]} << index;
}

// The columns of `cells` (bits of one band) over the whole band.
constexpr Word columnsOf(Word cells) { return ((cells | cells >> 9 | cells >> 18) & wholeRow) * firstColumn; }

// Takes the columns of `cells`, which digit `digit` now holds in band `band`, from the
// digit's words of the other two bands.
inline void clearColumns(State& s, int digit, int band, Word cells) {
    const Word columns = columnsOf(cells);
    removeCells(s, 3 * digit + (band + 1) % 3, columns);
    removeCells(s, 3 * digit + (band + 2) % 3, columns);
}

// Takes `cells` of band `band` from every digit's word but `digit`'s.
inline void clearOtherDigits(State& s, int digit, int band, Word cells) {
    for (int other = 0; other < digitCount; ++other)
        if (other != digit) removeCells(s, 3 * other + band, cells);
}

// Places digit `digit` (0..8) at bit `bit` of band `band`. Returns false when the cell can
// no longer take the digit; the board is then only fit to be dropped.
bool place(State& s, int digit, int band, int bit) {
    const Word cell = Word{1} << bit;
    if ((s.candidates[3 * digit + band] & cell) == 0) return false;
    clearOtherDigits(s, digit, band, cell);
    removeCells(s, 3 * digit + band, peersInBand(bit));
    clearColumns(s, digit, band, cell);
    s.unplaced[band] &= ~cell;
    return true;
}

// Locked candidates and row singles of word `index` (see step 1 above).
// Returns false on a contradiction: some row or block of the band cannot take the digit.
bool passBand(State& s, int index) {
    const int band = index % 3;
    Word word = s.candidates[index];
    const Word triads = rowTriads[word & wholeRow] | Word{rowTriads[(word >> 9) & wholeRow]} << 3 |
                        Word{rowTriads[word >> 18]} << 6;
    word &= permittedCells[triads];
    if (word == 0) return false;
    s.candidates[index] = word;
    Word singles = 0;
    for (int row = 0; row < 3; ++row) {
        const Word cells = (word >> (9 * row)) & wholeRow;
        if ((cells & (cells - 1)) == 0) singles |= cells << (9 * row);
    }
    // The table left no other cell of the digit in a single's block, and the single is
    // alone in its row: only the other digits and the other bands lose cells.
    singles &= s.unplaced[band];
    if (singles == 0) return true;
    s.unplaced[band] &= ~singles;
    clearOtherDigits(s, index / 3, band, singles);
    clearColumns(s, index / 3, band, singles);
    return true;
}

// The digit (0..8) that `cell` of `band` may take first; digitCount when none.
int firstDigitOf(const State& s, int band, Word cell) {
    int digit = 0;
    while (digit < digitCount && (s.candidates[3 * digit + band] & cell) == 0) ++digit;
    return digit;
}

// Naked singles of the bands in `bands` (bit b: band b). Returns -1 on a contradiction (an
// unplaced cell without candidates), else the number of cells placed.
int placeNakedSingles(State& s, Word bands) {
    int placed = 0;
    for (; bands != 0; bands &= bands - 1) {
        const int band = std::countr_zero(bands);
        Word once = 0, twice = 0;
        for (int digit = 0; digit < digitCount; ++digit) {
            twice |= once & s.candidates[3 * digit + band];
            once |= s.candidates[3 * digit + band];
        }
        if ((s.unplaced[band] & ~once) != 0) return -1;
        for (Word singles = once & ~twice & s.unplaced[band]; singles != 0;
             singles &= singles - 1, ++placed) {
            const int bit = std::countr_zero(singles);
            const Word cell = Word{1} << bit;
            const int digit = firstDigitOf(s, band, cell);
            if (digit == digitCount) return -1;  // an earlier single took its last candidate
            // No other digit's word holds the cell.
            removeCells(s, 3 * digit + band, peersInBand(bit));
            clearColumns(s, digit, band, cell);
            s.unplaced[band] &= ~cell;
        }
    }
    return placed;
}

// Hidden singles in columns, for the digits in `digits` (bit d: digit d). Returns -1 on a
// contradiction (a column that cannot take one of them), else the number of cells placed.
int placeColumnSingles(State& s, Word digits) {
    int placed = 0;
    for (; digits != 0; digits &= digits - 1) {
        const int digit = std::countr_zero(digits);
        Word any = 0, once = 0, twice = 0;
        for (int band = 0; band < bandCount; ++band) {
            const Word word = s.candidates[3 * digit + band];
            const Word open = word & s.unplaced[band];
            any |= word | word >> 9 | word >> 18;
            for (int row = 0; row < 3; ++row) {
                const Word cells = (open >> (9 * row)) & wholeRow;
                twice |= once & cells;
                once |= cells;
            }
        }
        if ((any & wholeRow) != wholeRow) return -1;
        for (Word columns = once & ~twice; columns != 0; columns &= columns - 1, ++placed) {
            const Word column = firstColumn << std::countr_zero(columns);
            int band = 0;
            while (band < bandCount && (s.candidates[3 * digit + band] & s.unplaced[band] & column) == 0)
                ++band;
            if (band == bandCount) return -1;  // an earlier placement took the column's cell
            const int bit = std::countr_zero(s.candidates[3 * digit + band] & s.unplaced[band] & column);
            if (!place(s, digit, band, bit)) return -1;
        }
    }
    return placed;
}

// Locked candidates within the stacks for digit `digit`: the same one-to-one rule as in a
// band, with the bands as the lines i and a stack's three columns as the lines j (a digit
// sits once in each column of the stack and once in each of its blocks). Returns false on
// a contradiction.
bool passStacks(State& s, int digit) {
    Word* words = &s.candidates[3 * digit];
    // bit 9 * band + column: the column may hold the digit within the band
    const Word columns = ((words[0] | words[0] >> 9 | words[0] >> 18) & wholeRow) |
                         ((words[1] | words[1] >> 9 | words[1] >> 18) & wholeRow) << 9 |
                         ((words[2] | words[2] >> 9 | words[2] >> 18) & wholeRow) << 18;
    Word kept = 0;
    for (int stack = 0; stack < 3; ++stack) {
        const Word spread = (columns >> (3 * stack)) & firstBlock;  // bits 9 * band + k
        const Word matrix = (spread & 7) | (spread >> 6 & 0x38) | (spread >> 12 & 0x1C0);
        const Word allowed = oneToOne[matrix];
        if (allowed == 0) return false;
        kept |= ((allowed & 7) | (allowed & 0x38) << 6 | (allowed & 0x1C0) << 12) << (3 * stack);
    }
    for (int band = 0; band < bandCount; ++band)
        removeCells(s, 3 * digit + band, ~(((kept >> (9 * band)) & wholeRow) * firstColumn) & wholeBand);
    return true;
}

// Runs the deductions until none applies. Returns false on a contradiction.
bool propagate(State& s) {
    Word digitsChanged = 0;   // bit d: digit d lost a cell since its last stack pass
    Word columnsChanged = 0;  // bit d: digit d lost a cell since its last column-single pass
    Word bandsChanged = 0;    // bit b: band b lost a candidate since its last naked-single pass
    for (;;) {
        while (s.changed != 0) {
            const int index = std::countr_zero(s.changed);
            s.changed &= s.changed - 1;
            digitsChanged |= Word{1} << (index / 3);
            columnsChanged |= Word{1} << (index / 3);
            bandsChanged |= Word{1} << (index % 3);
            if (!passBand(s, index)) return false;
        }
        int placed = placeNakedSingles(s, bandsChanged);
        bandsChanged = 0;
        if (placed == 0) {
            placed = placeColumnSingles(s, columnsChanged);
            columnsChanged = 0;
        }
        if (placed < 0) return false;
        if (placed > 0) continue;
        for (; digitsChanged != 0; digitsChanged &= digitsChanged - 1)
            if (!passStacks(s, std::countr_zero(digitsChanged))) return false;
        if (s.changed == 0) return true;
    }
}

// The unplaced cells of band `band` with exactly two candidates.
Word twoCandidateCells(const State& s, int band) {
    Word once = 0, twice = 0, thrice = 0;
    for (int digit = 0; digit < digitCount; ++digit) {
        const Word word = s.candidates[3 * digit + band];
        thrice |= twice & word;
        twice |= once & word;
        once |= word;
    }
    return twice & ~thrice & s.unplaced[band];
}

// The number of unplaced peers of bit `bit` of band `band` (0..20). One 64-bit count
// instead of three: the generic x86-64 build has no popcount instruction, so each
// std::popcount is a library call (three of them cost 5% more instructions in all).
int unplacedPeers(const State& s, int band, int bit) {
    const int column = bit % 9;
    const std::uint64_t inColumn = ((s.unplaced[(band + 1) % 3] >> column) & firstColumn) |
                                   ((s.unplaced[(band + 2) % 3] >> column) & firstColumn) << 1;
    return std::popcount(std::uint64_t{s.unplaced[band] & peersInBand(bit)} | inColumn << 32);
}

// The unplaced cell to branch on, as 27 * band + bit: of the cells with two candidates the
// one with the most unplaced peers (the last such when several tie), whose placement
// reaches the most of the board; when there is none, the first cell with the fewest
// candidates. None when every cell is placed: not called then.
int pickBranchCell(const State& s) {
    int best = -1, mostPeers = -1;
    for (int band = 0; band < bandCount; ++band)
        for (Word pairs = twoCandidateCells(s, band); pairs != 0; pairs &= pairs - 1) {
            const int bit = std::countr_zero(pairs);
            const int peers = unplacedPeers(s, band, bit);
            if (peers >= mostPeers) {
                mostPeers = peers;
                best = 27 * band + bit;
            }
        }
    if (best >= 0) return best;
    int fewest = digitCount + 1;
    for (int band = 0; band < bandCount; ++band)
        for (Word open = s.unplaced[band]; open != 0; open &= open - 1) {
            const Word cell = open & (0u - open);
            int count = 0;
            for (int digit = 0; digit < digitCount; ++digit)
                count += (s.candidates[3 * digit + band] & cell) != 0;
            if (count < fewest) {
                fewest = count;
                best = 27 * band + std::countr_zero(cell);
            }
        }
    return best;
}

bool isComplete(const State& s) { return (s.unplaced[0] | s.unplaced[1] | s.unplaced[2]) == 0; }

// Notes a completed board; the first one is written out as the solution.
void recordSolution(const State& s, Run& run) {
    if (run.solutions++ != 0) return;
    for (int index = 0; index < wordCount; ++index)
        for (Word cells = s.candidates[index]; cells != 0; cells &= cells - 1)
            run.solution[27 * (index % 3) + std::countr_zero(cells)] = index / 3 + 1;
}

// Searches below the propagated, incomplete state `s`, which it may overwrite; stops once
// `run` holds its limit of solutions.
void search(State& s, Run& run) {
    const int cellIndex = pickBranchCell(s);
    const int band = cellIndex / 27, bit = cellIndex % 27;
    const Word cell = Word{1} << bit;
    Word digits = 0;
    for (int digit = 0; digit < digitCount; ++digit)
        if (s.candidates[3 * digit + band] & cell) digits |= Word{1} << digit;
    for (; digits != 0 && run.solutions < run.limit; digits &= digits - 1) {
        ++run.guesses;
        const bool last = (digits & (digits - 1)) == 0;
        State copy;
        State& next = last ? s : (copy = s);
        if (!place(next, std::countr_zero(digits), band, bit) || !propagate(next)) continue;
        if (isComplete(next))
            recordSolution(next, run);
        else
            search(next, run);
    }
}

// The board with the givens placed. Returns false when a value lies outside 0..9 or the
// givens repeat a digit in a unit.
bool placeGivens(const int* puzzle, State& s) {
    for (Word& word : s.candidates) word = wholeBand;
    for (Word& open : s.unplaced) open = wholeBand;
    s.changed = 0;
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] < 0 || puzzle[cell] > 9) return false;
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] != 0 && !place(s, puzzle[cell] - 1, cell / 27, cell % 27)) return false;
    return true;
}

// The board of a position: every cell keeps its candidates and nothing more; propagation
// places the cells left with one.
void startFromCandidates(const std::uint16_t* candidates, State& s) {
    for (Word& word : s.candidates) word = wholeBand;
    for (Word& open : s.unplaced) open = wholeBand;
    s.changed = 0;
    for (int cell = 0; cell < 81; ++cell)
        for (int digit = 0; digit < digitCount; ++digit)
            if ((candidates[cell] >> digit & 1u) == 0)
                removeCells(s, 3 * digit + cell / 27, Word{1} << (cell % 27));
}

// Counts the solutions below the board `s` (the start of a search, not yet propagated) up to
// `limit` (at least 1), the first into `solution`.
long searchFrom(State& s, int* solution, long limit, long* guesses) {
    Run run{0, 0, solution, limit};
    if (propagate(s)) {
        if (isComplete(s))
            recordSolution(s, run);
        else
            search(s, run);
    }
    *guesses = run.guesses;
    return run.solutions;
}

// Counts the solutions of `puzzle` up to `limit` (at least 1), the first into `solution`.
long runSearch(const int* puzzle, int* solution, long limit, long* guesses) {
    State s;
    if (!placeGivens(puzzle, s)) {
        *guesses = 0;
        return 0;
    }
    return searchFrom(s, solution, limit, guesses);
}

}  // namespace

int solveExactlyCountingGuesses(const int* puzzle, int* solution, long* guesses) {
    return static_cast<int>(runSearch(puzzle, solution, 2, guesses));
}

long countSolutions(const int* puzzle, long limit, int* solution) {
    long guesses = 0;
    return runSearch(puzzle, solution, limit < 1 ? 1 : limit, &guesses);
}

int solveExactly(const int* puzzle, int* solution) {
    long guesses = 0;
    return solveExactlyCountingGuesses(puzzle, solution, &guesses);
}

long countSolutionsWithin(const std::uint16_t* candidates, long limit, int* solution) {
    State s;
    startFromCandidates(candidates, s);
    long guesses = 0;
    return searchFrom(s, solution, limit < 1 ? 1 : limit, &guesses);
}

int solveExactlyWithin(const std::uint16_t* candidates, int* solution) {
    return static_cast<int>(countSolutionsWithin(candidates, 2, solution));
}
