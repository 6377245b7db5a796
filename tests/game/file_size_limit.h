// Writes that fail as on a full disk, for as long as the record lives: no file may grow
// past `bytes` (RLIMIT_FSIZE), and a write past it fails with EFBIG rather than ending the
// process with SIGXFSZ. It holds for root too, whom a folder's permissions do not stop.
#pragma once

#include <csignal>

#include <sys/resource.h>

struct FileSizeLimit {
    rlimit before{};
    void (*handlerBefore)(int) = nullptr;

    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};
