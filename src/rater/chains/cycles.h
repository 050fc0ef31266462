// What the cycle finders and the nested chains share about a cycle (its nodes as a chain
// search reads them, links.h): its kind and what it removes.
#pragma once

#include <cstdint>

#include "rater/grid.h"

namespace rater {

/// True when every node of the `count` nodes is of one digit (an X-cycle).
bool sameDigit(const std::int16_t* nodes, int count);

/// True when every off -> on link of the cycle stays in its cell (a Y-cycle).
bool onlyCellLinks(const std::int16_t* nodes, int count);

/// What a cycle removes: the candidates outside its cells that each of its two configurations
/// rules out (the digit in a peer of a cell the configuration sets to it), added to
/// `removed` (per cell, a digit mask) unless it is nullptr. False when it removes nothing, or
/// when a candidate appears twice in it.
bool cycleRemovals(const Grid& grid, const std::int16_t* nodes, int count, std::uint16_t* removed);

}  // namespace rater
