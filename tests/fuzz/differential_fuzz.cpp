// The engine against the reference engine of tests/reference on the fuzzer's grids and
// generator seeds: the same rating (Level, solvedSweep, Nums, the solution it found), the
// same count (ansCount, solution), the same first solution, and for a seed the same
// generated puzzle with the same rating and count.
//
// Input: a grid as text, the first 81 bytes ('1' to '9' a digit, anything else an empty
// cell, missing bytes empty); then, when there are five more, the four bytes of a seed
// (little end first) and one of the ReduceNumber (1 to 81, debug mode) of a new puzzle.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tests/brute_count.h"
#include "tests/differential/differential.h"

namespace {

// The reference engine searches as the engine did before it was made fast, up to seconds
// for a grid made to be slow. Grids whose plain count needs more nodes than this are left
// out, so that a run meets no timeout; what is left still reaches every part of both
// searches (the grids of a few thousand nodes are the sparse ones without a solution or
// with several).
constexpr long kNodeCap = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string digits(81, '0');
    for (std::size_t i = 0; i < 81 && i < size; ++i) {
        if (bytes[i] >= '1' && bytes[i] <= '9') digits[i] = static_cast<char>(bytes[i]);
    }
    static BruteCount brute;
    if (brute.count(digits.c_str(), 2, kNodeCap) >= 0) {
        const std::string diff = differential::compareJobs(digits);
        FUZZ_CHECK(diff.empty(), "%s", diff.c_str());
    }
    if (size >= 86) {
        const std::uint8_t* s = bytes + 81;
        const unsigned seed = static_cast<unsigned>(s[0]) | static_cast<unsigned>(s[1]) << 8 |
                              static_cast<unsigned>(s[2]) << 16 | static_cast<unsigned>(s[3]) << 24;
        const std::int32_t reduce = 1 + s[4] % 81;
        const std::string diff = differential::compareGenerated(seed, reduce);
        FUZZ_CHECK(diff.empty(), "%s", diff.c_str());
    }
    return 0;
}
