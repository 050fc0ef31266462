// The generator's own sequence must be glibc's random() sequence for every seed: the golden
// files of generate mode were made with it, and every platform must print the same puzzles.
#include <gtest/gtest.h>

#include <cstdlib>

#include "generator/generator.h"

namespace {

// The values glibc's random() gives right after srandom(seed), on x86-64 (the first five).
struct KnownSequence {
    unsigned seed;
    long values[5];
};
const KnownSequence knownSequences[] = {
    {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
    {0, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},  // 0 seeds as 1
};

TEST(RandomSequence, GivesTheKnownValuesOfASeed) {
    for (const KnownSequence& known : knownSequences) {
        SCOPED_TRACE(known.seed);
        RandomState state;
        seedRandom(&state, known.seed);
        for (long value : known.values) EXPECT_EQ(nextRandom(&state), value);
    }
}

#if defined(__GLIBC__) && defined(__x86_64__)
// Where the C library is glibc, its own random() is the reference: seeds of every size,
// those whose int form is negative included, over a stretch longer than the table.
TEST(RandomSequence, EqualsTheCLibrarysRandomForEverySeedTried) {
    const unsigned seeds[] = {2, 3, 7, 42, 12345, 99999, 2147483647u, 2147483648u, 4294967295u, 4000000000u};
    for (unsigned seed : seeds) {
        SCOPED_TRACE(seed);
        srandom(seed);
        RandomState state;
        seedRandom(&state, seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(nextRandom(&state), random()) << "value " << i;
    }
}
#endif

}  // namespace
