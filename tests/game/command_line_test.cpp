#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/command_line.h"

namespace {

struct CommandLineCase {
    const wchar_t* line;
    std::vector<std::wstring> arguments;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, SplitsAsWindowsProgramsDo)
{
    EXPECT_EQ(commandLineArguments(GetParam().line), GetParam().arguments);
}

using A = std::vector<std::wstring>;

// "ソ" and "表" end in the byte of a backslash in Shift-JIS (83 5C, 95 5C): in the UTF-16
// line they are letters like any other, as are those that Shift-JIS lacks.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        CommandLineCase{L"numpl.exe", A{}},
        CommandLineCase{L"\"C:\\Program Files\\numpl\\numpl.exe\"  \t", A{}}, CommandLineCase{L"", A{}},
        // As the shell opens a file: the quoted program, then "%1".
        CommandLineCase{L"\"C:\\My Games\\numpl.exe\" \"D:\\パズル 集\\L03-01.csv\"",
                        A{L"D:\\パズル 集\\L03-01.csv"}},
        CommandLineCase{L"numpl.exe L03-01.csv extra", A{L"L03-01.csv", L"extra"}},
        CommandLineCase{L"numpl.exe\t..\\a\\b.csv", A{L"..\\a\\b.csv"}},
        // The program's name may hold Japanese text and a quote in its middle.
        CommandLineCase{L"C:\\ソ\\numpl.exe a", A{L"a"}}, CommandLineCase{L"\"C:\\ソ\"\\numpl.exe b", A{L"b"}},
        CommandLineCase{L"numpl.exe \"C:\\ソ\" next", A{L"C:\\ソ", L"next"}},
        CommandLineCase{L"numpl.exe \"表\"", A{L"表"}},
        CommandLineCase{L"numpl.exe C:\\ソ\\表 x", A{L"C:\\ソ\\表", L"x"}},
        CommandLineCase{L"numpl.exe a\"b c\"d e", A{L"ab cd", L"e"}},
        CommandLineCase{L"numpl.exe \"\" x", A{L"", L"x"}},
        // Backslashes before a quote: 2n give n and a grouping quote, 2n + 1 give n and a quote.
        CommandLineCase{L"numpl.exe a\\\\\"b c\"", A{L"a\\b c"}},
        CommandLineCase{L"numpl.exe a\\\"b c", A{L"a\"b", L"c"}},
        CommandLineCase{L"numpl.exe \"C:\\dir\\\\\"", A{L"C:\\dir\\"}},
        CommandLineCase{L"numpl.exe \"a \"\"b\"\" c\"", A{L"a \"b\" c"}},
        CommandLineCase{L"numpl.exe \"open to the end", A{L"open to the end"}},
        CommandLineCase{L"numpl.exe tail\\\\", A{L"tail\\\\"}},
        CommandLineCase{L"\"C:\\Jeux\\José\\numpl.exe\" \"C:\\Jeux\\José\\café.csv\"",
                        A{L"C:\\Jeux\\José\\café.csv"}},
        CommandLineCase{L"numpl.exe D:\\Дмитрий\\说 🧩.csv x", A{L"D:\\Дмитрий\\说", L"🧩.csv", L"x"}},
        // Nothing past the text is read.
        CommandLineCase{L"numpl.exe \"a\x83", A{L"a\x83"}}, CommandLineCase{L"\"numpl\x83", A{}}));

}  // namespace
