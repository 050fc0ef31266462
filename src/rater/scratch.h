// The finders' large tables (reach tables, chain searches, implication memos: 12.7 MB in all,
// up to 4.6 MB each), one of each kind per thread, taken from the heap.
//
// Static tables would be shared by every thread. Thread-local ones of this size would sit in
// each thread's thread-local block, which the C library carves out of the thread's own stack:
// a host's thread with an ordinary 8 MB stack (Python's, a web server's) would overflow. So a
// thread's tables are made at its first rating and freed when the thread ends; its
// thread-local block holds one pointer per kind. Small memos (a few hundred bytes) are plain
// `thread_local` where they are used.
//
// Every kind enlists itself before main (scratchTable's first use in a file instantiates it),
// so that reserveScratch can make all of them up front and report running out of memory
// instead of failing in the middle of a finder.
#pragma once

#include <cstdlib>
#include <new>
#include <type_traits>

namespace rater {

/// Makes this thread's table of every kind not made yet. Returns false when memory ran out
/// (the rater must not run then; tables made stay until the thread ends). Cheap when all
/// exist: the rater's entry points call it at every rating.
bool reserveScratch();

/// Frees this thread's tables; a later rating on the thread makes them again. None.
void releaseScratch();

namespace scratch_detail {

using MakeTable = bool (*)();
using FreeTable = void (*)();

/// Adds a kind to the list reserveScratch and releaseScratch walk. Returns true.
bool enlist(MakeTable make, FreeTable release);

// Tables start as all zero bytes, as static ones did: calloc gives fresh zero pages for the
// large ones without touching them, so only the pages a finder uses are ever paid for. A
// table is plain data (an aggregate, or trivially constructible) that is never destroyed, and
// any default member initializer it has must be zero.
template <class T>
struct Kind {
    static_assert(std::is_trivially_destructible_v<T> &&
                      (std::is_aggregate_v<T> || std::is_trivially_default_constructible_v<T>),
                  "a scratch table is plain data that starts as all zero");
    static thread_local T* table;
    static bool make() {
        if (table == nullptr) table = static_cast<T*>(std::calloc(1, sizeof(T)));
        return table != nullptr;
    }
    static void release() {
        std::free(table);
        table = nullptr;
    }
    static const bool enlisted;
};
template <class T>
thread_local T* Kind<T>::table = nullptr;
template <class T>
const bool Kind<T>::enlisted = enlist(&Kind<T>::make, &Kind<T>::release);

}  // namespace scratch_detail

/// This thread's table of kind T, all zero when first made. One table per type: a type that
/// two files keep tables of (Implications, say) is wrapped in a struct of each file's own. The rater's entry points have
/// reserved it; a finder called without them (a test, a tool) has it made here, and running
/// out of memory there is fatal.
template <class T>
T& scratchTable() {
    using K = scratch_detail::Kind<T>;
    static_cast<void>(K::enlisted);
    if (K::table == nullptr && !K::make()) std::abort();
    return *K::table;
}

}  // namespace rater
