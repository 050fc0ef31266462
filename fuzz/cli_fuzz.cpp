// Fuzzes a whole run of nonet over an arbitrary argument list, through runNonet as main
// calls it, with small generate limits so that one input stays fast.
//
// Input layout: the arguments one after another, each ended by a NUL byte; a last
// argument without its NUL counts too. So "" is no argument, "\0" one empty argument,
// "-n\0" + "99999999999\0" an -n with a huge value. Any other byte is argument text.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "driver/driver.h"

// Runs without -s seed from the system's random source; a fixed source makes every input
// replay the same (coverage stays stable and a crash found here reproduces). nonet is the
// only caller.
extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int) {
    std::memset(buffer, 0x5a, length);
    return static_cast<ssize_t>(length);
}

namespace {

// Two hideBlocks calls on each of two grids, and two grids per -l, -y or -t puzzle: enough
// to reach the give-up paths (status 2) and the retry paths, cheap enough for thousands of
// runs a minute under the sanitizers.
constexpr GenerateLimits fuzzLimits = {2, 2, 2, 2};

// Puzzles per run: a -c value above this is lowered to it, so that one input stays fast.
constexpr int fuzzCountLimit = 3;

// Lowers every -c value above fuzzCountLimit, walking the arguments in option-value pairs
// as the option reader does (its value follows every option).
void limitCounts(std::vector<std::string>* arguments) {
    for (size_t k = 0; k + 1 < arguments->size(); k += 2) {
        const std::string& option = (*arguments)[k];
        std::string& value = (*arguments)[k + 1];
        if (option.size() >= 2 && option[0] == '-' && (option[1] == 'c' || option[1] == 'C') &&
            std::atoi(value.c_str()) > fuzzCountLimit)
            value = std::to_string(fuzzCountLimit);
    }
}

std::vector<std::string> splitArguments(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments;
    std::string current;
    for (size_t k = 0; k < size; ++k) {
        if (data[k] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[k]));
        }
    }
    if (!current.empty()) arguments.push_back(current);
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // nonet writes its lines and argument errors to standard output; the fuzzer's own
    // reports go to stderr, with nonet's messages about input lines and batches.
    // "-p -" reads standard input: an empty one here, so that no run waits for input
    // (stream_fuzz feeds it).
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments = splitArguments(data, size);
    limitCounts(&arguments);
    std::vector<const char*> argv;
    argv.push_back("nonet");
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    std::memset(&board, 0, sizeof board);
    const int status = runNonet(static_cast<int>(argv.size() - 1), argv.data(), fuzzLimits);
    if (status != exitOk && status != exitUsage && status != exitNoPuzzle) std::abort();
    return 0;
}
