#include "support/run_nonet.h"
#include "support/project_paths.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace {

// Reads both pipes until both are closed, so that neither child stream can block.
void drain(int outFd, int errFd, std::string* out, std::string* err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {out, err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[k]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[k].fd);
                fds[k].fd = -1;
                --open;
            }
        }
    }
}

// Starts `argv` (nonet when it is empty: then `args` are its arguments) with standard input
// from the file `inputPath`, its standard output on `outWrite` and its standard error on
// `errWrite` (both closed here once the child has them), reads both to the end and waits.
RunResult spawn(const std::vector<std::string>& program, const std::vector<std::string>& args, int outRead,
                int outWrite, int errRead, int errWrite, const char* inputPath) {
    RunResult result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outWrite, 1);
    posix_spawn_file_actions_adddup2(&actions, errWrite, 2);
    posix_spawn_file_actions_addclose(&actions, outRead);
    posix_spawn_file_actions_addclose(&actions, errRead);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath, O_RDONLY, 0);

    pid_t pid = 0;
    int spawned;
    if (program.empty()) {
        spawned = startNonet(args, &actions, &pid);
    } else {
        std::vector<std::string> argvText = program;
        std::vector<char*> argv;
        for (std::string& a : argvText) argv.push_back(a.data());
        argv.push_back(nullptr);
        spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outWrite);
    close(errWrite);
    if (spawned != 0) {
        close(outRead);
        close(errRead);
        return result;
    }
    drain(outRead, errRead, &result.out, &result.err);
    int waitStatus = 0;
    if (waitpid(pid, &waitStatus, 0) == pid && WIFEXITED(waitStatus)) result.status = WEXITSTATUS(waitStatus);
    return result;
}

// Starts nonet with `args`, standard input from the file `inputPath`, its standard output on
// a new pipe and its standard error on `errWrite` (closed here once the child has it),
// reads both to the end and waits.
RunResult spawnNonet(const std::vector<std::string>& args, int errRead, int errWrite,
                     const char* inputPath = "/dev/null") {
    int outPipe[2];
    if (pipe(outPipe) != 0) return RunResult{};
    return spawn({}, args, outPipe[0], outPipe[1], errRead, errWrite, inputPath);
}

// `input` in a new temporary file, whose path goes to `path` (a mkstemp template). Returns
// false when it could not be written.
bool writeTemporary(const std::string& input, char* path) {
    const int file = mkstemp(path);
    if (file < 0) return false;
    const bool written = write(file, input.data(), input.size()) == static_cast<ssize_t>(input.size());
    close(file);
    return written;
}

}  // namespace

RunResult runNonet(const std::vector<std::string>& args) {
    int errPipe[2];
    if (pipe(errPipe) != 0) return RunResult{};
    return spawnNonet(args, errPipe[0], errPipe[1]);
}

RunResult runNonetWithInput(const std::vector<std::string>& args, const std::string& input) {
    char path[] = "/tmp/nonet-input-XXXXXX";
    const bool written = writeTemporary(input, path);
    int errPipe[2];
    RunResult result;
    if (written && pipe(errPipe) == 0) result = spawnNonet(args, errPipe[0], errPipe[1], path);
    unlink(path);
    return result;
}

RunResult runNonetWithOutputOnTerminal(const std::vector<std::string>& args) {
    int terminal = -1, device = -1, errPipe[2];
    if (openpty(&terminal, &device, nullptr, nullptr, nullptr) != 0) return RunResult{};
    if (pipe(errPipe) != 0) return RunResult{};
    return spawn({}, args, terminal, device, errPipe[0], errPipe[1], "/dev/null");
}

RunResult runProgram(const std::vector<std::string>& argv, const std::string& input) {
    char path[] = "/tmp/nonet-input-XXXXXX";
    const bool written = writeTemporary(input, path);
    int outPipe[2], errPipe[2];
    RunResult result;
    if (written && pipe(outPipe) == 0 && pipe(errPipe) == 0)
        result = spawn(argv, {}, outPipe[0], outPipe[1], errPipe[0], errPipe[1], path);
    unlink(path);
    return result;
}

RunResult runNonetOnTerminal(const std::vector<std::string>& args) {
    int terminal = -1, device = -1;
    if (openpty(&terminal, &device, nullptr, nullptr, nullptr) != 0) return RunResult{};
    // The child gets the terminal's device as its standard error; once it has exited, a
    // read of the terminal side fails (EIO), which ends the drain like an end of file.
    return spawnNonet(args, terminal, device);
}

int startNonet(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions, pid_t* pid) {
    std::vector<std::string> argvText = {nonetBinary()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    return posix_spawn(pid, nonetBinary(), actions, nullptr, argv.data(), environ);
}
