// numpl-differential: the engine against the reference engine on many cases.
//   numpl-differential FROM COUNT     cases FROM to FROM+COUNT-1 of the random families
//   numpl-differential --file FILE    every puzzle line of FILE
// Prints one line per family: cases, differences; then each difference. Exit status 1
// when any case differs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/differential/differential.h"

namespace {

// Returns 0 or 1 rather than the number of differences, so that main can OR the results of several
// families into one exit status.
int report(const char* what, long cases, long differ, double seconds)
{
    std::printf("%-16s %8ld cases %6ld differ %8.1f s\n", what, cases, differ, seconds);
    return differ == 0 ? 0 : 1;
}

double since(std::chrono::steady_clock::time_point start)
{
    // The steady clock is not moved by adjustments of the system time, so an elapsed time cannot
    // come out negative.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int runFile(const char* path)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "numpl-differential: cannot open %s\n", path);
        // Exit status 2 stands for a run that could not start, apart from 1, which means that
        // cases differed.
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    long cases = 0;
    long differ = 0;
    for (const std::string& digits : differential::puzzleLines(in)) {
        ++cases;
        const std::string diff = differential::compareJobs(digits);
        if (!diff.empty()) {
            ++differ;
            std::printf("DIFFERS %s\n", diff.c_str());
        }
    }
    // Only the part after the last slash goes into the report: "data/a.txt" is listed as "a.txt",
    // and a path without a slash as it is.
    const char* name = std::strrchr(path, '/');
    return report(name != nullptr ? name + 1 : path, cases, differ, since(start));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--file") == 0)
        return runFile(argv[2]);
    if (argc != 3) {
        std::fputs("usage: numpl-differential FROM COUNT | --file FILE\n", stderr);
        return 2;
    }
    const long from = std::atol(argv[1]);
    const long count = std::atol(argv[2]);
    long cases[differential::kFamilies] = {};
    long differ[differential::kFamilies] = {};
    double seconds[differential::kFamilies] = {};
    for (long n = from; n < from + count; ++n) {
        // Consecutive case numbers walk through the families in turn. With 5 families, n = 12
        // would be family 2 with seed 2. The DIFFERS line prints this seed, not n.
        const int family = static_cast<int>(n % differential::kFamilies);
        const unsigned seed = static_cast<unsigned>(n / differential::kFamilies);
        const auto start = std::chrono::steady_clock::now();
        const std::string diff = differential::compareCase(family, seed);
        seconds[family] += since(start);
        ++cases[family];
        if (!diff.empty()) {
            ++differ[family];
            std::printf("DIFFERS %s case %u: %s\n", differential::familyName(family), seed, diff.c_str());
        }
    }
    int status = 0;
    // OR keeps a 1 from an earlier family even when the later ones return 0.
    for (int f = 0; f < differential::kFamilies; ++f)
        status |= report(differential::familyName(f), cases[f], differ[f], seconds[f]);
    return status;
}
