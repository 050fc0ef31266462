// Runs the built nonet binary as a separate process: no shell, an argument vector, stdout
// and stderr read to the end, the exit status returned; standard input is /dev/null.
#pragma once
#include <spawn.h>

#include <string>
#include <vector>

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when the process did not exit normally
};

/// Runs nonet with `args` (the program name is added).
RunResult runNonet(const std::vector<std::string>& args);

/// The same with `input` on standard input (a file holding it).
RunResult runNonetWithInput(const std::vector<std::string>& args, const std::string& input);

/// The same with standard error on a pseudo-terminal: `err` is what the terminal received.
RunResult runNonetOnTerminal(const std::vector<std::string>& args);

/// The same with standard output on a pseudo-terminal: `out` is what the terminal received.
RunResult runNonetWithOutputOnTerminal(const std::vector<std::string>& args);

/// Runs another program (found on PATH) with `argv` (its name first) and `input` on
/// standard input: the tools that read nonet's output back (pdftotext, pdfinfo, pdftoppm).
RunResult runProgram(const std::vector<std::string>& argv, const std::string& input = "");

/// Starts the built nonet with `args` and the standard streams `actions` sets up. Returns
/// posix_spawn's result (0 when it started) and the child in *pid.
int startNonet(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions, pid_t* pid);
