// What the fuzz targets of numpl-cli share: the tool's own entry point run on an argument
// list, its standard output and error caught in files of the target's own and read back.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"

int runNumplCli(int argc, char** argv);
extern "C" void __sanitizer_set_report_fd(void* fd);

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

namespace cli_harness {

inline int scratchFd()
{
    char path[] = "/tmp/numpl-fuzz-cli-out-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        std::abort();
    unlink(path);
    return fd;
}

inline std::string contents(int fd)
{
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

// The descriptors standard output and error go to during a run, and the real standard
// error, where sanitizer reports stay: set once, at the start.
struct Fds {
    int out = -1;
    int err = -1;
    int savedErr = -1;
};

inline Fds& fds()
{
    static Fds f;
    return f;
}

}  // namespace cli_harness

// Once, from LLVMFuzzerInitialize: standard input empty, standard output into a file.
inline void startCliHarness()
{
    cli_harness::Fds& f = cli_harness::fds();
    const int null = open("/dev/null", O_RDONLY);
    if (null < 0 || dup2(null, STDIN_FILENO) < 0)
        std::abort();
    close(null);
    f.out = cli_harness::scratchFd();
    if (dup2(f.out, STDOUT_FILENO) < 0)
        std::abort();
    f.err = cli_harness::scratchFd();
    f.savedErr = dup(STDERR_FILENO);
    if (f.savedErr < 0)
        std::abort();
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(f.savedErr)));
}

// numpl-cli with these arguments (after the program's name).
inline CliRun runCli(const std::vector<std::string>& arguments)
{
    cli_harness::Fds& f = cli_harness::fds();
    std::fflush(stdout);
    std::fflush(stderr);
    std::clearerr(stdout);
    if (ftruncate(STDOUT_FILENO, 0) != 0 || lseek(STDOUT_FILENO, 0, SEEK_SET) != 0 || ftruncate(f.err, 0) != 0 ||
        lseek(f.err, 0, SEEK_SET) != 0)
        std::abort();
    std::vector<std::string> copies = arguments;
    copies.insert(copies.begin(), "numpl-cli");
    std::vector<char*> argv;
    for (std::string& argument : copies)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    dup2(f.err, STDERR_FILENO);
    const int status = runNumplCli(static_cast<int>(copies.size()), argv.data());
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(f.savedErr, STDERR_FILENO);
    return CliRun{status, cli_harness::contents(STDOUT_FILENO), cli_harness::contents(f.err)};
}

// A file of the target's own holding the bytes; its path.
inline std::string inputFile(const char* name, const std::string& bytes)
{
    const std::string path = std::string("/tmp/numpl-fuzz-") + std::to_string(getpid()) + "-" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr, "cannot write %s", path.c_str());
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}
