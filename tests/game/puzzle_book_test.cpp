// The puzzle book of puzzles/: five puzzles of each Level 1 to 10, every file holding
// givens alone, in the writer's exact bytes, with exactly one solution by a count apart
// from the engine and the engine's Level in its name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/puzzle_file.h"
#include "model/grid.h"
#include "solver/solver.h"
#include "tests/brute_count.h"

namespace {

namespace fs = std::filesystem;

TEST(PuzzleBook, EveryFileIsAPuzzleOfTheLevelInItsName)
{
    std::set<std::pair<int, int>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(NUMPL_PUZZLE_BOOK)) {
        const std::string name = entry.path().filename().string();
        if (name == "book.html")
            continue;  // the same puzzles to print, checked by the book tests
        SCOPED_TRACE(name);
        // Named as the tool names them: the name made again from its two numbers.
        int level = 0;
        int number = 0;
        ASSERT_EQ(std::sscanf(name.c_str(), "L%d-%d", &level, &number), 2);
        ASSERT_EQ(name, puzzleFileName(level, number));
        found.insert({level, number});

        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::FILE* file = std::fopen(entry.path().string().c_str(), "rb");
        ASSERT_NE(file, nullptr);
        static PuzzleFileData data;
        ASSERT_TRUE(readPuzzleStream(file, data));
        std::fclose(file);
        ASSERT_EQ(data.digitRows, 9);
        std::string digits;
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                EXPECT_GE(data.digits[row][col], 0) << "a player's digit at " << row << "," << col;
                digits += static_cast<char>('0' + data.digits[row][col]);
            }
        }
        // Givens alone and no memos: the writer's text of the digits read.
        Grid puzzle(digits.c_str());
        EXPECT_EQ(bytes, puzzleFileText(puzzle));

        BruteCount brute;
        EXPECT_EQ(brute.count(digits.c_str(), 2, 0), 1);
        Solver rater(puzzle);
        rater.rate();
        EXPECT_EQ(rater.rating.level, level);
    }
    std::set<std::pair<int, int>> book;
    for (int level = 1; level <= 10; ++level)
        for (int number = 1; number <= 5; ++number)
            book.insert({level, number});
    EXPECT_EQ(found, book) << "the files of " << NUMPL_PUZZLE_BOOK;
}

}  // namespace
