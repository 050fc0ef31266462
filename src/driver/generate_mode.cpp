// Generate mode: a run of nonet.h's generator, each puzzle written as it is made, with the
// progress line of a long run.
#include <cstdio>

#include "driver/driver.h"

namespace {

// The no-puzzle message of a run goes to standard output for a run of one puzzle in nonet's
// own format (where its callers have always looked), and to standard error for a -c run or
// another format, whose standard output holds only data. Standard output is flushed first, so
// that the message follows the lines made before it on a shared screen or file.
int reportNoPuzzle(bool toStandardError) {
    std::fflush(stdout);
    std::fprintf(toStandardError ? stderr : stdout, "%s\n", nonet_last_message());
    return exitNoPuzzle;
}

}  // namespace

int runGenerate(const Settings& settings, GenerateLimits limits) {
    const bool batch = settings.count > 0;
    const bool messageToStandardError = batch || settings.messagesToStandardError;
    const nonet_generate_options options = generateOptionsOf(settings);
    nonet_generator* generator = nullptr;
    if (api::createGenerator(&options, limits, &generator) != NONET_OK) return reportNoPuzzle(messageToStandardError);
    writers::Writer writer;
    writers::startWriting(&writer, settings.format, batch, false);
    writers::Output out;
    Progress progress;
    const int total = batch ? settings.count : 1;
    startProgress(&progress, total);
    int status = exitOk;
    for (int made = 0; made < total; ++made) {
        nonet_puzzle puzzle;
        if (nonet_generator_next(generator, &puzzle) != NONET_OK) {
            clearProgress(&progress);
            status = reportNoPuzzle(messageToStandardError);  // after the lines made so far
            break;
        }
        nonet_rating rating;
        const bool rated = writers::showsRating(settings.format) && nonet_rate(puzzle.puzzle, &rating) == NONET_OK;
        if (progress.sharesScreen) clearProgress(&progress);
        writers::writeMade(&writer, puzzle, rated ? &rating : nullptr, &out);
        emit(&out);
        if (progress.sharesScreen) std::fflush(stdout);
        showProgress(&progress, made + 1);
    }
    clearProgress(&progress);
    writers::finishWriting(&writer, &out);
    emit(&out);
    nonet_generator_free(generator);
    return status;
}
