// The explanation of a puzzle's Level, from the rating's own trace: as text in English or
// Japanese, or as CSV lines for tools.
#pragma once

#include <string>

#include "solver/rating_trace.h"
#include "solver/solver.h"

struct ExplainStyle {
    bool japanese = false;
    bool full = false;  // every guess of the search, however many
};

// The one sentence why the rating has its Level.
std::string levelReason(const Rating& rating, bool solved, const RatingTrace& trace, bool japanese);
// The same in a few words, for the book: solved by logic in sweep N, or guesses N deep.
std::string briefReason(const Rating& rating, bool solved, const RatingTrace& trace, bool japanese);
// The whole explanation of the puzzle (81 digits) that the rating and trace are of.
std::string explanationText(const std::string& digits, const Rating& rating, bool solved, const RatingTrace& trace,
                            const ExplainStyle& style);
// Its CSV rows, each ending with `file` when that is not empty.
std::string explanationCsv(const std::string& digits, const Rating& rating, const RatingTrace& trace,
                           const std::string& file);
