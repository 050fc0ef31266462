// The progress line of a run that makes many puzzles. It goes to standard error and only to
// a terminal: a script that reads standard error sees nothing. Each drawing is one write of
// "\r", the text and "erase to the end of the line", so the line is redrawn in place.
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "driver/driver.h"

namespace {

constexpr double redrawInterval = 0.25;  // seconds: at most four drawings a second
constexpr char eraseLine[] = "\r\033[K";

double secondsNow() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// "m:ss", or "h:mm:ss" from an hour on.
int formatDuration(char* text, int size, long seconds) {
    if (seconds >= 3600)
        return std::snprintf(text, static_cast<size_t>(size), "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                             seconds % 60);
    return std::snprintf(text, static_cast<size_t>(size), "%ld:%02ld", seconds / 60, seconds % 60);
}

}  // namespace

int formatProgress(char* text, int size, int made, int total, double elapsedSeconds) {
    const double rate = elapsedSeconds > 0 ? made / elapsedSeconds : 0;
    const double secondsLeft = rate > 0 ? (total - made) / rate : 0;
    char left[32];
    formatDuration(left, sizeof left, static_cast<long>(secondsLeft + 0.5));
    const int length = std::snprintf(text, static_cast<size_t>(size), "%d/%d puzzles, %.0f/s, %s left", made, total,
                                     rate, left);
    return length < size ? length : size - 1;
}

void startProgress(Progress* progress, int total) {
    progress->enabled = total > 1 && isatty(STDERR_FILENO) == 1;
    progress->sharesScreen = progress->enabled && isatty(STDOUT_FILENO) == 1;
    progress->drawn = false;
    progress->total = total;
    progress->startSeconds = secondsNow();
    progress->lastDrawSeconds = progress->startSeconds - redrawInterval;  // the first puzzle draws
}

void showProgress(Progress* progress, int made) {
    if (!progress->enabled) return;
    const double now = secondsNow();
    if (now - progress->lastDrawSeconds < redrawInterval) return;
    progress->lastDrawSeconds = now;
    char text[96];
    formatProgress(text, sizeof text, made, progress->total, now - progress->startSeconds);
    std::fprintf(stderr, "\r%s\033[K", text);  // one write: stderr is unbuffered
    progress->drawn = true;
}

void clearProgress(Progress* progress) {
    if (!progress->drawn) return;
    std::fputs(eraseLine, stderr);
    progress->drawn = false;
}
