// What the fuzz targets share: failure reporting, where a broken rule aborts so that
// libFuzzer keeps the input, and how many puzzles the targets of rate rate for one input.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                                  \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  ", __FILE__, __LINE__, \
                         #condition);                                               \
            std::fprintf(stderr, __VA_ARGS__);                                      \
            std::fputc('\n', stderr);                                               \
            std::abort();                                                           \
        }                                                                           \
    } while (0)

// Puzzles of few digits take up to a tenth of a second each to rate.
constexpr int kMaxPuzzleLines = 3;
