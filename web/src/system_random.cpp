// The system's random source for the engine's fresh seeds (a run given no seed), which it
// asks getrandom() for: emscripten 3.1.6 declares getrandom but its C library has none, and
// its getentropy aborts where the host has no crypto object (Node 18 has none by default).
// Here the bytes come from the host's crypto.getRandomValues (the browser's, or Node's
// webcrypto handed over by web/lib/nonet.mjs); where there is none, getrandom fails and the
// engine seeds from the clock, as it does on a system without the call.
#include <emscripten/emscripten.h>
#include <sys/types.h>  // before sys/random.h, which uses size_t without including it
#include <sys/random.h>

#include <cerrno>

// Fills `length` bytes at `buffer` (at most 65,536). Returns 1, or 0 without a crypto object.
EM_JS(int, fillFromHostCrypto, (void* buffer, int length), {
    const crypto = Module['nonetCrypto'] || globalThis.crypto;
    if (!crypto || typeof crypto.getRandomValues !== 'function') return 0;
    crypto.getRandomValues(HEAPU8.subarray(buffer, buffer + length));
    return 1;
});

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned /*flags*/) {
    constexpr size_t mostPerCall = 65536;
    if (length > mostPerCall) length = mostPerCall;
    if (fillFromHostCrypto(buffer, static_cast<int>(length)) == 0) {
        errno = ENOSYS;
        return -1;
    }
    return static_cast<ssize_t>(length);
}
