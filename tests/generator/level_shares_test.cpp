// The shares of -l: which part of its range each puzzle of a batch aims at. The parts and
// percentages are the README's level table; every stretch of a batch, from its first
// puzzle, must take them about in proportion.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "shaped_checks.h"

namespace {

using Part = SharePart;

// How many of the ordinals first..first+count-1 aim at each part of `range`.
std::map<Part, int> partsTaken(TenthsRange range, std::uint64_t first, int count) {
    std::map<Part, int> taken;
    for (int k = 0; k < count; ++k) {
        const TenthsRange part = shareOf(range, first + static_cast<std::uint64_t>(k));
        ++taken[{part.minTenths, part.maxTenths}];
    }
    return taken;
}

// A thousand puzzles take each share within half a percent; twenty consecutive ones,
// wherever they start (a seed starts the count), within one puzzle of it.
TEST(LevelShares, EveryStretchOfABatchTakesEachPartInProportion) {
    for (const LevelShares& level : levelShareTable()) {
        SCOPED_TRACE(level.level);
        const TenthsRange range = {level.minTenths, level.maxTenths};  // 999 is openTenths
        const std::map<Part, int> thousand = partsTaken(range, 0, 1000);
        EXPECT_EQ(thousand.size(), level.percent.size());
        for (const auto& [part, percent] : level.percent) {
            SCOPED_TRACE(testing::Message() << "part " << part.first << "-" << part.second);
            EXPECT_NEAR(thousand.count(part) ? thousand.at(part) : 0, percent * 10, 5);
            for (std::uint64_t first : {0ull, 1ull, 7ull, 1000003ull, 4294967295ull}) {
                const std::map<Part, int> twenty = partsTaken(range, first, 20);
                EXPECT_NEAR(twenty.count(part) ? twenty.at(part) : 0, percent / 5.0, 1.0) << "from " << first;
            }
        }
    }
}

// A range of one's own takes the parts of the scale it overlaps, cut to the range; a part
// that is left with no rating a puzzle can have is dropped.
TEST(LevelShares, ARangeTakesThePartsItOverlapsCutToIt) {
    const struct {
        TenthsRange range;
        std::vector<Part> parts;
    } cases[] = {
        {{20, 24}, {{20, 22}, {23, 24}}},
        {{24, 25}, {{25, 25}}},  // 2.4 is no rating: the medium part is dropped
        {{10, 10}, {{10, 10}}},
        {{70, 79}, {{70, 79}}},
        {{44, 46}, {{44, 44}, {45, 45}, {46, 46}}},
        {{30, openTenths}, {{30, 31}, {32, 39}, {40, 44}, {45, 45}, {46, 64}, {65, openTenths}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.minTenths << "-" << c.range.maxTenths);
        std::vector<Part> parts;
        for (const auto& [part, count] : partsTaken(c.range, 0, 200)) parts.push_back(part);
        EXPECT_EQ(parts, c.parts);
    }
}

}  // namespace
