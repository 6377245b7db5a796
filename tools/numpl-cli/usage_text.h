// numpl-cli's usage, in the user's language: Japanese where it is Japanese, else English.
#pragma once

#include <string>

#include "tools/numpl-cli/commands.h"

// The usage of every command, made of the command table's rows in their order, and of one.
std::string usageText();
std::string commandUsage(const Command& command);

// Whether the user reads Japanese: on Windows by the user's UI language, elsewhere by the
// locale of messages, LC_ALL, LC_MESSAGES and LANG in that order, the first that is set and
// not empty ("ja" or "ja_JP..." is Japanese).
bool userReadsJapanese();
bool japaneseLocale(const char* lcAll, const char* lcMessages, const char* lang);
