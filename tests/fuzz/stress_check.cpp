// Checks what scripts/stress.sh gathered: each generated puzzle has exactly one solution
// by a count of its own, lost the digits it should, and rates as generate said.
//   stress_check GENERATED RATED
// GENERATED: one line per seed, "SEED PUZZLE81 LEVEL ANSCOUNT START END" (times in
// seconds); RATED: numpl-cli rate of the puzzles in the same order.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/brute_count.h"

namespace {

// Together the two bounds allow 34 to 38 digits. Fewer than 34 is a failure; more than 38 is only
// tallied.
constexpr int kFewestDigits = 81 - 47;  // ReduceNumber 45, changed by at most +2
constexpr int kMostDigits = 81 - 43;

int failures = 0;

// Every call raises the count that decides the exit status, but only the first 20 are printed, so
// a broken run doesn't flood the log.
void fail(long seed, const std::string& why) {
    if (++failures <= 20) std::fprintf(stderr, "stress: seed %ld: %s\n", seed, why.c_str());
}

}  // namespace

// Walks both files in step, one rating for each well-formed puzzle. A failed check doesn't end the
// run, so the summary covers all the input. Returns 2 for bad arguments or unreadable files, 1 for
// failed checks, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stress_check GENERATED RATED\n");
        return 2;
    }
    std::ifstream generated(argv[1]);
    std::ifstream rated(argv[2]);
    if (!generated || !rated) {
        std::fprintf(stderr, "stress_check: cannot read the inputs\n");
        return 2;
    }
    std::map<int, long> levels;
    std::vector<double> times;
    double slowest = 0;
    long slowestSeed = 0;
    long puzzles = 0;
    long marksRanOut = 0;
    BruteCount brute;
    std::string line;
    while (std::getline(generated, line)) {
        std::istringstream in(line);
        long seed = 0;
        std::string puzzle;
        int level = 0;
        int ansCount = 0;
        double start = 0;
        double end = 0;
        // A line that doesn't parse is skipped before any rating is read, so it uses up no line of
        // the rated file.
        if (!(in >> seed >> puzzle >> level >> ansCount >> start >> end)) {
            fail(seed, "generate printed '" + line + "'");
            continue;
        }
        // Counted before the puzzle text is checked, so a malformed puzzle still enters the level
        // distribution and the times.
        ++puzzles;
        ++levels[level];
        times.push_back(end - start);
        if (end - start > slowest) {
            slowest = end - start;
            slowestSeed = seed;
        }

        int digits = 0;
        bool wellFormed = puzzle.size() == 81;
        for (char c : puzzle) {
            // A '0' is well formed but adds nothing to digits: 45 zeros leave 36. A dot is
            // rejected here.
            wellFormed = wellFormed && c >= '0' && c <= '9';
            digits += c >= '1' && c <= '9';
        }
        if (!wellFormed) {
            fail(seed, "no puzzle: " + puzzle);
            continue;
        }
        if (ansCount != 1) fail(seed, "generate counted " + std::to_string(ansCount) + " solutions");
        // Counting as far as 2 is enough to tell a single solution from several.
        const int solutions = brute.count(puzzle.c_str(), 2, 0);
        if (solutions != 1) fail(seed, puzzle + " has " + std::to_string(solutions) + " solutions");
        if (digits < kFewestDigits) fail(seed, puzzle + " keeps only " + std::to_string(digits) + " digits");
        if (digits > kMostDigits) ++marksRanOut;

        std::string rating;
        // Reached only by well-formed puzzles; moving this read above the checks would change
        // which rating is paired with which puzzle.
        if (!std::getline(rated, rating)) {
            fail(seed, "no rating");
            continue;
        }
        std::istringstream r(rating);
        int rateLevel = 0, sweep = 0, nums = 0, rateCount = 0;
        std::string solution;
        if (!(r >> rateLevel >> sweep >> nums >> rateCount >> solution)) {
            fail(seed, "rate printed '" + rating + "'");
            continue;
        }
        if (rateLevel != level) {
            fail(seed, puzzle + ": generate gave Level " + std::to_string(level) + ", rate " +
                           std::to_string(rateLevel));
        }
        if (rateCount != 1 || nums != digits) fail(seed, "rate printed '" + rating + "'");
        // With several solutions the two searches could rightly stop at different ones, so they
        // are compared only when there is one.
        if (solutions == 1 && solution != brute.first) {
            fail(seed, puzzle + ": rate solved it as " + solution + ", the count as " + brute.first);
        }
    }
    // Seed 0 stands for failures that belong to no single line.
    if (std::getline(rated, line)) fail(0, "more ratings than puzzles");
    // Without this, an empty input would pass.
    if (puzzles == 0) fail(0, "no puzzles");

    std::printf("stress: %ld puzzles, %ld kept more than %d digits (the marks ran out)\n", puzzles,
                marksRanOut, kMostDigits);
    std::printf("stress: Level distribution:");
    for (const auto& entry : levels) std::printf(" %d:%ld", entry.first, entry.second);
    std::printf("\n");
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        // The upper middle for an even count: of 4 times, index 2, the third smallest.
        const double median = times[times.size() / 2];
        std::printf("stress: time per generate process: median %.2f ms, max %.2f ms (seed %ld)\n",
                    median * 1e3, slowest * 1e3, slowestSeed);
    }
    if (failures > 0) {
        std::fprintf(stderr, "stress: %d failures\n", failures);
        return 1;
    }
    return 0;
}
