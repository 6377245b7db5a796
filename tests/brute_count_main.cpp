// brute-count: for each line of standard input, the number of solutions (0, 1 or 2 for
// two or more) of the puzzle its first 81 characters hold, by the plain count of
// brute_count.h, so that scripts can check the engine's puzzles without the engine.
#include <iostream>
#include <string>

#include "tests/brute_count.h"

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.size() < 81) {
            std::cout << "short line\n";
            continue;
        }
        BruteCount brute;
        std::cout << brute.count(line.substr(0, 81).c_str(), 2, 0) << "\n";
    }
    return 0;
}
