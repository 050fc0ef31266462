#include <unistd.h>

#include <cstdio>

#include "driver/driver.h"

int main(int argc, char** argv) {
    // Standard output gets a static buffer, so that nothing in the tool touches the heap.
    // A full buffer is written out as it fills (many lines with -c or -p -), the rest at
    // exit; on a terminal every line goes out when it ends.
    static char outputBuffer[4096];
    const int bufferMode = isatty(STDOUT_FILENO) == 1 ? _IOLBF : _IOFBF;
    std::setvbuf(stdout, outputBuffer, bufferMode, sizeof outputBuffer);
    return runNonet(argc, argv, defaultGenerateLimits);
}
