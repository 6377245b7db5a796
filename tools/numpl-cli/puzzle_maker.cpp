#include "tools/numpl-cli/puzzle_maker.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "generator/generator.h"
#include "generator/level_search.h"
#include "generator/random.h"
#include "generator/symmetry.h"
#include "solver/puzzle_start.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/progress_line.h"

namespace {

// --level: how many puzzles in a row may fall short of the Level before the digging goes
// one deeper, and how deep it goes. A puzzle with one solution keeps at least 17 digits,
// so past 64 (66 with the draw of -2) no count digs deeper.
constexpr int kTriesBeforeDeeper = 100;
constexpr std::int32_t kDeepestReduce = 66;

// What a game start computes of a new puzzle, rated even when refused.
PuzzleRating ratePuzzle(const Grid& puzzle)
{
    PuzzleStart start = startPuzzle(puzzle);
    start.rate();
    return PuzzleRating{start.rating.level, start.counted.count};
}

struct PuzzleMaker {
    const MakeSettings& settings;
    // In range once, so that digging deeper may pass 44 as in debug mode.
    std::int32_t reduceNumber;
    std::int32_t reduceTold;  // the ReduceNumber standard error last told of
    int shortInARow = 0;
    long long tries = 0;
    RandomSource random;
    // The Levels that digging seldom gives come from the search, one puzzle a try.
    std::optional<LevelSearch> search;
    Grid puzzle;
    ProgressLine progress;

    explicit PuzzleMaker(const MakeSettings& wanted)
        : settings(wanted),
          reduceNumber(reduceNumberInRange(static_cast<std::int32_t>(wanted.reduce), wanted.debug)),
          reduceTold(reduceNumber),
          progress(wanted.count)
    {
        if (settings.seed >= 0)
            setRandomSeed(random, static_cast<unsigned>(settings.seed));
        if (settings.level >= kFirstSearchedLevel)
            search.emplace(static_cast<Level>(settings.level), random, layout());
    }

    Symmetry layout() const { return static_cast<Symmetry>(settings.symmetry); }
    // One try: true when the puzzle made is kept, its rating then in `rating`.
    bool makeOne(PuzzleRating& rating);
    bool keepDug(const PuzzleRating& rating, std::int32_t madeWith);
    void tellTriesOut(long long found);
};

bool PuzzleMaker::makeOne(PuzzleRating& rating)
{
    ++tries;
    const std::int32_t madeWith = reduceNumber;
    if (search) {
        Digits searched;
        if (!search->step(searched))
            return false;
        puzzle.setGivens(searched);
    } else {
        newSymmetricPuzzle(random, reduceNumber, true, layout(), puzzle);
    }
    rating = ratePuzzle(puzzle);
    // What the game's own start says is what counts.
    if (search)
        return rating.level == settings.level && rating.ansCount == 1;
    return settings.level == 0 || keepDug(rating, madeWith);
}

// A dug puzzle of --level: digs deeper when too many fall short.
bool PuzzleMaker::keepDug(const PuzzleRating& rating, std::int32_t madeWith)
{
    shortInARow = rating.level >= settings.level ? 0 : shortInARow + 1;
    if (shortInARow == kTriesBeforeDeeper && reduceNumber < kDeepestReduce) {
        ++reduceNumber;
        shortInARow = 0;
    }
    if (rating.level != settings.level || rating.ansCount != 1)
        return false;
    if (madeWith != reduceTold) {
        progress.clear();
        printText(stderr, "numpl-cli: digging deeper for Level %lld: ReduceNumber %d\n", settings.level,
                     static_cast<int>(madeWith));
        reduceTold = madeWith;
    }
    return true;
}

void PuzzleMaker::tellTriesOut(long long found)
{
    progress.clear();
    printText(stderr, "numpl-cli: --max-tries %lld ran out: %lld of %lld puzzles", settings.maxTries, found,
              settings.count);
    if (search)
        printText(stderr, " of Level %lld found\n", settings.level);
    else if (settings.level != 0)
        printText(stderr, " of Level %lld found (ReduceNumber %d at the end)\n", settings.level,
                  static_cast<int>(reduceNumber));
    else
        writeText(stderr, " made\n");
}

}  // namespace

int makePuzzles(const MakeSettings& settings, const std::function<bool(const Grid&, const PuzzleRating&)>& take)
{
    PuzzleMaker maker(settings);
    PuzzleRating rating{0, 0};
    for (long long found = 0; found < settings.count;) {
        maker.progress.update(found);
        if (settings.maxTries != 0 && maker.tries == settings.maxTries) {
            maker.tellTriesOut(found);
            return kExitUsage;
        }
        if (!maker.makeOne(rating))
            continue;
        ++found;
        // The puzzle's line, or a message of its file, takes the progress line's place for a
        // moment, should it go to the same terminal.
        maker.progress.clear();
        if (!take(maker.puzzle, rating))
            return kExitUsage;
    }
    return 0;
}
