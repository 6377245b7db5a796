// The usage of numpl-cli and of each command, in Japanese where the user's language is
// Japanese and in English otherwise. The texts are UTF-8, as all the tool's text inside.
#include "tools/numpl-cli/usage_text.h"

#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The words around the commands' own texts, in one language.
struct UsageWords {
    bool japanese;
    const char* usage;     // before the first synopsis
    const char* helpLine;  // the synopsis of COMMAND --help
    const char* exitStatus;
};

const UsageWords kEnglishWords = {
    false, "usage: ", "numpl-cli COMMAND --help\n",
    "Exit status: 0 on success; 2 on bad usage, when a FILE cannot be opened or read, when\n"
    "any input line is no puzzle (book then writes nothing), when the output cannot be\n"
    "written, and when generate's --max-tries runs out (after printing the puzzles found).\n",
};

const UsageWords kJapaneseWords = {
    true, "使い方 ", "numpl-cli COMMAND --help（COMMAND の使い方）\n",
    "終了ステータス：成功なら 0。使い方の誤り、FILE を開けないか読めないとき、\n"
    "問題でない入力行があるとき（book は何も書かない）、出力を書けないとき、\n"
    "generate の --max-tries を使い切ったとき（見つけた問題を出したあと）は 2。\n",
};

const UsageWords& userWords()
{
    return userReadsJapanese() ? kJapaneseWords : kEnglishWords;
}

const CommandHelp& helpIn(const UsageWords& words, const Command& command)
{
    return words.japanese ? command.usage.japanese : command.usage.english;
}

}  // namespace

bool japaneseLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0')
            continue;
        // "ja", "ja_JP.UTF-8", "ja.eucJP", "ja_JP@...": the language before what follows it.
        return std::strncmp(value, "ja", 2) == 0 && std::strchr("_.@", value[2]) != nullptr;
    }
    return false;
}

bool userReadsJapanese()
{
#ifdef _WIN32
    // The language of Windows' menus and dialogs for this user, as the game's own text
    // follows it; the environment's locale variables are no Windows convention.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
#else
    return japaneseLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#endif
}

std::string usageText()
{
    const UsageWords& words = userWords();
    std::string usage = words.usage;
    // The synopses' second lines are set for "usage: "; the Japanese word is as wide.
    const std::string indent(std::strlen("usage: "), ' ');
    for (const Command& command : kCommands)
        usage += (&command == kCommands ? "" : indent) + helpIn(words, command).synopsis;
    usage += indent + words.helpLine + "\n";
    for (const Command& command : kCommands)
        usage += helpIn(words, command).text;
    return usage + "\n" + words.exitStatus;
}

std::string commandUsage(const Command& command)
{
    const UsageWords& words = userWords();
    const CommandHelp& help = helpIn(words, command);
    return std::string(words.usage) + help.synopsis + "\n" + help.text + "\n" + words.exitStatus;
}
