// The list of scratch kinds, and the thread's owner that frees its tables when it ends.
#include "rater/scratch.h"

namespace rater {
namespace {

// One entry per kind of table; the kinds are known when the program starts. Constant
// initialised, so it is ready before any kind enlists.
constexpr int maxKinds = 32;
struct KindEntry {
    scratch_detail::MakeTable make;
    scratch_detail::FreeTable release;
};
constinit KindEntry kinds[maxKinds] = {};
constinit int kindCount = 0;

// Frees the thread's tables when the thread ends.
struct ThreadTables {
    bool reserved = false;
    ~ThreadTables() { releaseScratch(); }
};
thread_local ThreadTables threadTables;

}  // namespace

namespace scratch_detail {
bool enlist(MakeTable make, FreeTable release) {
    if (kindCount == maxKinds) std::abort();  // a fault of the build: raise maxKinds
    kinds[kindCount++] = {make, release};
    return true;
}
}  // namespace scratch_detail

bool reserveScratch() {
    if (threadTables.reserved) return true;
    for (int k = 0; k < kindCount; ++k)
        if (!kinds[k].make()) return false;
    threadTables.reserved = true;
    return true;
}

void releaseScratch() {
    for (int k = 0; k < kindCount; ++k) kinds[k].release();
    threadTables.reserved = false;
}

}  // namespace rater
