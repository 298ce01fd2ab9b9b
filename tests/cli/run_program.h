/*
 * RunCalc writes the input to a temporary file, starts the program with its three standard
 * descriptors redirected, waits for it to end and returns its exit status and texts as a
 * ProgramRun. Output goes to files, so the program can write at length without anyone reading
 * meanwhile. RunOptions swaps in a closed input or an output that cannot be written. VELMORA_CALC
 * must be defined as the program's path.
 */
#pragma once

// Runs the real velmora-calc with arguments and standard input, as a shell would.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {

struct ProgramRun {
    // Exit statuses are not negative, so -1 marks a program that did not start or was ended by a
    // signal.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty, which is what RunCalc gets for standard output when
// it did not go to a file.
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the program's standard output goes, and what the shell left it.
struct RunOptions {
    enum class Output : std::uint8_t { File, Full, Closed, GoneReader };
    Output output = Output::File;
    bool closedInput = false;
};

inline ProgramRun RunCalc(const std::vector<std::string>& args, const std::string& input = {},
                          RunOptions options = {}) {
    // Named by the test's process: the test command runs tests side by side.
    const std::string base = ::testing::TempDir() + "velmora_calc_" + std::to_string(getpid());
    const std::string inPath = base + "_in";
    const std::string outPath = base + "_out";
    const std::string errPath = base + "_err";
    // The temporary stream closes at the end of this statement, so the input is on file before the
    // program opens it.
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (options.closedInput) {
        posix_spawn_file_actions_addclose(&files, 0);
    } else {
        posix_spawn_file_actions_addopen(&files, 0, inPath.c_str(), O_RDONLY, 0);
    }
    int gone[2] = {-1, -1};
    switch (options.output) {
        case RunOptions::Output::File:
            posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            break;
        case RunOptions::Output::Full:
            // Opening /dev/full succeeds, but writes to it fail with ENOSPC.
            posix_spawn_file_actions_addopen(&files, 1, "/dev/full", O_WRONLY, 0);
            break;
        case RunOptions::Output::Closed: posix_spawn_file_actions_addclose(&files, 1); break;
        case RunOptions::Output::GoneReader:
            // A pipe whose reader has gone, and SIGPIPE ignored, as Python's
            // subprocess leaves it: each write fails with EPIPE.
            EXPECT_EQ(pipe(gone), 0);
            close(gone[0]);
            posix_spawn_file_actions_adddup2(&files, gone[1], 1);
            posix_spawn_file_actions_addclose(&files, gone[1]);
            break;
    }
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> argv{VELMORA_CALC};
    argv.insert(argv.end(), args.begin(), args.end());
    // These point into argv's strings, so argv must not change until the program is started.
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    pid_t pid = 0;
    ProgramRun run;
    // An ignored signal stays ignored in the program started.
    const auto previous =
        std::signal(SIGPIPE, options.output == RunOptions::Output::GoneReader ? SIG_IGN : SIG_DFL);
    const int started = posix_spawn(&pid, VELMORA_CALC, &files, nullptr, pointers.data(), environ);
    std::signal(SIGPIPE, previous);
    if (gone[1] >= 0) {
        close(gone[1]);
    }
    // posix_spawn returns the error number itself, not -1.
    if (started != 0) {
        ADD_FAILURE() << "cannot start " << VELMORA_CALC;
        return run;
    }
    posix_spawn_file_actions_destroy(&files);
    int waitStatus = 0;
    // The output files are complete only once the program has ended.
    waitpid(pid, &waitStatus, 0);
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    run.out = FileText(outPath);
    run.err = FileText(errPath);
    // Later runs in this process reuse the names, so an old output left behind could be read as
    // theirs.
    for (const std::string& path : {inPath, outPath, errPath}) {
        std::remove(path.c_str());
    }
    return run;
}

}  // namespace velmora::testing
