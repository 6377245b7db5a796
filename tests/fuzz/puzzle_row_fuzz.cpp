// parsePuzzleRow and parseMemoRow on one line of arbitrary bytes, against a plain reading
// of the row rules.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "game/puzzle_file.h"

namespace {

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
bool endsLine(char c) { return c == '\0' || c == '\n' || c == '/'; }

// The values a digit row gives, or fewer or more than nine when it is none. A "+" not
// followed by a digit gives no value and the character after it counts by itself.
std::vector<int> expectedRow(const char* line) {
    std::vector<int> values;
    for (const char* p = line; !endsLine(*p) && values.size() < 10; ++p) {
        if (isDigitChar(*p)) {
            values.push_back(*p - '0');
        } else if (*p == '+' && isDigitChar(p[1])) {
            values.push_back(-(*++p - '0'));
        } else if (*p == '_' || *p == '-') {
            values.push_back(0);
        }
    }
    return values;
}

struct ExpectedMemos {
    bool isRow = false;
    bool found[9] = {};
    std::string text[9];
};

// Field i is the run of digits after its opening "#" or comma; any other character, and
// the tenth digit of a run, start the field's text anew with the digits that follow.
ExpectedMemos expectedMemos(const char* line) {
    ExpectedMemos row;
    if (line[0] != '#') return row;
    row.isRow = true;
    int field = 0;
    std::string current;
    for (const char* p = line + 1; !endsLine(*p); ++p) {
        if (*p == ',') {
            row.found[field] = true;
            row.text[field] = current;
            current.clear();
            if (++field == 9) break;
        } else if (isDigitChar(*p) && current.size() < static_cast<std::size_t>(kMemoMaxChars)) {
            current += *p;
        } else {
            current.clear();
        }
    }
    return row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);  // NUL-terminated copy

    const DigitRow row = parsePuzzleRow(line.c_str());
    const std::int16_t* values = row.found ? row.values : nullptr;
    const std::vector<int> expected = expectedRow(line.c_str());
    FUZZ_CHECK((values != nullptr) == (expected.size() == 9), "digit row: %zu values",
               expected.size());
    if (values != nullptr) {
        for (int c = 0; c < 9; ++c) {
            FUZZ_CHECK(values[c] >= -9 && values[c] <= 9, "column %d: %d", c, values[c]);
            FUZZ_CHECK(values[c] == expected[c], "column %d: %d, expected %d", c, values[c],
                       expected[c]);
        }
    }

    const MemoRow parsed = parseMemoRow(line.c_str());
    const bool memoRow = parsed.found;
    const char* texts[9];
    for (int c = 0; c < 9; ++c) texts[c] = parsed.text(c);
    const ExpectedMemos memos = expectedMemos(line.c_str());
    FUZZ_CHECK(memoRow == memos.isRow, "memo row %d", memoRow);
    if (memoRow) {
        for (int c = 0; c < 9; ++c) {
            FUZZ_CHECK((texts[c] != nullptr) == memos.found[c], "memo %d found", c);
            if (texts[c] == nullptr) continue;
            const std::size_t length = std::strlen(texts[c]);
            FUZZ_CHECK(length <= static_cast<std::size_t>(kMemoMaxChars), "memo %d: %zu chars",
                       c, length);
            for (std::size_t k = 0; k < length; ++k) {
                FUZZ_CHECK(isDigitChar(texts[c][k]), "memo %d: '%s'", c, texts[c]);
            }
            FUZZ_CHECK(memos.text[c] == texts[c], "memo %d: '%s', expected '%s'", c, texts[c],
                       memos.text[c].c_str());
        }
    }
    return 0;
}
