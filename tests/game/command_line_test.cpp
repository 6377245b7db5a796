#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/command_line.h"

namespace {

struct CommandLineCase {
    const char* line;
    std::vector<std::string> arguments;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, SplitsAsWindowsProgramsDo)
{
    EXPECT_EQ(commandLineArguments(GetParam().line), GetParam().arguments);
}

using A = std::vector<std::string>;

// "ソ" and "表" end in the byte of a backslash (83 5C, 95 5C).
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"numpl.exe", A{}},
        CommandLineCase{"\"C:\\Program Files\\numpl\\numpl.exe\"  \t", A{}}, CommandLineCase{"", A{}},
        // As the shell opens a file: the quoted program, then "%1".
        CommandLineCase{"\"C:\\My Games\\numpl.exe\" \"D:\\パズル 集\\L03-01.csv\"",
                        A{"D:\\パズル 集\\L03-01.csv"}},
        CommandLineCase{"numpl.exe L03-01.csv extra", A{"L03-01.csv", "extra"}},
        CommandLineCase{"numpl.exe\t..\\a\\b.csv", A{"..\\a\\b.csv"}},
        // The program's name may hold Japanese text and a quote in its middle.
        CommandLineCase{"C:\\ソ\\numpl.exe a", A{"a"}}, CommandLineCase{"\"C:\\ソ\"\\numpl.exe b", A{"b"}},
        CommandLineCase{"numpl.exe \"C:\\ソ\" next", A{"C:\\ソ", "next"}},
        CommandLineCase{"numpl.exe \"表\"", A{"表"}},
        CommandLineCase{"numpl.exe C:\\ソ\\表 x", A{"C:\\ソ\\表", "x"}},
        CommandLineCase{"numpl.exe a\"b c\"d e", A{"ab cd", "e"}},
        CommandLineCase{"numpl.exe \"\" x", A{"", "x"}},
        // Backslashes before a quote: 2n give n and a grouping quote, 2n + 1 give n and a quote.
        CommandLineCase{"numpl.exe a\\\\\"b c\"", A{"a\\b c"}},
        CommandLineCase{"numpl.exe a\\\"b c", A{"a\"b", "c"}},
        CommandLineCase{"numpl.exe \"C:\\dir\\\\\"", A{"C:\\dir\\"}},
        CommandLineCase{"numpl.exe \"a \"\"b\"\" c\"", A{"a \"b\" c"}},
        CommandLineCase{"numpl.exe \"open to the end", A{"open to the end"}},
        CommandLineCase{"numpl.exe tail\\\\", A{"tail\\\\"}},
        // A lead byte at the very end stays, and nothing past the text is read.
        CommandLineCase{"numpl.exe \"a\x83", A{"a\x83"}}, CommandLineCase{"\"numpl\x83", A{}}));

}  // namespace
