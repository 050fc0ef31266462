// Calls from many threads at once give what one thread gives. The threads are a host's
// ordinary ones, some with small stacks: the rater's large tables must not live there. Run
// under ThreadSanitizer in CI (NONET_TSAN), where any state two calls share shows up.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <string>
#include <vector>

#include "nonet.h"
#include "support/rated_lists.h"

namespace {

// What one puzzle gives: its solution, rating line and path.
struct Answers {
    std::string solution, rating, path;
    bool operator==(const Answers&) const = default;
};

int appendStep(const nonet_step* step, void* path) {
    *static_cast<std::string*>(path) += std::string(step->text) + "\n";
    return 0;
}

Answers answer(const std::string& puzzle, bool withPath) {
    Answers a;
    char solution[NONET_GRID_SIZE];
    a.solution = std::to_string(nonet_solve(puzzle.c_str(), solution, sizeof solution)) + solution;
    nonet_rating rating;
    if (nonet_rate(puzzle.c_str(), &rating) == NONET_OK)
        a.rating = std::to_string(rating.rating) + rating.level + rating.technique_name;
    if (withPath) nonet_explain(puzzle.c_str(), appendStep, &a.path, nullptr);
    return a;
}

// Puzzles of every level: easy ones and chains up to dynamic ones.
std::vector<std::string> samplePuzzles() {
    std::vector<std::string> puzzles;
    for (const RatedPuzzle& rated : loadRatedList("sudoku_exchange_sample.tsv", 120)) puzzles.push_back(rated.puzzle);
    return puzzles;
}

struct Work {
    const std::vector<std::string>* puzzles;
    std::vector<Answers>* answers;
    std::atomic<size_t>* next;
};

// Takes puzzles from the shared counter until none is left: every thread meets every kind.
void* answerPuzzles(void* argument) {
    const Work& work = *static_cast<Work*>(argument);
    for (size_t k; (k = work.next->fetch_add(1)) < work.puzzles->size();)
        (*work.answers)[k] = answer((*work.puzzles)[k], k % 4 == 0);
    nonet_release_thread_memory();
    return nullptr;
}

TEST(ApiConcurrency, ManyThreadsGiveWhatOneThreadGives) {
    const std::vector<std::string> puzzles = samplePuzzles();
    ASSERT_GE(puzzles.size(), 20u);
    std::vector<Answers> expected(puzzles.size());
    for (size_t k = 0; k < puzzles.size(); ++k) expected[k] = answer(puzzles[k], k % 4 == 0);

    std::vector<Answers> answers(puzzles.size());
    std::atomic<size_t> next{0};
    Work work{&puzzles, &answers, &next};
    constexpr int threadCount = 6;
    // Half the threads with 512 KiB of stack, far less than the 8 MiB a host's threads
    // usually have: only a small thread-local block and the calls' own frames fit there.
    std::vector<pthread_t> threads(threadCount);
    for (int t = 0; t < threadCount; ++t) {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        if (t % 2 == 0) pthread_attr_setstacksize(&attributes, 512 * 1024);
        ASSERT_EQ(pthread_create(&threads[static_cast<size_t>(t)], &attributes, answerPuzzles, &work), 0);
        pthread_attr_destroy(&attributes);
    }
    for (pthread_t thread : threads) pthread_join(thread, nullptr);
    for (size_t k = 0; k < puzzles.size(); ++k) {
        SCOPED_TRACE(puzzles[k]);
        EXPECT_EQ(answers[k], expected[k]);
    }
}

}  // namespace
