// Seeds for runs that name none. Every run must differ from every other, also when many
// start in the same second (a web back end running one per request), so the seed comes
// from the system's random source; only where there is none does it come from what sets
// two processes apart: the clock to the nanosecond, the process id and where the stack
// lies (address space randomisation).
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "generator/generator.h"

namespace {

// Reads sizeof(unsigned) bytes from the system call. Returns false when it has none to give
// (not in the kernel, or its pool not yet ready: GRND_NONBLOCK never waits at boot).
bool seedFromSystemCall(unsigned* seed) {
    for (;;) {
        const ssize_t n = getrandom(seed, sizeof *seed, GRND_NONBLOCK);
        if (n == static_cast<ssize_t>(sizeof *seed)) return true;
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

// Reads sizeof(unsigned) bytes from the device. Returns false when it cannot be read whole.
bool seedFromDevice(const char* device, unsigned* seed) {
    const int fd = open(device, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char bytes[sizeof *seed];
    size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = read(fd, bytes + got, sizeof bytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    if (got < sizeof bytes) return false;
    std::memcpy(seed, bytes, sizeof bytes);
    return true;
}

// splitmix64's finaliser: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t nanoseconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
}

unsigned seedFromProcess() {
    const int onTheStack = 0;
    std::uint64_t x = mix(nanoseconds(CLOCK_REALTIME));
    x = mix(x ^ nanoseconds(CLOCK_MONOTONIC));
    x = mix(x ^ static_cast<std::uint64_t>(getpid()));
    x = mix(x ^ reinterpret_cast<std::uintptr_t>(&onTheStack));
    return static_cast<unsigned>(x ^ (x >> 32));
}

}  // namespace

unsigned freshSeedFrom(const SeedSources& sources) {
    unsigned seed = 0;
    if (sources.systemCall && seedFromSystemCall(&seed)) return seed;
    if (sources.device != nullptr && seedFromDevice(sources.device, &seed)) return seed;
    return seedFromProcess();
}

unsigned freshSeed() { return freshSeedFrom(SeedSources{}); }
