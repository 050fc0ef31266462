// The generator's own random sequence. For a seed it gives exactly the values glibc's
// random() gives after srandom(seed) on a 64-bit system, so a seed makes the same puzzle
// with every C library and on every platform, the WebAssembly build's included.
//
// The method is glibc's default, an additive feedback generator over a table of 31 words:
//   table[0] = seed (1 for seed 0); table[i] = 16807 * table[i - 1] mod 2147483647, i = 1..30
//   (computed as 16807 * lo - 2836 * hi in a signed 32-bit word, hi and lo being the word
//   divided by and taken modulo 127773, plus 2147483647 when negative); then, with a front index
//   starting 3 places ahead of the rear index, every value is
//     table[front] += table[rear] (32-bit wrap-around); value = that word >> 1 (31 bits)
//   and both indices step forward by one, wrapping at 31. The first 310 values are discarded.
#include "generator/generator.h"

namespace {

constexpr int tableSize = 31;
constexpr int frontLead = 3;
constexpr int warmUpValues = 10 * tableSize;

long advance(RandomState* state) {
    std::uint32_t& front = state->table[state->front];
    front += state->table[state->rear];
    const long value = static_cast<long>(front >> 1);
    state->front = (state->front + 1) % tableSize;
    state->rear = (state->rear + 1) % tableSize;
    return value;
}

}  // namespace

constinit thread_local RandomState threadRandom = {};

long nextThreadRandom() { return advance(&threadRandom); }

constinit thread_local RandomSourceFunction randomSource = nextThreadRandom;

void seedRandom(RandomState* state, unsigned seed) {
    if (seed == 0) seed = 1;
    state->table[0] = seed;
    // The word is 32 bits wide and signed, as glibc keeps it: seeds from 2^31 on start
    // negative, and the steps from them wrap around.
    std::int32_t word = static_cast<std::int32_t>(seed);
    for (int i = 1; i < tableSize; ++i) {
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        word = static_cast<std::int32_t>(16807 * lo - 2836 * hi);
        if (word < 0) word += 2147483647;
        state->table[i] = static_cast<std::uint32_t>(word);
    }
    state->front = frontLead;
    state->rear = 0;
    for (int i = 0; i < warmUpValues; ++i) advance(state);
}

long nextRandom(RandomState* state) { return advance(state); }
