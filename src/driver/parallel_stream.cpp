// A puzzle stream answered by several threads (-j N). The main thread reads the input into
// chunks of lines and hands them out; worker threads take the chunks in turn and answer
// their lines; the main thread writes the chunks out in their order, so that standard output
// and standard error get the bytes one thread writes. At most a fixed number of chunks are
// under way at once, so memory stays bounded however long the input.
//
// A caller that writes a line and waits for its answer must get it: before a read that
// would wait (the input has nothing ready), the lines read so far are answered and written
// and standard output is flushed. A file never waits, so it is answered chunk after chunk
// without a pause.
#include <poll.h>
#include <pthread.h>

#include <condition_variable>
#include <memory>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "driver/stream.h"

namespace {

constexpr int chunkLines = 64;    // lines per chunk: a few milliseconds of solving, more of rating
constexpr int chunksPerThread = 4;

// A chunk's texts keep their memory from one use of the chunk to the next: after the first
// round of the ring, taking a line allocates nothing.
struct Chunk {
    int count;            // lines in it
    std::string lines[chunkLines];
    long long numbers[chunkLines];  // each line's number in the stream
    writers::Answer answers[chunkLines];
    bool answered;
};

struct Pool {
    AnswerAsked asked;
    std::vector<Chunk> ring;      // chunk k of the run sits at ring[k % ring.size()]
    std::mutex mutex;
    std::condition_variable workWaiting, chunkAnswered;
    long long handedOut = 0;      // chunks given to the workers
    long long taken = 0;          // chunks a worker has started
    long long written = 0;        // chunks written out
    bool closing = false;
    // The main thread's side.
    writers::Writer writer;
    writers::Output out;
    bool allPuzzles = true;
    Chunk* filling = nullptr;     // the chunk being read into, not yet handed out
};

void answerChunk(const AnswerAsked& asked, Chunk* chunk) {
    for (int k = 0; k < chunk->count; ++k) {
        const std::string& text = chunk->lines[k];
        answerLine(asked, text.data(), static_cast<int>(text.size()), chunk->numbers[k], &chunk->answers[k]);
    }
}

void* work(void* argument) {
    Pool& pool = *static_cast<Pool*>(argument);
    std::unique_lock<std::mutex> lock(pool.mutex);
    for (;;) {
        pool.workWaiting.wait(lock, [&] { return pool.taken < pool.handedOut || pool.closing; });
        if (pool.taken == pool.handedOut) break;  // closing, and nothing left
        const long long index = pool.taken++;
        Chunk& chunk = pool.ring[static_cast<size_t>(index) % pool.ring.size()];
        lock.unlock();
        answerChunk(pool.asked, &chunk);
        lock.lock();
        chunk.answered = true;
        pool.chunkAnswered.notify_all();
    }
    return nullptr;
}

// Writes the oldest chunk out once it is answered; waits for it when `wait`. Returns false
// when there is none, or it is not answered and `wait` is false.
bool writeOldest(Pool* pool, bool wait) {
    Chunk* chunk;
    {
        std::unique_lock<std::mutex> lock(pool->mutex);
        if (pool->written == pool->handedOut) return false;
        chunk = &pool->ring[static_cast<size_t>(pool->written) % pool->ring.size()];
        if (!chunk->answered && !wait) return false;
        pool->chunkAnswered.wait(lock, [&] { return chunk->answered; });
    }
    for (int k = 0; k < chunk->count; ++k)
        pool->allPuzzles = writeAnsweredLine(&pool->writer, pool->asked.action, chunk->answers[k], &pool->out) && pool->allPuzzles;
    emit(&pool->out);
    std::lock_guard<std::mutex> lock(pool->mutex);
    ++pool->written;
    return true;
}

void handOut(Pool* pool) {
    if (pool->filling == nullptr || pool->filling->count == 0) return;
    std::lock_guard<std::mutex> lock(pool->mutex);
    ++pool->handedOut;
    pool->filling = nullptr;
    pool->workWaiting.notify_one();
}

// A free chunk to read into, writing out the oldest ones while the ring is full.
Chunk* nextChunk(Pool* pool) {
    while (pool->handedOut - pool->written >= static_cast<long long>(pool->ring.size())) writeOldest(pool, true);
    Chunk* chunk = &pool->ring[static_cast<size_t>(pool->handedOut) % pool->ring.size()];
    chunk->count = 0;
    chunk->answered = false;
    return chunk;
}

bool inputReady(int fd) {
    pollfd watched{fd, POLLIN, 0};
    return poll(&watched, 1, 0) != 0;  // readable, at its end, or in error: read(2) will not wait
}

// Before a read that would wait: everything read so far is answered, written and flushed.
void answerAllBeforeWaiting(int fd, void* context) {
    Pool* pool = static_cast<Pool*>(context);
    if (inputReady(fd)) return;
    handOut(pool);
    while (writeOldest(pool, true)) {
    }
    std::fflush(stdout);
}

// Starts up to `threads` workers; returns how many started (the system may refuse some).
int startWorkers(Pool* pool, int threads, std::vector<pthread_t>* workers) {
    for (int t = 0; t < threads; ++t) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, work, pool) != 0) break;
        workers->push_back(thread);
    }
    return static_cast<int>(workers->size());
}

void stopWorkers(Pool* pool, const std::vector<pthread_t>& workers) {
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        pool->closing = true;
    }
    pool->workWaiting.notify_all();
    for (pthread_t thread : workers) pthread_join(thread, nullptr);
}

}  // namespace

int runParallelStream(int inputFd, Action action, int threads, writers::Format format) {
    Pool pool;
    pool.asked = answerAskedOf(action, format);
    pool.ring.resize(static_cast<size_t>(chunksPerThread * threads));
    writers::startWriting(&pool.writer, format, false, true);
    std::vector<pthread_t> workers;
    if (startWorkers(&pool, threads, &workers) == 0) return runPuzzleStream(inputFd, action, 1, format);
    InputBuffer input;  // 64 KiB on the stack, for the length of the run
    startInput(&input, inputFd, answerAllBeforeWaiting, &pool);
    auto boards = std::make_unique<BoardReader>();
    startBoards(boards.get());
    LineHead line;
    while (readPuzzleText(&input, boards.get(), &line)) {
        if (pool.filling == nullptr) pool.filling = nextChunk(&pool);
        pool.filling->lines[pool.filling->count].assign(line.text, static_cast<size_t>(line.length));
        pool.filling->numbers[pool.filling->count++] = line.number;
        if (pool.filling->count == chunkLines) handOut(&pool);
        while (writeOldest(&pool, false)) {
        }
    }
    handOut(&pool);
    while (writeOldest(&pool, true)) {
    }
    stopWorkers(&pool, workers);
    writers::finishWriting(&pool.writer, &pool.out);
    emit(&pool.out);
    return finishStream(input, pool.allPuzzles);
}
