// numpl-cli book's page on a fuzzed title and puzzles: the title's UTF-8 check against a
// decoder of this target's own, the title escaped in every place it is written, a page for
// every --per-page puzzles and every twelve solutions, the HTML's tags balanced.
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "tools/numpl-cli/book_html.h"
#include "tools/numpl-cli/text_encoding.h"

namespace {

// Strict UTF-8 as RFC 3629 gives it.
bool strictUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        unsigned long point = length == 1 ? c : c & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2)
                return false;
            point = point << 6 | (next & 0x3F);
        }
        const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::size_t countOf(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    // A byte of layout, the title to the first line feed, then puzzles of 81 bytes.
    const int perPages[] = {1, 2, 4, 6};
    BookLayout layout;
    layout.perPage = perPages[bytes[0] & 3];
    layout.paper = (bytes[0] & 4) != 0 ? Paper::kLetter : Paper::kA4;
    layout.solutions = (bytes[0] & 8) == 0;
    const std::string rest(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    const std::size_t end = rest.find('\n');
    layout.title = rest.substr(0, end);
    FUZZ_CHECK(isUtf8(layout.title) == strictUtf8(layout.title), "isUtf8 says %d", isUtf8(layout.title));
    if (!isUtf8(layout.title))
        return 0;  // the command refuses it
    std::vector<BookPuzzle> puzzles;
    const std::string cells = end == std::string::npos ? std::string() : rest.substr(end + 1);
    for (std::size_t at = 0; at + 81 <= cells.size() && puzzles.size() < 30; at += 81) {
        BookPuzzle puzzle{std::string(81, '0'), std::string(81, '1'), 1 + static_cast<int>(at / 81 % 10)};
        for (int i = 0; i < 81; ++i) {
            const unsigned char c = static_cast<unsigned char>(cells[at + i]);
            puzzle.givens[i] = static_cast<char>('0' + c % 10);
            puzzle.solution[i] = static_cast<char>('1' + c % 9);
        }
        puzzles.push_back(puzzle);
    }
    const std::string html = bookHtml(puzzles, layout);
    // The title's own '<', '>', '&' and '"' never reach the page as they are.
    std::string escapedTitle;
    for (char c : layout.title)
        escapedTitle += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    const std::size_t n = puzzles.size();
    const std::size_t pages = (n + layout.perPage - 1) / layout.perPage + (layout.solutions ? (n + 11) / 12 : 0);
    FUZZ_CHECK(countOf(html, "<section") == pages && countOf(html, "</section>") == pages, "%zu pages expected",
               pages);
    FUZZ_CHECK(countOf(html, "<h1>" + escapedTitle + "</h1>") == (n + layout.perPage - 1) / layout.perPage,
               "the puzzle pages' title is not the escaped title");
    FUZZ_CHECK(html.find("<title>" + escapedTitle + "</title>") != std::string::npos, "the page's title");
    FUZZ_CHECK(countOf(html, "<") == countOf(html, ">"), "unbalanced tags");
    FUZZ_CHECK(countOf(html, "<div class=\"grid\">") == n * (layout.solutions ? 2 : 1), "grids");
    FUZZ_CHECK(strictUtf8(html), "the page is no UTF-8");
    return 0;
}
