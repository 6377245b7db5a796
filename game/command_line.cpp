/*
 * Walks the command line once with a single pointer: skipProgramName passes the name, then each
 * round of the outer loop collects one argument.
 */
#include "game/command_line.h"

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// The program's name: quotes only group, a backslash is a backslash.
const wchar_t* skipProgramName(const wchar_t* p)
{
    bool quoted = false;
    while (*p != L'\0' && (quoted || !isBlank(*p))) {
        if (*p == L'"')
            quoted = !quoted;
        ++p;
    }
    return p;
}

}  // namespace

std::vector<std::wstring> commandLineArguments(const wchar_t* commandLine)
{
    std::vector<std::wstring> arguments;
    if (commandLine == nullptr)
        return arguments;
    const wchar_t* p = skipProgramName(commandLine);
    for (;;) {
        while (isBlank(*p))
            ++p;
        if (*p == L'\0')
            return arguments;
        std::wstring argument;
        bool quoted = false;
        for (;;) {
            std::size_t backslashes = 0;
            while (*p == L'\\') {
                ++backslashes;
                ++p;
            }
            bool quoteCharacter = false;
            if (*p == L'"') {
                // Three backslashes and a quote: 3 is odd, so the quote is literal, and 3 / 2
                // leaves one backslash before it.
                if (backslashes % 2 == 1) {
                    quoteCharacter = true;
                } else if (quoted && p[1] == L'"') {
                    quoteCharacter = true;
                    // Steps to the second quote, which is stored below; the quoted state stays on.
                    ++p;
                } else {
                    quoted = !quoted;
                }
                backslashes /= 2;
            }
            argument.append(backslashes, L'\\');
            // Tested after the backslashes are stored, so trailing ones are kept; an unclosed
            // quote runs to the end of the line.
            if (*p == L'\0' || (!quoted && isBlank(*p)))
                break;
            if (*p == L'"' && !quoteCharacter)
                ++p;
            else
                argument += *p++;
        }
        // Stored even when empty, so a bare "" still counts as an argument.
        arguments.push_back(argument);
    }
}
