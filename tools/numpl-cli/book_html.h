// A puzzle book as one self-contained HTML page for printing: its CSS inline, no script,
// nothing fetched. The same puzzles give the same bytes on every system.
#pragma once

#include <string>
#include <vector>

// A puzzle of the book with its one solution, as 81 characters '0' to '9'.
struct BookPuzzle {
    std::string givens;  // '0' for an empty cell
    std::string solution;
    int level;
    std::string reason;  // UTF-8: a line under the solution, or none
};

enum class Paper { kA4, kLetter };

struct BookLayout {
    int perPage = 4;  // 1, 2, 4 or 6
    Paper paper = Paper::kA4;
    bool solutions = true;
    std::string title;  // UTF-8
};

std::string bookHtml(const std::vector<BookPuzzle>& puzzles, const BookLayout& layout);
