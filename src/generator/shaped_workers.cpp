// Shaped puzzles with worker threads (-j): the calling thread draws grids one after another,
// as makeShapedPuzzle does, and hands each to the workers, which thin and rate it; it then
// takes the judgements in the order the grids were drawn, and the first grid judged good
// gives the puzzle. Drawing takes every random value and judging none, so the puzzle is the
// one makeShapedPuzzle makes; the grids drawn beyond it are dropped, and the random sequence
// is set back to just after it, where makeShapedPuzzle leaves it.
//
// A fixed set of slots holds the grids under way: the calling thread draws while a slot is
// free, so it stays a few grids ahead of the judgements. A dropped grid still being judged
// keeps its slot until its worker is done with it.
#include <pthread.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <vector>

#include "generator/shaped.h"

namespace {

enum class SlotState { free, queued, judging, judged };

struct Slot {
    ShapedCandidate candidate;
    SlotState state = SlotState::free;
    bool dropped = false;  // no longer wanted: freed when its judging ends
};

constexpr int slotsPerThread = 2;

}  // namespace

struct ShapedWorkers {
    std::vector<pthread_t> threads;
    std::vector<Slot> slots;
    std::deque<int> queue;  // slots waiting for a worker, oldest first
    std::mutex mutex;
    std::condition_variable grids, judgements;
    bool closing = false;
};

namespace {

void* judgeGrids(void* argument) {
    ShapedWorkers& w = *static_cast<ShapedWorkers*>(argument);
    std::unique_lock<std::mutex> lock(w.mutex);
    for (;;) {
        w.grids.wait(lock, [&] { return !w.queue.empty() || w.closing; });
        if (w.queue.empty()) break;  // closing
        Slot& slot = w.slots[static_cast<size_t>(w.queue.front())];
        w.queue.pop_front();
        slot.state = SlotState::judging;
        lock.unlock();
        judgeCandidate(&slot.candidate);
        lock.lock();
        slot.state = slot.dropped ? SlotState::free : SlotState::judged;
        slot.dropped = false;
        w.judgements.notify_all();
    }
    return nullptr;
}

// A free slot, or -1. Called with the mutex held.
int freeSlot(const ShapedWorkers& w) {
    for (size_t k = 0; k < w.slots.size(); ++k)
        if (w.slots[k].state == SlotState::free) return static_cast<int>(k);
    return -1;
}

// Drops the grids drawn after the one that gave the puzzle. Called with the mutex held.
void dropWindow(ShapedWorkers* w, const std::deque<int>& window) {
    for (int index : window) {
        Slot& slot = w->slots[static_cast<size_t>(index)];
        if (slot.state == SlotState::judging) {
            slot.dropped = true;
            continue;
        }
        slot.state = SlotState::free;
    }
    std::erase_if(w->queue, [&](int index) { return w->slots[static_cast<size_t>(index)].state == SlotState::free; });
}

}  // namespace

ShapedWorkers* startShapedWorkers(int threads) {
    if (threads > mostWorkerThreads) threads = mostWorkerThreads;
    auto* w = new (std::nothrow) ShapedWorkers;
    if (w == nullptr) return nullptr;
    w->slots.resize(static_cast<size_t>(slotsPerThread * threads + 2));
    for (int t = 0; t < threads; ++t) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, judgeGrids, w) != 0) break;
        w->threads.push_back(thread);
    }
    if (!w->threads.empty()) return w;
    delete w;
    return nullptr;
}

void stopShapedWorkers(ShapedWorkers* w) {
    if (w == nullptr) return;
    {
        std::lock_guard<std::mutex> lock(w->mutex);
        w->closing = true;
        w->queue.clear();
    }
    w->grids.notify_all();
    for (pthread_t thread : w->threads) pthread_join(thread, nullptr);
    delete w;
}

int makeWithWorkers(ShapedWorkers* w, const ShapeRequest& request, const Aims& aims, int gridLimit, int* puzzle,
                    int* solution) {
    std::memset(&board, 0, sizeof board);  // each puzzle as a fresh run makes it
    Orbits orbits;
    orbitsOf(request.symmetry, &orbits);
    std::deque<int> window;  // the slots of the grids drawn and not yet taken, in drawing order
    int grids = 0;
    std::unique_lock<std::mutex> lock(w->mutex);
    for (;;) {
        for (int index; grids < gridLimit && (index = freeSlot(*w)) >= 0;) {
            Slot& slot = w->slots[static_cast<size_t>(index)];
            slot.state = SlotState::queued;  // taken: no worker looks at it before it is queued
            lock.unlock();
            slot.candidate.request = request;
            slot.candidate.orbits = orbits;
            drawCandidate(aimOfGrid(aims, grids++), &slot.candidate);
            lock.lock();
            w->queue.push_back(index);
            window.push_back(index);
            w->grids.notify_one();
        }
        if (window.empty()) return 0;
        Slot& oldest = w->slots[static_cast<size_t>(window.front())];
        w->judgements.wait(lock, [&] { return oldest.state == SlotState::judged; });
        window.pop_front();
        oldest.state = SlotState::free;
        if (!oldest.candidate.kept) continue;
        std::memcpy(puzzle, oldest.candidate.puzzle, sizeof oldest.candidate.puzzle);
        std::memcpy(solution, oldest.candidate.grid, sizeof oldest.candidate.grid);
        threadRandom = oldest.candidate.randomAfter;
        dropWindow(w, window);
        return 1;
    }
}
