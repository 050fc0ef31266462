// The solvers. Generate mode's uniqueness test: single-candidate deductions and the search
// that branches on two-candidate cells, telling one completed grid from none or several;
// they work on board.arrayFields and read the candidate lists that updateAvailables keeps.
// Solve mode's complete search (solveExactly): a search of its own, on its own state.
#pragma once

#include <cstdint>

#include "board/board.h"

/// The one cell of the row starting at `rowStart` (row * 9) whose candidate list holds
/// `digit`; -1 when no cell or more than one cell can take it.
int checkUniquesInRow(int rowStart, int digit);

/// The same over column `column` (0..8), visited top to bottom.
int checkUniquesInCol(int column, int digit);

/// The same over the block starting at `blockStart`, visited column by column.
int checkUniquesInBlock(int blockStart, int digit);

/// Naked singles: fills every cell whose list holds exactly one digit, judged by the lists
/// as they stood at the call. Returns the number of cells filled (0 = nothing written, and
/// then no update either); after a non-zero result the lists are up to date.
int solveOnes();

/// Hidden singles: a row pass, a column pass and a block pass, each followed by an update.
/// Returns the number of placements of the three passes together (0 = none).
int solveUniques();

/// solveOnes and solveUniques as the search runs them: on lists that are current (they
/// match arrayFields), with `masks` matching the lists (see ListMasks). Same placements,
/// lists and results. The sweep looks only at cells that an update left with one
/// candidate since the last sweep; a hidden-single pass only at units whose lists changed
/// since that kind of pass last looked; updates touch only the peers of the placed cells,
/// and a pass that placed nothing makes none.
int solveOnesOnCurrentLists(ListMasks* masks);
int solveUniquesOnCurrentLists(ListMasks* masks);

/// Solves board.arrayFields by deduction cycles and branching on two-candidate cells
/// (generate mode's uniqueness test).
/// Returns 1 when the search completed exactly one valid grid (copied into `resultGrid`)
/// and no board of the search stalled; -1 when it completed two or more (`resultGrid`
/// holds the last); else 0: nothing completed, or a board stalled with no two-candidate
/// cell (it may hide further solutions, so uniqueness is unproven), or the givens break
/// the rules (then nothing is searched). Adds one to board.guesses per branching.
/// `nestingLevel` is 0 from outside.
int solvePuzzle(int* resultGrid, int nestingLevel);

/// Counts the solutions of `puzzle` (81 values, row by row: 0 an empty cell, 1..9 a given)
/// up to two. Returns 0 when it has none (also when the givens break the rules or a value
/// lies outside 0..9), 1 when it has exactly one (written into `solution`), 2 when it has
/// two or more (`solution` then unspecified). Uses only its own local state: not the board.
int solveExactly(const int* puzzle, int* solution);

/// solveExactly that also reports in `guesses` how many digits it tried at branching cells,
/// every try counted (a cell with two candidates whose both digits were tried adds 2); 0
/// when no branching was needed. Returns what solveExactly returns.
int solveExactlyCountingGuesses(const int* puzzle, int* solution, long* guesses);

/// Counts the solutions of `puzzle` up to `limit` (a limit below 1 counts as 1): returns
/// 0..limit, `limit` meaning that many or more; 0 also when the givens break the rules or a
/// value lies outside 0..9. The first solution found goes into `solution` (unspecified when
/// none). Local state only, as solveExactly.
long countSolutions(const int* puzzle, long limit, int* solution);

/// countSolutions for a position given by each cell's candidates (81 digit masks, bit d - 1
/// for digit d): the grids that put in every cell one of its candidates. A cell with one
/// candidate is no different from a given; 0 when a cell has none.
long countSolutionsWithin(const std::uint16_t* candidates, long limit, int* solution);

/// countSolutionsWithin up to two, as solveExactly counts.
int solveExactlyWithin(const std::uint16_t* candidates, int* solution);
