// The option grammar: every argument is an option "-x" (only the character after the '-'
// counts, in either case) followed by its value, which is taken whatever it holds; the
// exceptions are -h, --help and --version, which take no value and end the run.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "driver/driver.h"

namespace {

const char* usageMessage(char option) {
    switch (option) {
        case 'p': return "Usage: -p puzzle\n";
        case 'n': return "Usage: -n numberToHide\n";
        case 'g': return "Usage: -g numberOfGuesses\n";
        case 'c': return "Usage: -c count\n";
        case 'r': return "Usage: -r puzzle\n";
        case 'e': return "Usage: -e puzzle\n";
        case 'l': return "Usage: -l level\n";
        case 'y': return "Usage: -y symmetry\n";
        case 't': return "Usage: -t technique\n";
        case 'j': return "Usage: -j jobs\n";
        case 'f': return "Usage: -f format\n";
        default: return "Usage: -s seed\n";
    }
}

// The option letter of `argument` in lower case, or 0 when it names no option.
char optionLetter(const char* argument) {
    if (argument[0] != '-') return 0;
    switch (argument[1]) {
        case 'p': case 'P': return 'p';
        case 'n': case 'N': return 'n';
        case 'g': case 'G': return 'g';
        case 's': case 'S': return 's';
        case 'c': case 'C': return 'c';
        case 'h': case 'H': return 'h';
        case 'r': case 'R': return 'r';
        case 'e': case 'E': return 'e';
        case 'l': case 'L': return 'l';
        case 'y': case 'Y': return 'y';
        case 't': case 'T': return 't';
        case 'j': case 'J': return 'j';
        case 'f': case 'F': return 'f';
        default: return 0;
    }
}

bool isVersion(const char* argument) { return std::strcmp(argument, "--version") == 0; }

bool isHelp(const char* argument) {
    return std::strcmp(argument, "--help") == 0 || optionLetter(argument) == 'h';
}

// Help and version answer where they stand and end the run: -h (any argument whose letter
// is h), --help, --version. Returns false, printing nothing, for any other argument.
bool printAnswer(const char* argument) {
    if (isVersion(argument)) {
        printVersion();
        return true;
    }
    if (!isHelp(argument)) return false;
    printHelp();
    return true;
}

// The format the arguments ask for, read ahead of them: an error found before -f is read
// (-c 0 -f pdf) must know already where its message goes. Options and their values are
// paired as readOptions pairs them, up to a help or version argument, where reading ends;
// an argument that names no option (where reading stops with an error) takes no value. The
// last -f that names a format counts.
writers::Format formatAsked(int argc, const char* const* argv) {
    writers::Format format = writers::Format::fields;
    for (int i = 1; i + 1 < argc; ++i) {
        if (isVersion(argv[i]) || isHelp(argv[i])) break;
        const char option = optionLetter(argv[i]);
        if (option == 0) continue;
        writers::Format named;
        if (option == 'f' && writers::formatNamed(argv[i + 1], &named)) format = named;
        ++i;  // the value
    }
    return format;
}

// An argument error's message, with its line end: on standard output in nonet's own format,
// where its callers have always read it; on standard error in the others, whose standard
// output is data (a PDF, JSON lines) that a message would corrupt.
__attribute__((format(printf, 2, 3))) void report(const Settings& settings, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(settings.messagesToStandardError ? stderr : stdout, format, arguments);
    va_end(arguments);
}

// -c: a count below 1 is refused where it stands.
int readCount(const char* value, Settings* settings) {
    settings->count = std::atoi(value);
    if (settings->count >= 1) return exitOk;
    report(*settings, "Count must be at least 1\n");
    return exitUsage;
}

// A puzzle argument shorter than 81 characters is refused where it stands; any other text is
// taken, and a puzzle argument that is no puzzle gets the answer of one without a solution.
int readPuzzleArgument(const char* value, Settings* settings) {
    settings->puzzlesFromInput = std::strcmp(value, "-") == 0;
    if (settings->puzzlesFromInput) return exitOk;
    if (strnlen(value, 81) < 81) {
        report(*settings, "Puzzle must have 81 characters\n");
        return exitUsage;
    }
    settings->puzzleText = value;
    return exitOk;
}

// -l, -y and -t are checked where they stand, by the library that will read them; -t and -l
// together once all are read.
int checkShape(const char* level, const char* symmetry, const char* technique, const Settings& settings) {
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.level = level;
    options.symmetry = symmetry;
    options.technique = technique;
    if (nonet_check_generate_options(&options) == NONET_OK) return exitOk;
    report(settings, "%s\n", nonet_last_message());
    return exitUsage;
}

// -j: at least one thread.
int readJobs(const char* value, Settings* settings) {
    settings->jobs = std::atoi(value);
    if (settings->jobs >= 1) return exitOk;
    report(*settings, "Jobs must be at least 1\n");
    return exitUsage;
}

// -f: a format name in any case.
int readFormat(const char* value, Settings* settings) {
    if (writers::formatNamed(value, &settings->format)) return exitOk;
    report(*settings, "Format must be %s\n", writers::formatList);
    return exitUsage;
}

Action actionOf(char option) { return option == 'r' ? Action::rate : option == 'e' ? Action::explain : Action::solve; }

int applyOption(char option, const char* value, Settings* settings) {
    switch (option) {
        case 'p': case 'r': case 'e':
            settings->puzzleGiven = true;
            settings->action = actionOf(option);
            return readPuzzleArgument(value, settings);
        case 'n':
            settings->numberToHide = std::atoi(value);
            settings->numberGiven = true;
            break;
        case 'g': settings->numberOfGuesses = std::atoi(value); break;
        case 'c': return readCount(value, settings);
        case 'l':
            settings->levelText = value;
            return checkShape(value, nullptr, nullptr, *settings);
        case 'y':
            settings->symmetryText = value;
            return checkShape(nullptr, value, nullptr, *settings);
        case 't':
            settings->techniqueText = value;
            return checkShape(nullptr, nullptr, value, *settings);
        case 'j': return readJobs(value, settings);
        case 'f': return readFormat(value, settings);
        default:
            settings->seedGiven = true;
            settings->seed = std::atoi(value);
    }
    return exitOk;
}

}  // namespace

int readOptions(int argc, const char* const* argv, Settings* settings) {
    settings->messagesToStandardError = writers::dataOnly(formatAsked(argc, argv));
    for (int i = 1; i < argc; i += 2) {
        if (printAnswer(argv[i])) {
            settings->answered = true;
            return exitOk;
        }
        const char option = optionLetter(argv[i]);
        if (option == 0) {
            report(*settings, "Argument '%s' not known\n", argv[i]);
            return exitUsage;
        }
        if (i + 1 >= argc) {
            report(*settings, "%s", usageMessage(option));
            return exitUsage;
        }
        const int status = applyOption(option, argv[i + 1], settings);
        if (status != exitOk) return status;
    }
    if (settings->techniqueText != nullptr && settings->levelText != nullptr)
        return checkShape(settings->levelText, nullptr, settings->techniqueText, *settings);
    return exitOk;
}

nonet_generate_options generateOptionsOf(const Settings& settings) {
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.seed = static_cast<unsigned>(settings.seed);
    options.seed_given = settings.seedGiven ? 1 : 0;
    options.number_to_hide = settings.numberToHide;
    options.number_given = settings.numberGiven ? 1 : 0;
    options.number_of_guesses = settings.numberOfGuesses;
    options.level = settings.levelText;
    options.symmetry = settings.symmetryText;
    options.technique = settings.techniqueText;
    options.threads = threadsOf(settings.jobs);
    return options;
}

int threadsOf(int jobs) {
    constexpr int mostThreads = mostWorkerThreads;  // -j above this gets this many
    if (jobs == 0) {
        const unsigned cores = std::thread::hardware_concurrency();
        return cores == 0 ? 1 : static_cast<int>(cores < mostThreads ? cores : mostThreads);
    }
    return jobs < mostThreads ? jobs : mostThreads;
}
