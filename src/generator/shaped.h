// What the shaped puzzles' files share (levels.cpp, shaped_workers.cpp): a grid of a -l or -y
// run as a candidate, drawn by the thread that owns the run's random sequence, judged by any.
#pragma once

#include "generator/generator.h"

/// What one grid's thinning aims at: the range its rating must lie in, and the stopping rule.
struct Aim {
    TenthsRange range;
    LevelStrategy strategy;
};

/// The first `aimedGrids` grids of a puzzle aim at `aimed` (its share of the level), the
/// others at `fallback` (the whole level).
struct Aims {
    Aim aimed;
    int aimedGrids;
    Aim fallback;
};

inline Aim aimOfGrid(const Aims& aims, int grid) { return grid < aims.aimedGrids ? aims.aimed : aims.fallback; }

/// One grid of a shaped run. Drawing it takes every random value it needs (its fill, the
/// order of its orbits); judging it takes none, so another thread may judge it.
struct ShapedCandidate {
    ShapeRequest request;
    Orbits orbits;
    int grid[cellCount];
    int order[cellCount];
    Aim aim;
    unsigned judgeSeed;       // -t: seeds the sequence the judging draws from (drawn with the grid)
    RandomState randomAfter;  // the sequence just after this grid was drawn
    bool kept;                // judged: this grid's puzzle meets the request
    int puzzle[cellCount];    // with kept
};

/// Draws the next complete grid (createGrid, which uses the calling thread's board and
/// random sequence) and the order of its orbits into `candidate`, whose request and
/// orbits are set. None.
void drawCandidate(Aim aim, ShapedCandidate* candidate);

/// Thins and rates `candidate` as makeShapedPuzzle would, setting kept and puzzle. Uses
/// only the calling thread's rater memory: any thread may judge any candidate.
void judgeCandidate(ShapedCandidate* candidate);

/// judgeCandidate for a -t request without a -n target (practice.cpp): the puzzle and, when
/// the method starts from a stored puzzle rather than the drawn grid, its solution in grid.
void judgePracticeCandidate(ShapedCandidate* candidate);

/// Whether `puzzle`'s solve-mode search tries more than `numberOfGuesses` digits (0: true).
bool branchesEnough(const int* puzzle, int numberOfGuesses);

/// makeShapedPuzzleOn with workers, the aims of each grid given.
int makeWithWorkers(ShapedWorkers* workers, const ShapeRequest& request, const Aims& aims, int gridLimit, int* puzzle,
                    int* solution);
