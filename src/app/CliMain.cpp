/*
 * Starts the command line program: it sets up cleanup and repair, gathers what the run needs from
 * the system, and returns the result of runCommandLine as the exit code.
 */
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "cli/CommandLine.h"
#include "core/TerminationCleanup.h"
#include "files/InPlaceWrite.h"

namespace {

// The catalogue lies beside the program, wherever it was started from.
std::string programFolder(const char* invokedAs) {
    std::error_code error;
    // On Linux this link names the running executable, whatever the working directory or argv[0].
    // The path as invoked is only the fallback, and the current folder the last resort.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        program = std::filesystem::absolute(invokedAs, error);
    }
    return error ? std::string(".") : program.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    haldrim::installTerminationCleanup();
    haldrim::repairInterruptedWrites();
    const haldrim::InterruptRequest interrupt;
    haldrim::RunEnvironment environment;
    environment.errorIsTerminal = ::isatty(STDERR_FILENO) == 1;
    environment.clock = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    // Captured by reference, so interrupt must outlive the run.
    environment.stopRequested = [&interrupt] { return interrupt.requested(); };
    // Skips the program name, unless argc is 0 and there is none to skip.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return haldrim::runCommandLine(arguments, programFolder(argc > 0 ? argv[0] : ""), std::cout, std::cerr,
                                   environment);
}
