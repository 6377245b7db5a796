/*
 * Splits a command line in one left-to-right pass. The program's name is skipped under its own
 * simpler quoting rule; then each round of the outer loop skips blanks and builds one argument,
 * where the inner loop settles a run of backslashes and a possible quote before it copies a
 * character.
 */
#include "game/command_line.h"

#include "game/shift_jis.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Copies the character at p, both bytes of a Shift-JIS one, and returns what follows it.
const char* copyCharacter(const char* p, std::string& out)
{
    // A lead byte just before the NUL is copied alone, so p never steps past the end.
    if (isLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0')
        out += *p++;
    out += *p++;
    return p;
}

// The program's name: quotes only group, a backslash is a backslash.
const char* skipProgramName(const char* p)
{
    bool quoted = false;
    std::string ignored;
    while (*p != '\0' && (quoted || !isBlank(*p))) {
        if (*p == '"') {
            quoted = !quoted;
            ++p;
        } else {
            p = copyCharacter(p, ignored);
        }
    }
    return p;
}

}  // namespace

std::vector<std::string> commandLineArguments(const char* commandLine)
{
    std::vector<std::string> arguments;
    if (commandLine == nullptr)
        return arguments;
    const char* p = skipProgramName(commandLine);
    for (;;) {
        while (isBlank(*p))
            ++p;
        if (*p == '\0')
            return arguments;
        std::string argument;
        bool quoted = false;
        for (;;) {
            std::size_t backslashes = 0;
            while (*p == '\\') {
                ++backslashes;
                ++p;
            }
            bool quoteCharacter = false;
            if (*p == '"') {
                // Three backslashes and a quote give one backslash and a quote character: 3 is
                // odd, and 3 / 2 leaves 1.
                if (backslashes % 2 == 1) {
                    quoteCharacter = true;
                } else if (quoted && p[1] == '"') {
                    quoteCharacter = true;
                    ++p;
                } else {
                    quoted = !quoted;
                }
                backslashes /= 2;
            }
            argument.append(backslashes, '\\');
            // Comes after the append so that trailing backslashes are kept; an unclosed quote runs
            // to the NUL.
            if (*p == '\0' || (!quoted && isBlank(*p)))
                break;
            if (quoteCharacter)
                argument += *p++;
            else if (*p == '"')
                ++p;
            else
                p = copyCharacter(p, argument);
        }
        // Pushed even when empty, so a bare "" still counts as an argument.
        arguments.push_back(argument);
    }
}
