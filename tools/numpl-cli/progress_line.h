// The progress of a long run on standard error: one line, rewritten in place, with the
// count of puzzles so far, the time taken and an estimate of the rest. Only when standard
// error is a terminal: into a file or a pipe nothing of it is written.
#pragma once

#include <chrono>
#include <cstddef>

struct ProgressLine {
    explicit ProgressLine(long long total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Redraws the line with `done` puzzles made, at most a few times a second.
    void update(long long done);
    // Takes the line away, before anything else is written to the terminal.
    void clear();

  private:
    using Clock = std::chrono::steady_clock;
    bool terminal_;
    long long total_;
    Clock::time_point start_;
    Clock::time_point drawn_;
    long long drawnDone_ = -1;
    std::size_t width_ = 0;  // characters of the line on the screen, 0 when there is none
};
